/*
 * Tests the directory that maps animal names to data paths, and the generator that fills an enum's
 * values from it. The directory is tried with paths set by hand and with those it finds itself in
 * the shipped data. The generator takes the directory from the current world, so each test runs in
 * a world of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/common/core/EditorEnum.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"
#include "orvane/tools/animals/NpcTypeValuesGenerator.hpp"

namespace orvane::gralmok {
namespace {

// The world is declared before the scope that refers to it, so it is built first and destroyed
// last.
class AnimalDirectoryTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(AnimalDirectoryTest, RootPathIsTheFolderOfTheStoredPath) {
  NPCDatabaseBrowser* directory = engine::Object::Create("dir")->AddComponent<NPCDatabaseBrowser>();
  // Three shapes of path: with folders, without a slash, and ending in one. What follows the last
  // slash is cut off, so FoxData comes back whole and NPC/Bear/ loses just its slash. An unknown
  // name gives an empty string.
  directory->npcPaths = {
      {"Wolf", "Assets/Gralmok/NPC/Wolf/WolfData"}, {"Fox", "FoxData"}, {"Bear", "NPC/Bear/"}};
  EXPECT_EQ(directory->GetNpcRootPath("Wolf"), "Assets/Gralmok/NPC/Wolf");
  EXPECT_EQ(directory->GetNpcRootPath("Fox"), "FoxData");
  EXPECT_EQ(directory->GetNpcRootPath("Bear"), "NPC/Bear");
  EXPECT_EQ(directory->GetNpcRootPath("Moose"), "");

  std::vector<std::string> first = directory->GetNpcNames();
  EXPECT_EQ(first, (std::vector<std::string>{"Bear", "Fox", "Wolf"}));
  first.clear();
  EXPECT_EQ(directory->GetNpcNames().size(), 3u);  // each call a list of its own
}

TEST_F(AnimalDirectoryTest, FillsItselfFromTheShippedAnimalData) {
  NPCDatabaseBrowser* directory = engine::Object::Create("dir")->AddComponent<NPCDatabaseBrowser>();
  // No paths were set, so these names come from the directory's own filling.
  EXPECT_EQ(directory->GetNpcNames(), (std::vector<std::string>{"Bear", "Boar", "Rabbit", "Wolf"}));
  EXPECT_EQ(directory->GetNpcPath("Wolf"), "NPC/Generated/Specific/Data/Wolf");
  ASSERT_NE(directory->GetNpcData("Wolf"), nullptr);
  EXPECT_EQ(directory->GetNpcData("Wolf")->NpcType(), "Wolf");
}

TEST_F(AnimalDirectoryTest, GenerateRefillsTheTypeListAndKeepsOthersWhenOneCannotBeRead) {
  auto* generator = engine::Object::Create("gen")->AddComponent<NpcTypeValuesGenerator>();
  {
    logging::Capture capture;
    generator->Generate();
    EXPECT_TRUE(capture.Contains(logging::Level::Warn,
                                 "Could not generate NpcType enum properly, asset reference is missing."));
  }
  auto types = std::make_shared<common::EditorEnum>();
  // A stale value, planted to show that generating replaces the list instead of adding to it.
  types->AddValue("Dragon");
  generator->typeEnum = engine::AssetRef<common::EditorEnum>(types);
  NPCDatabaseBrowser* directory = NPCDatabaseBrowser::Instance();
  // An entry with no data behind it: it must cost only itself a place, with a warning, and leave
  // the four real animals in.
  directory->npcPaths.emplace("Ghost", "NPC/Generated/Specific/Data/Ghost");
  logging::Capture capture;
  generator->Generate();
  EXPECT_EQ(types->GetValues(), (std::vector<std::string>{"Bear", "Boar", "Rabbit", "Wolf"}));
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "\"Ghost\" left out"));

  // An emptied directory stays empty instead of filling itself again, so the enum ends up with no
  // values.
  directory->npcPaths.clear();
  generator->Generate();
  EXPECT_TRUE(types->GetValues().empty());
}

}  // namespace
}  // namespace orvane::gralmok
