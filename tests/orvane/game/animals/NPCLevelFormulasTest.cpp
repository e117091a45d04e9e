/*
 * Checks the arithmetic that turns an NPC's level into a stat value and into the experience for
 * killing it. Most cases pass their own configuration, so the expected numbers follow from the
 * values set beside them; the last test leaves the global configuration out and needs a world
 * scope for the default one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.hpp"
#include "orvane/game/animals/NPCLevelFormulas.hpp"

namespace orvane::gralmok {
namespace {

common::NPCStatConfig Row(const char* name, float base, float perLevel) {
  common::NPCStatConfig row;
  row.SetName(name);
  row.SetBaseValue(base);
  row.SetValuePerLevel(perLevel);
  return row;
}

TEST(NPCLevelFormulas, StatValueUsesTheMultiplierOfItsNameOrOne) {
  NPCGlobalConfig global;
  global.npcGlobalDamageMultiplier = {"Attack", 2};
  global.SetNPCGlobalStatCap(1000);
  // Level 1 is the base, so level 11 adds ten steps: (100 + 10 * 10) * 2 = 400.
  EXPECT_FLOAT_EQ(NPCLevelFormulas::StatValue(11, Row("Attack", 100, 10), global), 400);
  EXPECT_FLOAT_EQ(NPCLevelFormulas::StatValue(11, Row("Damage", 100, 10), global), 200) << "no match: 1";
  // Uncapped this would be (100 + 59 * 10) * 2 = 1380, so the cap of 1000 decides.
  EXPECT_FLOAT_EQ(NPCLevelFormulas::StatValue(60, Row("Attack", 100, 10), global), 1000);
  // A cap of zero is applied like any other and does not mean unlimited.
  global.SetNPCGlobalStatCap(0);
  EXPECT_FLOAT_EQ(NPCLevelFormulas::StatValue(11, Row("Attack", 100, 10), global), 0) << "the default cap";
}

TEST(NPCLevelFormulas, KillExperienceRoundsHalvesToEvenAndIsCapped) {
  NPCGlobalConfig global;
  global.SetNPCMaxXPForKill(100);
  NPCEconomyConfig economy;
  economy.SetXPKillMultiplier(2);
  economy.SetXPForPlayerBase(10);
  economy.SetXpForPlayerPerLevel(5);
  // (10 + 4 * 5) * 2 = 60, under the cap of 100.
  EXPECT_EQ(NPCLevelFormulas::KillExperience(5, economy, global), 60);
  global.SetNPCMaxXPForKill(50);
  EXPECT_EQ(NPCLevelFormulas::KillExperience(5, economy, global), 50);
  struct Case {
    float base;
    int expected;
  };
  global.SetNPCMaxXPForKill(1000);
  economy.SetXPKillMultiplier(1);
  economy.SetXpForPlayerPerLevel(0);
  // 2.5 and 3.5 are exact in binary, so they are true ties: one goes down to 2, the other up to 4.
  for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{2.6f, 3}}) {
    economy.SetXPForPlayerBase(c.base);
    EXPECT_EQ(NPCLevelFormulas::KillExperience(1, economy, global), c.expected) << c.base;
  }
  // Not a number fails every comparison, so an ordinary clamp could let it through; the result has
  // to be 0.
  economy.SetXPForPlayerBase(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(NPCLevelFormulas::KillExperience(1, economy, global), 0);
}

TEST(NPCLevelFormulas, TheShippedTuningIsUsedByDefault) {
  engine::World world;
  engine::World::Scope scope(world);
  NPCEconomyConfig economy;
  economy.SetXPForPlayerBase(10);
  EXPECT_EQ(NPCLevelFormulas::KillExperience(1, economy), 10);
  EXPECT_FLOAT_EQ(NPCLevelFormulas::StatValue(1, Row("Health", 60, 12)), 60);
}

}  // namespace
}  // namespace orvane::gralmok
