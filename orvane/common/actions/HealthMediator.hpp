#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

class HealthController;
class ITargetController;

// Drops the character's locked target when it dies, so a dead character
// neither keeps its lock nor searches on through death and respawn.
class HealthMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDied(HealthController* health);

  engine::Ref<HealthController> health_;
  // Its component, so a destroyed target search reads as gone.
  engine::Ref<engine::Component> targetsComponent_;
  ITargetController* targets_ = nullptr;
  engine::CallbackId diedId_ = 0;

  ENGINE_FIELDS(HealthMediator)
};

}  // namespace orvane::common
