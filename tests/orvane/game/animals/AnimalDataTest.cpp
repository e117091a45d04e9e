/*
 * Checks how the fixed data of an animal type is found, loaded and handed to a live animal. The
 * holder maps type names to assets and loads each mapped one once, presets name the types that a
 * room wants, and the info component copies type, tier, economy and stats from the data that the
 * initializer applies. Formulas, global multipliers and economy templates are tested on small
 * numbers. The holder's assets are shared, so a test that changes one clones it first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/GralSpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/NPCEconomyTemplates.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/animals/NPCPresetHolder.hpp"
#include "orvane/game/animals/NPCStatFormulas.hpp"
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"

namespace orvane::gralmok {
namespace {

class AnimalDataTest : public ::testing::Test {
 protected:
  AnimalDataTest() : scope_(world_) {}
  engine::World world_;
  // Built from world_ and therefore declared after it: members are destroyed in reverse order, so
  // the scope ends while its world still exists.
  engine::World::Scope scope_;
};

// A stat is the multiplier times the base plus the growth for each level above the first. Level 11
// gives 2 * (100 + 10 * 10) = 400, and level 60 would give 1380 but stops at the cap of 1000. Kill
// experience grows the same way: 1 * 2 * (10 + 4 * 5) = 60, or 50 under the lower cap.
TEST(NPCStatFormulas, GrowLinearlyScaledAndCapped) {
  EXPECT_FLOAT_EQ(NPCStatFormulas::StatAtLevel(1, 2, 100, 10, 1000), 200);
  EXPECT_FLOAT_EQ(NPCStatFormulas::StatAtLevel(11, 2, 100, 10, 1000), 400);
  EXPECT_FLOAT_EQ(NPCStatFormulas::StatAtLevel(60, 2, 100, 10, 1000), 1000);
  EXPECT_FLOAT_EQ(NPCStatFormulas::KillExperience(5, 1, 2, 10, 5, 100), 60);
  EXPECT_FLOAT_EQ(NPCStatFormulas::KillExperience(5, 1, 2, 10, 5, 50), 50);
}

// The lookup compares the name stored in each multiplier, not the role of its field. "Strength" is
// stored twice and the damage entry's 2 wins over the health entry's 3, while "Damage" is nobody's
// stored name and gives -1 for not found.
TEST_F(AnimalDataTest, MultipliersAreFoundByNameDamageFirst) {
  NPCGlobalConfig config;
  config.npcGlobalHealthMultiplier = {"Strength", 3};
  config.npcGlobalDamageMultiplier = {"Strength", 2};
  config.npcGlobalSpeedMultiplier = {"Speed", 5};
  EXPECT_FLOAT_EQ(config.GetMultiplier("Strength"), 2);
  EXPECT_FLOAT_EQ(config.GetMultiplier("Speed"), 5);
  EXPECT_FLOAT_EQ(config.GetMultiplier("Damage"), -1);
}

TEST_F(AnimalDataTest, ShippedHolderMapsFourTypesOverTheFourTiersWithCaps) {
  SpecificNPCDataHolder* holder = SpecificNPCDataHolder::Instance();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->PathMappings().size(), 4u);
  // Four mappings and four different tiers at the end mean that each tier has exactly one type.
  std::set<int> tiers;
  for (const NPCDataMapping& m : holder->PathMappings()) {
    SCOPED_TRACE(m.NpcType);
    auto data = holder->GetNpcData(m.NpcType);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, holder->GetNpcData(m.NpcType)) << "one loaded asset per type";
    EXPECT_EQ(data->NpcType(), m.NpcType);
    auto* custom = dynamic_cast<GralNPCCustomData*>(data->CustomData());
    ASSERT_NE(custom, nullptr);
    tiers.insert(custom->Tier());
    EXPECT_GE(custom->MinPackCount(), 1);
    EXPECT_LE(custom->MinPackCount(), custom->MaxPackCount());
    EXPECT_GT(custom->EconomyConfig().XPForPlayerBase(), 0);
    EXPECT_FALSE(data->Skills().empty());
    ASSERT_NE(data->Stats(), nullptr);
    NPCGlobalConfig* global = NPCGlobalConfig::Instance();
    ASSERT_NE(global, nullptr);
    // Not found is -1, so a value of 0 or more shows that each stat of the animal has its global
    // multiplier.
    for (const auto& row : data->Stats()->StatConfigs())
      EXPECT_GE(global->GetMultiplier(row.Name()), 0) << row.Name() << " has no global multiplier";
  }
  EXPECT_EQ(tiers, (std::set<int>{0, 1, 2, 3}));
  EXPECT_NE(holder->FindMapping("Wolf"), nullptr);
  EXPECT_GT(NPCGlobalConfig::Instance()->NPCGlobalStatCap(), 0);
  EXPECT_GT(NPCGlobalConfig::Instance()->NPCMaxXPForKill(), 0);
}

TEST_F(AnimalDataTest, UnknownTypesAndMissingDataGiveNothing) {
  logging::Capture capture;
  SpecificNPCDataHolder* holder = SpecificNPCDataHolder::Instance();
  EXPECT_EQ(holder->GetNpcData("Dragon"), nullptr);
  // A mapping whose asset cannot be loaded answers false and logs the type with its path, so the
  // log is captured before the call.
  EXPECT_FALSE(holder->LoadMapping({"Ghost", "NPC/Generated/Specific/Data/Ghost"}));
  EXPECT_TRUE(
      capture.Contains("Could not find NPCData for Ghost at path: NPC/Generated/Specific/Data/Ghost"));

  NPCPreset preset;
  preset.npcTypes = {"Dragon", "Rabbit"};  // an unmapped type is skipped, not dereferenced
  auto* provider = engine::Object::Create("provider")->AddComponent<GralSpecificCharacterDataProvider>();
  provider->Preload(preset);
  auto again = holder->GetNpcData("Wolf");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(GralSpecificCharacterDataProvider::Instance()->GetNpcData("Rabbit"),
            holder->GetNpcData("Rabbit"));
}

// An unknown preset gives no value at all, which a caller can tell apart from a preset with an
// empty list. Repeated types keep the place of their first appearance, so A, B, A becomes A, B.
TEST_F(AnimalDataTest, PresetsGiveDistinctTypesInFirstOrder) {
  auto* presets = common::CommonDataHolder::Instance()->GetConfig<NPCPresetHolder>();
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->GetPresetNpcTypes("Meadow"), (std::vector<std::string>{"Rabbit", "Wolf"}));
  EXPECT_FALSE(presets->GetPresetNpcTypes("Nowhere").has_value());
  NPCPreset aba;
  aba.npcTypes = {"A", "B", "A"};
  EXPECT_EQ(NPCPresetHolder::GetDistinctNpcTypes(aba), (std::vector<std::string>{"A", "B"}));
}

TEST_F(AnimalDataTest, InfoTakesTypeTierEconomyAndStatsFromTheAppliedData) {
  engine::Object* o = engine::Object::Create("animal");
  auto* init = o->AddComponent<common::CharacterInitializer>();
  auto* info = o->AddComponent<GralNPCInfo>();
  int applied = 0;
  // Subscribed before Initialize, because the data is applied during that call and a later
  // subscriber would miss it.
  info->DataApplied.Add([&] { ++applied; });
  // The holder hands out one shared asset per type, so the test renames a clone. Renaming the
  // original would change Boar for whoever asks for it next.
  auto data = std::static_pointer_cast<GralSpecificNPCData>(
      SpecificNPCDataHolder::Instance()->GetNpcData("Boar")->Clone());
  data->displayName = "Wild Boar";
  init->Initialize(data);
  EXPECT_EQ(applied, 1);
  // The type comes from the display name with its space removed.
  EXPECT_EQ(info->NpcType, "WildBoar");
  EXPECT_EQ(info->Tier(), 2);
  ASSERT_TRUE(info->EconomyConfig().has_value());
  EXPECT_FLOAT_EQ(info->EconomyConfig()->XPKillMultiplier(), 1.2f);
  EXPECT_EQ(info->StatsConfig(), data->Stats());
  data->SetDisplayName("");  // a change is followed; an empty name keeps the type
  EXPECT_EQ(info->NpcType, "WildBoar");
}

// Sizes are held between 1 and 6, and the bound set last wins. A minimum of 4 lifts the maximum
// from 1 to 4, a maximum of 2 pulls the minimum down to 2, and a minimum of 5 lifts the maximum
// again.
TEST_F(AnimalDataTest, PackSizesClampAndKeepTheirOrder) {
  auto* info = engine::Object::Create("a")->AddComponent<common::NPCInfo>();
  info->SetMaxPackSize(9);
  EXPECT_EQ(info->MaxPackSize(), 6);
  info->SetMaxPackSize(0);
  EXPECT_EQ(info->MaxPackSize(), 1);
  info->SetMinPackSize(4);
  EXPECT_EQ(info->MaxPackSize(), 4);
  info->SetMaxPackSize(2);
  EXPECT_EQ(info->MinPackSize(), 2);
  info->SetMinPackSize(5);
  EXPECT_EQ(info->MaxPackSize(), 5);
}

TEST_F(AnimalDataTest, EconomyTemplatesAndReadsAreCopies) {
  auto* templates = NPCEconomyTemplates::Instance();
  templates->presets.resize(2);
  templates->presets[1].SetXPForPlayerBase(7);
  EXPECT_FLOAT_EQ(templates->GetEconomyTemplate(1).XPForPlayerBase(), 7);
  // One index on each side of the valid 0 and 1. Both give a neutral template whose amounts are 0
  // but whose kill multiplier is 1, so multiplying by it changes nothing.
  for (int index : {-1, 2}) {
    const NPCEconomyConfig e = templates->GetEconomyTemplate(index);
    EXPECT_FLOAT_EQ(e.XPForPlayerBase(), 0);
    EXPECT_FLOAT_EQ(e.XpForPlayerPerLevel(), 0);
    EXPECT_FLOAT_EQ(e.XPKillMultiplier(), 1);
    EXPECT_FLOAT_EQ(e.XPFoodMultiplier(), 0);
  }
  GralNPCCustomData custom;
  NPCEconomyConfig read = custom.EconomyConfig();
  // Changes only the local copy. A new value has to be set on the data itself, or it is lost.
  read.SetXPForPlayerBase(99);
  EXPECT_FLOAT_EQ(custom.EconomyConfig().XPForPlayerBase(), 0);
}

}  // namespace
}  // namespace orvane::gralmok
