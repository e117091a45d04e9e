#pragma once
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"

namespace orvane::gralmok {

// The player initialiser that starts a bot in place of the player's own
// character: the same save, name, camera, input and announcement, from a
// character template of its own that plays by itself.
class AutoplayInitManager : public PlayerInitManager {
 public:
  AutoplayInitManager() = default;
  AutoplayInitManager(const AutoplayInitManager& o) : PlayerInitManager(o), botTemplate(o.botTemplate) {}
  AutoplayInitManager& operator=(const AutoplayInitManager& o) {
    botTemplate = o.botTemplate;
    return *this;
  }

  // Without a bot template (logged) the player's own character is made.
  common::CharacterCache* InitializeMyPlayer() override;

  engine::AssetRef<engine::Template> botTemplate;

  ENGINE_FIELDS_WITH_BASE(AutoplayInitManager, PlayerInitManager, botTemplate)
};

}  // namespace orvane::gralmok
