#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"

namespace orvane::gralmok {

// The selectable characters and the templates of player characters.
class PlayerDataHolder : public engine::Asset {
 public:
  const engine::Template* MainCharacterTemplate() const { return mainCharacterTemplate.Get(); }
  const engine::Template* DummyCharacterTemplate() const { return dummyCharacterTemplate.Get(); }
  std::vector<PlayerConfig>& PlayerConfigList() { return playerConfigList; }
  // The first character of that skin (exact comparison), or null.
  PlayerConfig* FindPlayerConfig(std::string_view skin) {
    for (PlayerConfig& config : playerConfigList)
      if (config.characterType == skin) return &config;
    return nullptr;
  }
  // The configuration's holder's list, or null without a holder.
  static std::vector<PlayerConfig>* PlayerConfigs();
  // Its first character of that type (exact comparison), or null.
  static PlayerConfig* GetPlayerConfig(std::string_view characterType);

  engine::AssetRef<engine::Template> mainCharacterTemplate;
  engine::AssetRef<engine::Template> dummyCharacterTemplate;
  std::vector<PlayerConfig> playerConfigList;

  ENGINE_FIELDS(PlayerDataHolder, mainCharacterTemplate, dummyCharacterTemplate, playerConfigList)
};

}  // namespace orvane::gralmok
