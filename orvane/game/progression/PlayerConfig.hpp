#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/PlayerEconomyConfig.hpp"

namespace orvane::gralmok {

// One selectable character, found by its skin name.
class PlayerConfig {
 public:
  const std::string& CharacterType() const { return characterType; }
  void SetCharacterType(std::string v) { characterType = std::move(v); }
  // The character's own stat table, else the one the configuration delivers
  // (the data holder's first PlayerEconomyConfig), which is then kept. Null
  // when neither exists.
  PlayerEconomyConfig* GetPlayerEconomyConfig();
  void SetPlayerEconomyConfig(std::shared_ptr<PlayerEconomyConfig> c) { playerEconomyConfig = std::move(c); }
  // The rows of the stat table; empty without one.
  const std::vector<PlayerStatConfig>& StatConfigs();
  // The first row of that name (exact comparison), or null.
  const PlayerStatConfig* FindStatConfig(std::string_view statName);

  const std::string& Texture() const { return texture; }
  const std::string& CharacterHead() const { return characterHead; }
  const std::string& CharacterName() const { return characterName; }
  const std::string& CharacterDescription() const { return characterDescription; }

  std::string characterType;
  engine::AssetRef<PlayerEconomyConfig> playerEconomyConfig;
  std::string texture;        // resource path of the skin texture
  std::string characterHead;  // resource path of the head picture
  std::string characterName;
  std::string characterDescription;

  ENGINE_FIELDS(PlayerConfig, characterType, playerEconomyConfig, texture, characterHead, characterName,
                characterDescription)

 private:
  PlayerEconomyConfig* shared_ = nullptr;
};

}  // namespace orvane::gralmok
