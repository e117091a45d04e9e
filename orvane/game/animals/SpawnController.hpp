#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/game/animals/SpawnerObject.hpp"

namespace orvane::common {
class CharacterCache;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

// A player spawn point: spawns the players registered with it on request,
// again `respawnDelay` seconds after each death, and runs `stayAction` on a
// registered player while the player stands in its trigger sphere.
class SpawnController : public SpawnerObject, public engine::ContactHandler {
 public:
  SpawnController() = default;
  SpawnController(const SpawnController& o)
      : SpawnerObject(o),
        triggerRadius(o.triggerRadius),
        respawnDelay(o.respawnDelay),
        spawnAction(o.spawnAction),
        stayAction(o.stayAction) {}
  SpawnController& operator=(const SpawnController& o) {
    SpawnerObject::operator=(o);
    triggerRadius = o.triggerRadius;
    respawnDelay = o.respawnDelay;
    spawnAction = o.spawnAction;
    stayAction = o.stayAction;
    return *this;
  }

  // False when already registered.
  bool RegisterPlayer(common::CharacterCache* character);
  // False when not registered; a running stay action goes on.
  bool UnregisterPlayer(common::CharacterCache* character);
  bool IsRegistered(const common::CharacterCache* character) const;
  // Registers the character if need be and runs the spawn action on it.
  void Spawn(common::CharacterCache* character);
  std::size_t StayActionCount() const { return stayActions_.size(); }

  void OnCreate() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  float triggerRadius = 5.0f;
  float respawnDelay = 3.0f;
  std::string spawnAction;  // resource paths of action templates
  std::string stayAction;

 private:
  struct Registered {
    engine::Ref<common::CharacterCache> character;
    engine::Ref<common::HealthController> health;
    engine::CallbackId diedId = 0;
  };
  struct Staying {
    engine::Ref<common::CharacterCache> character;
    common::ActionRun run;
  };
  void OnPlayerDied(common::HealthController* health);
  engine::Routine SpawnAfter(float delay, engine::Ref<common::CharacterCache> character);
  common::ActionRun RunAction(const std::string& path, common::CharacterCache* character);
  static common::CharacterCache* CharacterOf(engine::Collider& collider);
  // A character gone while it stayed sends no exit: its stay action, which
  // may hold an effect until then, is stopped here.
  void ForgetDeparted();

  std::vector<Registered> registeredPlayers_;
  std::vector<Staying> stayActions_;

  ENGINE_FIELDS_WITH_BASE(SpawnController, SpawnerObject, triggerRadius, respawnDelay, spawnAction,
                          stayAction)
};

}  // namespace orvane::gralmok
