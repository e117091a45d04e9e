#pragma once
#include <vector>

#include "engine/physics/Collider.hpp"
#include "orvane/common/actions/SwitchComponentCommand.hpp"

namespace orvane::common {

// Switches the target character's colliders: those of its root object and
// of its active descendants (inactive children keep theirs).
class ColliderSwitchCommand : public SwitchComponentCommand {
 public:
  void SwitchCollider(engine::Collider* collider) const { SwitchComponent(collider); }

 protected:
  // Room for a character's colliders, so a first run allocates nothing.
  void OnCreate() override {
    SwitchComponentCommand::OnCreate();
    colliders_.reserve(16);
  }
  void OnExecute(const ActionParamsPtr& params) override;

 private:
  std::vector<engine::Collider*> colliders_;  // reused from run to run

  ENGINE_FIELDS_WITH_BASE(ColliderSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::common
