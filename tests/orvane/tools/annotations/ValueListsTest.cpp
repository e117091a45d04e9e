// The editor's value lists and the annotated fields of the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/tools/annotations/FieldAnnotations.hpp"
#include "orvane/tools/annotations/ValueListCheck.hpp"

namespace orvane::tools {
namespace {

namespace fs = std::filesystem;

class ValueListsTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

// Checks the lists from both sides: each of the twelve names loads, and no annotation refers to a
// list that is absent. A new list has to be added to the names here to be covered.
TEST_F(ValueListsTest, TheTwelveListsShipAndEveryChoiceNamesOne) {
  const char* names[] = {
      "GralPopups",          "CharacterStats",    "SkillParameters",   "NpcType",
      "PlayerCharacterType", "SkillID",           "SoundType",         "ABTestID",
      "NpcPresetName",       "PerformanceParams", "NetworkParameters", "SpecialPerformance"};
  for (const char* name : names) EXPECT_NE(FieldAnnotations::LoadValueList(name), nullptr) << name;
  const ValueListCheck check;
  EXPECT_TRUE(check.MissingLists().empty());
  // The comparison is exact, order included, so a new animal type must be added here as well.
  EXPECT_EQ(FieldAnnotations::LoadValueList("NpcType")->GetValues(),
            (std::vector<std::string>{"Bear", "Boar", "Rabbit", "Wolf"}));
  const FieldAnnotation* popup = FieldAnnotations::Find("GralPopup", "popupType");
  ASSERT_NE(popup, nullptr);
  // An annotation holds one of several kinds, and get_if yields null for any other kind, so the
  // pointer is checked before its fields are read.
  const auto* choice = std::get_if<common::EditorEnumChoiceAttribute>(&popup->annotation);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->enumName, "GralPopups");
  EXPECT_EQ(choice->caption, "Popup name/type: ");
  const auto* when = std::get_if<common::ConditionalFieldAttribute>(
      &FieldAnnotations::Find("KeyboardKey", "key")->annotation);
  ASSERT_NE(when, nullptr);
  EXPECT_FALSE(when->expectedValue);
}

// A component is matched by type and field together: popupType is reported for GralPopup but
// ignored on SomethingElse. The npcType there is still caught and is reported under
// SpecificNPCData, and the untyped entries under skills are matched by their field names. An empty
// statName is accepted. Problems come in document order.
TEST_F(ValueListsTest, AValueOutsideItsListIsReportedWhereverItSits) {
  const ValueListCheck check;
  const auto doc = nlohmann::json::parse(R"({
    "objects": [{"components": [
      {"type": "GralPopup", "fields": {"popupType": "shpo"}},
      {"type": "SomethingElse", "fields": {"popupType": "shpo", "npcType": "Dragon"}},
      {"type": "CustomInfoPopup", "fields": {"popupType": "shop"}}]}],
    "skills": [{"parameterName": "Cooldown"}, {"parameterName": "Cooldwn"}, {"statName": ""}]
  })");
  EXPECT_EQ(check.Check(doc, "f.json"),
            (std::vector<std::string>{
                "f.json: GralPopup.popupType 'shpo' is not in GralPopups",
                "f.json: SpecificNPCData.npcType 'Dragon' is not in NpcType",
                "f.json: SkillParameterData.parameterName 'Cooldwn' is not in SkillParameters"}));
}

TEST_F(ValueListsTest, ShippedDataHoldsOnlyValuesOfTheirLists) {
  const ValueListCheck check;
  const fs::path data = engine::Resources::DefaultDataRoot();
  std::vector<std::string> problems;
  int files = 0;
  for (const char* folder : {"Resources", "Scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(data / folder)) {
      if (entry.path().extension() != ".json") continue;
      // With exceptions turned off, a file that does not parse gives a discarded value; it is
      // skipped and not counted.
      std::ifstream in(entry.path());
      const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      if (doc.is_discarded()) continue;
      ++files;
      // Paths are given relative to the data folder so that a message reads the same on every
      // machine.
      for (std::string& p : check.Check(doc, fs::relative(entry.path(), data).string()))
        problems.push_back(p);
    }
  // Guards against an empty pass: without it, a walk that found no files would report no problems
  // and succeed.
  EXPECT_GT(files, 100);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace orvane::tools
