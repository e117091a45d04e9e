#include "engine/render/BloomEffect.hpp"

namespace engine {

ENGINE_TYPE(BloomEffect);

}  // namespace engine
