#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/data/Asset.hpp"
#include "orvane/common/core/DocumentReadResult.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/settings/ParserBase.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {

// The game's document reader and writer. The global configuration document
// is one object whose members, named by the configs' keys, hold the configs'
// fields; each config declares those fields beside itself and registers
// them under its key, so this walks the declarations and names no config.
// The player save document is one member, "PlayerSave", holding the fields
// of the data holder's save copy, registered under that name.
class CloudDataParserGenerated : public common::ParserBase {
 public:
  // The document's members in the order they are read and written.
  static constexpr std::array<std::string_view, 17> kGlobalConfigMembers = {
      "Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetup",
      "Assets/CustomGameData/Resources/Configs/NPCGlobalConfig",
      "Assets/CustomGameData/Resources/Configs/SkillGlobalConfig",
      "Assets/CustomGameData/Resources/Configs/EconomyConfig",
      "Assets/CustomGameData/Resources/Configs/PlayerGlobalConfig",
      "Assets/Gralmok/Resources/Configs/CloudData/GameHistoryConfig",
      "Assets/CustomGameData/Resources/Configs/RaterConfig",
      "Assets/CustomGameData/Resources/Configs/GralIAPConfig",
      "Assets/CustomGameData/Resources/Configs/GlobalLinkConfig",
      "Assets/CustomGameData/Resources/Configs/NetworkRegionConfig",
      "Assets/CustomGameData/Resources/DataModule/Configs/DynamicCloudConfig",
      "Assets/CustomGameData/Resources/Configs/GameplayConfig",
      "Assets/CustomGameData/Resources/Configs/AdsConfig",
      "Assets/CustomGameData/Resources/Configs/MainCharacterConfigs/EconomyConfig/DefaultEconomyConfig",
      "Assets/CustomGameData/Resources/Configs/InHouseAdParsableConfig",
      "Assets/CustomGameData/Resources/DataModule/Configs/QualitySegmentationSettings",
      "Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetupsConfig",
  };

  // Applies the document to the data holder's configs in place. Text that
  // is no JSON object changes nothing; a malformed value keeps its field and
  // the rest still applies. The result tells which.
  common::DocumentReadResult ImportGlobalConfig(std::string_view document) override;
  common::DocumentReadResult ImportGlobalConfig(const text::Json& document) override;
  // The document of the held configs: compact, every scalar a string.
  std::string ExportGlobalConfig() override;

  static constexpr std::string_view kPlayerSaveMember = "PlayerSave";

  // Reads a save document into the data holder's save copy, in place: keyed
  // lists merge, replaced lists are rebuilt. Text that is no JSON changes
  // nothing; a malformed value keeps its field and the rest still applies.
  common::DocumentReadResult ImportPlayerData(std::string_view document) override;
  common::DocumentReadResult ImportPlayerData(const text::Json& document) override;
  // The save copy's document. Stamps the save's creation time. Allocates
  // only the returned text once the parser has written a save before.
  std::string ExportPlayerData() override;

  // The split-test configuration document, by the same rules, over the
  // data holder's parsable split tests (CloudDataParserABTests.cpp).
  common::DocumentReadResult ImportABTestConfig(std::string_view document) override;
  common::DocumentReadResult ImportABTestConfig(const text::Json& document) override;
  std::string ExportABTestConfig() override;

  void CreateDefaultPlayerSave() override;
  void RestoreDefaultPlayerSave() override;

  // The held config registered under `key`, or null.
  static engine::Asset* FindConfigObjectWithKey(std::string_view key);
  // The held parsable split test of that key, or null.
  static engine::Asset* FindABTestObjectWithKey(std::string_view key);

  engine::Asset* scriptableObjectToWrite = nullptr;  // the config being read or written; not owned

 private:
  common::DocumentReadResult ImportMembers(const text::Json& document);
  common::DocumentReadResult ReadPlayerSave(const text::Json* document);
  static engine::Asset* SaveObject();

  text::JsonWriter saveWriter_;  // kept, so no save grows its text from nothing
};

}  // namespace orvane::gralmok
