#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/config/Team.hpp"

namespace orvane::common {
class CharacterCache;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

class TeamSpawnController;

// The local player's den button: teleports the player to the den of its
// team, and can be pressed only while the player lives. The player and the
// den are weak links, so a removed character or den reads as none; the
// button follows the player's life by its death and revival rather than by
// reading it every frame.
class TeleportButtonController : public engine::Component {
 public:
  TeleportButtonController() = default;
  TeleportButtonController(const TeleportButtonController& o)
      : Component(o), teleportButton(o.teleportButton) {}
  TeleportButtonController& operator=(const TeleportButtonController& o) {
    teleportButton = o.teleportButton;
    return *this;
  }

  void UseButton();
  // Finds the den of the local player's team again when the team changed.
  void RefreshDen();

  common::CharacterCache* PlayerCache() const { return playerCache_.Get(); }
  TeamSpawnController* DenSpawnController() const { return denSpawnController_.Get(); }
  engine::Transform* DenTransform() const { return denTransform_.Get(); }

  void OnCreate() override;
  void OnDestroy() override;

  engine::Ref<engine::ui::Button> teleportButton;

 private:
  void OnLocalPlayerCacheAdded(common::CharacterCache* character);
  void OnLocalPlayerCacheRemoved(common::CharacterCache* character);
  void OnLifeChanged(common::HealthController* health);
  void FindDen(Team team);
  void FollowHealth(common::HealthController* health);
  void SetInteractable(bool interactable);

  engine::Ref<common::CharacterCache> playerCache_;
  engine::Ref<common::HealthController> playerHealth_;
  engine::Ref<TeamSpawnController> denSpawnController_;
  engine::Ref<engine::Transform> denTransform_;

  ENGINE_FIELDS(TeleportButtonController, teleportButton)
};

}  // namespace orvane::gralmok
