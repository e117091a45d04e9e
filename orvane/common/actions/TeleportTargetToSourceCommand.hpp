#pragma once
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

class CharacterCache;

// Puts the target exactly where the source object is, facing the same way.
class TeleportTargetToSourceCommand : public Command {
 public:
  // Places the target with its mover (when it has one) switched off for the
  // move, so it does not carry its motion through the jump; afterwards the
  // mover is switched as it was before, so a teleport never undoes a
  // movement switch, a freeze or a stun.
  static void Place(engine::Object& target, CharacterCache* targetCache, const glm::vec3& position,
                    const glm::quat& rotation);

 protected:
  void OnExecute(const ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(TeleportTargetToSourceCommand, Command)
};

}  // namespace orvane::common
