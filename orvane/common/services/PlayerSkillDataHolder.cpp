/*
 * Registers the holder's type; its behaviour is inline in the class.
 */
#include "orvane/common/services/PlayerSkillDataHolder.hpp"

namespace orvane::common {

ENGINE_TYPE(PlayerSkillDataHolder);

}  // namespace orvane::common
