#include "orvane/utils/Decal.hpp"

namespace orvane::utils {

ENGINE_TYPE(Decal);

}  // namespace orvane::utils
