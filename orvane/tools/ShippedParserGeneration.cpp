/*
 * Prepares a CloudDataParserGenerator for two different outputs and turns the lines it gathers
 * into parser text. Each configuring function fills the generator's inputs; the matching
 * generating function then runs the reading step and hands the line lists to the file writer, but
 * only if the generator reports Ok. The same generator must therefore be configured before it is
 * run.
 */
#include "orvane/tools/ShippedParserGeneration.hpp"

#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "orvane/game/config/ABTestConfigKeys.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"

namespace orvane::tools {
namespace {

// The entry of a document member: its class as registered, or none.
CloudDataParserGenerator::Entry EntryOf(std::string_view key) {
  const common::DocumentConfig* config = common::DocumentConfigRegistry::Find(key);
  // A key without a registered config still gets an entry, with an empty type name, so the entry
  // list keeps the length and order of the keys.
  return {std::string(key), config ? config->Structure().type : std::string()};
}

template <class Keys>
std::vector<CloudDataParserGenerator::Entry> EntriesOf(const Keys& keys) {
  std::vector<CloudDataParserGenerator::Entry> entries;
  entries.reserve(keys.size());
  for (std::string_view key : keys) entries.push_back(EntryOf(key));
  return entries;
}

}  // namespace

void ShippedParserGeneration::Configure(CloudDataParserGenerator& generator) {
  generator.AddRegisteredClasses();
  generator.ConfigData = EntriesOf(gralmok::CloudDataParserGenerated::kGlobalConfigMembers);
  generator.ABTestData = EntriesOf(gralmok::kABTestConfigMembers);
  generator.GameSave = EntryOf(gralmok::CloudDataParserGenerated::kPlayerSaveMember);
  // Set after the assignment above, which replaces the whole entry.
  generator.GameSave.objectKey = "PlayerSave";
  generator.includes = {"orvane/tools/ShippedDocumentClasses.hpp"};
}

void ShippedParserGeneration::ConfigureInHouseAds(CloudDataParserGenerator& generator) {
  // This root is built by hand and takes only its children from the document's structure. The
  // entry below names the same class, so change both names together.
  common::ObjectSetter root("GlobalInHouseAdConfig", "CustomObject", false, false, false);
  root.hierarchy = gralmok::GlobalInHouseAdConfig::Document().Structure();
  generator.AddClasses(root);
  generator.CustomDataObject = {std::string(kInHouseAdsKey), "GlobalInHouseAdConfig"};
  generator.includes = {"orvane/game/adverts/GlobalInHouseAdConfig.hpp"};
}

std::vector<std::string> ShippedParserGeneration::GenerateInHouseAds(CloudDataParserGenerator& generator) {
  generator.ReadCustomObject();
  if (!generator.Ok()) return {};
  // The custom object's lines come from the generator's save lists, not from lists of their own.
  return CloudParserDataFileWrite::CustomParserText(
      std::string(kInHouseAdsParser), generator.includes, generator.finalSaveWriteLines,
      generator.readSaveObjectLines, generator.generatedReadLines);
}

std::vector<std::string> ShippedParserGeneration::Generate(CloudDataParserGenerator& generator) {
  generator.ReadFields();
  if (!generator.Ok()) return {};
  // The three write lists come first, then the three read lists, both in the order split test,
  // configuration, save.
  return CloudParserDataFileWrite::FullParserText(
      std::string(CloudDataParserGenerator::GeneratedScriptName), generator.includes,
      generator.finalABTestWriteLines, generator.finalConfigWriteLines, generator.finalSaveWriteLines,
      generator.readABTestObjectLines, generator.readConfigObjectLines, generator.readSaveObjectLines,
      generator.generatedReadLines);
}

}  // namespace orvane::tools
