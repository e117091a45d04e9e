/*
 * Checks which animals a room gets, at what level, in what numbers and where. The difficulty
 * provider sorts a preset's types into four tiers, trims them to the room's limit and sends them
 * to joining players as bytes. Spawn areas then choose from the types of their tier, unless a
 * player is too near. Most tests arrange the room first and create the provider afterwards,
 * because it reads the room when it is added.
 */
#include <gtest/gtest.h>

#include <set>

#include "AnimalWorld.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/NPCLevelManager.hpp"
#include "orvane/game/animals/NPCPackFactory.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/animals/NPCSpawnRules.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"

namespace orvane::gralmok {
namespace {

using testing::AnimalWorld;
using Tiers = std::array<std::vector<std::string>, GralGameDifficultyProvider::kTiers>;

// Takes the room, the difficulty and the helpers that add players and areas from AnimalWorld, so a
// test changes room_ and difficulty_ directly.
class AnimalPopulationTest : public ::testing::Test, public AnimalWorld {
 protected:
  // Each call creates a new provider, which initialises itself at once from the state of room_ at
  // that moment.
  GralGameDifficultyProvider* Provider() {
    engine::Object* o = engine::Object::Create("Difficulty");
    return o->AddComponent<GralGameDifficultyProvider>();
  }
  static std::array<std::size_t, 4> Counts(const GralGameDifficultyProvider& p) {
    return {p.GetNpcsByTier(0).size(), p.GetNpcsByTier(1).size(), p.GetNpcsByTier(2).size(),
            p.GetNpcsByTier(3).size()};
  }
};

TEST_F(AnimalPopulationTest, LevelsFollowThePlayersTruncatingTheAverage) {
  struct Case {
    std::vector<int> players;
    float base;
    int atZero, atHalf, atOne;
  };
  // The average is cut to a whole number before it is scaled: 10 and 11 count as 10, which is why
  // their base is two thirds of that for 10 and 20, whose average is 15. Levels are cut as well,
  // so a base of 37.76 gives 37 at one half. No level falls below 1, as the single player of level
  // 1 shows.
  const Case cases[] = {
      {{10, 20}, 11.900007f, 9, 11, 14},
      {{10, 11}, 7.933338f, 6, 7, 9},
      {{1}, 0.5f, 1, 1, 1},
      {{30, 30, 30, 30}, 37.762718f, 30, 37, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players.size());
    // Each case has a world of its own, so the players of the case before do not enter the
    // average.
    engine::World world;
    engine::World::Scope scope(world);
    for (int level : c.players) {
      engine::Object* o = engine::Object::Create("Player");
      o->AddComponent<testing::FakePlayerLevel>()->level = level;
      o->AddComponent<common::CharacterCache>();
    }
    world.Step(0.0f);
    NPCLevelManager* levels = NPCLevelManager::Instance();
    EXPECT_FLOAT_EQ(levels->BaseLevel(), c.base);
    EXPECT_EQ(levels->GetLevel(0.0f), c.atZero);
    EXPECT_EQ(levels->GetLevel(0.5f), c.atHalf);
    EXPECT_EQ(levels->GetLevel(1.0f), c.atOne);
  }
}

TEST_F(AnimalPopulationTest, ALevelChangeOfAPlayerMovesTheBase) {
  engine::Object* player = AddPlayer({0, 0, 0}, 10);
  NPCLevelManager* levels = NPCLevelManager::Instance();
  EXPECT_FLOAT_EQ(levels->AveragePlayerLevel(), 10.0f);
  // The new level must reach the manager without a world step, since the average is read again
  // straight away.
  player->GetComponent<testing::FakePlayerLevel>()->Set(20);
  EXPECT_FLOAT_EQ(levels->AveragePlayerLevel(), 20.0f);
}

// The types above the limit are counted first, and there is one turn for each of them, whether or
// not a turn finds a type to remove. A tier that has kept the larger share of its types gives
// next, so the cuts spread over the tiers.
TEST_F(AnimalPopulationTest, TrimTakesFromTheLeastCutTierAndNeverAWholeTier) {
  struct Case {
    std::array<int, 4> counts;
    int limit;
    std::array<std::size_t, 4> left;
  };
  // Six types against a limit of four leave two turns: tiers 0 and 1 lose one each, and the single
  // type of tier 3 stays. In the fourth case four turns bring 4 and 2 down to 1 and 1. Ten types
  // under a limit of 20 are left alone.
  const Case cases[] = {
      {{2, 3, 0, 1}, 4, {1, 2, 0, 1}},
      // The second removal finds no tier below a whole share: tier 0 takes
      // the turn with nothing to give, and one type of tier 3 stays.
      {{0, 0, 0, 2}, 0, {0, 0, 0, 1}},
      // No one-type tier qualifies; tier 0 takes the turns and alone empties.
      {{1, 1, 1, 1}, 2, {0, 1, 1, 1}},
      {{4, 2, 0, 0}, 2, {1, 1, 0, 0}},
      {{1, 2, 3, 4}, 20, {1, 2, 3, 4}},
  };
  GralGameDifficultyProvider* p = Provider();
  for (const Case& c : cases) {
    Tiers tiers;
    for (int t = 0; t < 4; ++t)
      for (int i = 0; i < c.counts[t]; ++i)
        tiers[t].push_back("T" + std::to_string(t) + "_" + std::to_string(i));
    // Set anew for each case, because the trim changes the lists in place.
    p->SetNpcsByTier(tiers);
    difficulty_.typesLimit = c.limit;
    p->SetRoomDifficulty(&difficulty_);
    p->TrimToTypesLimit();
    EXPECT_EQ(Counts(*p), c.left) << "limit " << c.limit;
  }
}

TEST_F(AnimalPopulationTest, TrimNeverTakesTheLastOfSeveralTypes) {
  GralGameDifficultyProvider* p = Provider();
  difficulty_.typesLimit = 2;
  p->SetRoomDifficulty(&difficulty_);
  // Three types against a limit of two remove exactly one. A single round could leave C in place
  // by chance, so the test repeats it.
  for (int i = 0; i < 50; ++i) {
    p->SetNpcsByTier({std::vector<std::string>{"A", "B", "C"}, {}, {}, {}});
    p->TrimToTypesLimit();
    EXPECT_EQ(p->GetNpcsByTier(0).back(), "C");
  }
}

TEST_F(AnimalPopulationTest, ThePopulationTravelsAsBytesBothWays) {
  GralGameDifficultyProvider* master = Provider();
  // A type travels as its index in this table. The empty names only push C to index 7, so that its
  // code differs from its place in the population.
  network::NpcTypeCodeTable::SetNpcTypes({"A", "B", "", "", "", "", "", "C"});
  master->SetNpcsByTier({std::vector<std::string>{"A", "B"}, {}, {"C"}, {}});
  ASSERT_EQ(master->Size(), 8u);
  // The filler and the offset of 1 show writes outside the block, which takes one byte for the
  // number of tiers, one for each tier's count and one for each type: 1 + 4 + 3 = 8.
  std::vector<std::uint8_t> bytes(10, 0xEE);
  master->Serialize(bytes, 1);
  // Read in order: 4 tiers; tier 0 has 2 types, codes 0 and 1; tier 1 has none; tier 2 has 1 type,
  // code 7; tier 3 has none.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 9),
            (std::vector<std::uint8_t>{4, 2, 0, 1, 0, 1, 7, 0}));
  EXPECT_EQ(bytes[9], 0xEE) << "exactly Size bytes";

  // Switched off before the next provider is created. One that is not the master leaves its
  // population open until the bytes arrive.
  room_.master = false;
  GralGameDifficultyProvider* joiner = Provider();
  EXPECT_FALSE(joiner->IsInitialized());
  int initialized = 0;
  joiner->Initialized.Add([&] { ++initialized; });
  joiner->Deserialize(bytes, 1);
  EXPECT_TRUE(joiner->IsInitialized());
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(joiner->GetActiveNpcs(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(joiner->GetNpcsByTier(2), std::vector<std::string>{"C"});
  EXPECT_EQ(joiner->Size(), 8u);
}

TEST_F(AnimalPopulationTest, ABadPopulationBlockIsLoggedAndGivesNoAnimals) {
  room_.master = false;
  network::NpcTypeCodeTable::SetNpcTypes({"A"});
  // In turn: nothing at all; a type announced without its code; three tiers in place of four; nine
  // types announced in the last tier with no codes after them; and the last tier's count missing.
  const std::vector<std::vector<std::uint8_t>> bad = {
      {}, {4, 1}, {3, 0, 0, 0}, {4, 1, 0, 0, 0, 9}, {4, 0, 0, 0}};
  for (const auto& block : bad) {
    SCOPED_TRACE(block.size());
    logging::Capture capture;
    GralGameDifficultyProvider* p = Provider();
    p->Deserialize(block, 0);
    EXPECT_TRUE(p->IsInitialized()) << "spawning does not wait for ever";
    EXPECT_TRUE(p->GetActiveNpcs().empty());
    EXPECT_TRUE(capture.Contains(logging::Level::Error, "Population block"));
  }
  GralGameDifficultyProvider* p = Provider();
  // This block is well formed, so the unknown code 200 costs only its own entry, which becomes
  // "null", and type A is kept.
  p->Deserialize(std::vector<std::uint8_t>{4, 2, 0, 200, 0, 0, 0}, 0);
  EXPECT_EQ(p->GetNpcsByTier(0), (std::vector<std::string>{"A", "null"})) << "a code past the table";
}

TEST_F(AnimalPopulationTest, TheMasterSortsThePresetIntoTiersAndWithoutADifficultyStillInitialises) {
  difficulty_.npcPreset = "AllAnimals";
  difficulty_.typesLimit = 10;
  difficulty_.championProbability = 0.25f;
  // Only tier 2 is listed. A tier that is not in the list has a proportion of 0, as the check on
  // tier 1 shows.
  difficulty_.tierSpawnProbabilities = {{2, 0.5f}};
  room_.difficulty = &difficulty_;
  GralGameDifficultyProvider* p = Provider();
  ASSERT_TRUE(p->IsInitialized());
  EXPECT_EQ(p->GetNpcsByTier(0), std::vector<std::string>{"Rabbit"});
  EXPECT_EQ(p->GetNpcsByTier(3), std::vector<std::string>{"Bear"});
  EXPECT_FLOAT_EQ(p->GetChampionRatio(), 0.25f);
  EXPECT_FLOAT_EQ(p->GetProportionsOnTier(2), 0.5f);
  EXPECT_FLOAT_EQ(p->GetProportionsOnTier(1), 0.0f);

  // The first round has a difficulty that names an unknown preset, and the empty string stands for
  // a room with no difficulty at all. Both must finish initialising with no animals and log
  // exactly one error.
  for (const char* preset : {"NoSuchPreset", ""}) {
    logging::Capture capture;
    difficulty_.npcPreset = preset;
    room_.difficulty = *preset ? &difficulty_ : nullptr;
    GralGameDifficultyProvider* q = Provider();
    EXPECT_TRUE(q->IsInitialized());
    EXPECT_TRUE(q->GetActiveNpcs().empty());
    EXPECT_EQ(capture.Count(logging::Level::Error, "no animals"), 1u);
  }
  // The last round of the loop left the room without a difficulty, and this check relies on that.
  EXPECT_EQ(Provider()->GetPlayersMaxProbabilityTier2(), 1) << "no difficulty: defaults";

  room_.inRoom = false;
  EXPECT_FALSE(Provider()->IsInitialized()) << "outside a room nothing is computed";
}

TEST_F(AnimalPopulationTest, AreasByIdAndPlayersNearAtTheirStrictReach) {
  // The radius of 5 and the distance of 20 used below make a reach of 25. A player at exactly 25
  // is not near, while one at 24.999 is and stops the area from spawning.
  NPCSpawnArea* first = AddArea(0, 1, {0, 0, 0}, 5.0f);
  AddArea(1, 1, {100, 0, 0});
  NPCSpawnAreaList* list = NPCSpawnAreaList::Instance();
  EXPECT_EQ(list->GetSpawnArea(-1), nullptr);
  EXPECT_EQ(list->GetSpawnArea(0), first);
  EXPECT_EQ(list->GetSpawnArea(2), nullptr);
  auto tier = list->GetSpawnAreasByTier(1);
  tier.clear();
  EXPECT_EQ(list->GetSpawnAreasByTier(1).size(), 2u) << "the caller's copy";
  EXPECT_TRUE(list->GetSpawnAreasByTier(7).empty());

  engine::Object* player = AddPlayer({25.0f, 0, 0});
  EXPECT_FALSE(NPCSpawnRules::IsPlayerNear(*first, 20.0f)) << "exactly at r + d";
  player->GetTransform().SetPosition({24.999f, 0, 0});
  EXPECT_TRUE(NPCSpawnRules::IsPlayerNear(*first, 20.0f));
  EXPECT_FALSE(NPCSpawnRules::CanSpawnIn(*first, 20.0f));
}

TEST_F(AnimalPopulationTest, AWhitelistKeepsOnlyItsTypesOfTheTier) {
  GralGameDifficultyProvider* p = Provider();
  p->SetNpcsByTier({std::vector<std::string>{}, {"Wolf", "Fox"}, {}, {}});
  NPCSpawnArea* area = AddArea(0, 1, {0, 0, 0});
  auto allowed = [area] {
    // Starts with an entry so that a call which only appends would show up as "(null)" in the
    // names.
    std::vector<const std::string*> found{nullptr};  // cleared by the call
    NPCSpawnRules::GetAllowedNpcTypes(*area, found);
    std::vector<std::string> names;
    for (const std::string* t : found) names.push_back(t ? *t : "(null)");
    return names;
  };
  EXPECT_EQ(allowed(), (std::vector<std::string>{"Wolf", "Fox"}));
  // The whitelist can only narrow the tier. Fox is in both lists, and Bear is allowed but not in
  // tier 1, so it is not added. An empty whitelist, as in the check before, lets the whole tier
  // through.
  area->allowedNpcs = {"Fox", "Bear"};
  EXPECT_EQ(allowed(), std::vector<std::string>{"Fox"});
  area->allowedNpcs = {"Bear"};
  EXPECT_TRUE(allowed().empty());
}

TEST(NPCPackFactory, AdjustedPackCountsGrowWithThePlayers) {
  // (2, 5, 4): with one player each count above 2 takes 1/16 of the draws.
  struct Case {
    int players;
    float value;
    int count;
  };
  // The share of each count above the minimum grows with the players. One player gives steps at
  // 0.0625, 0.125 and 0.1875, so 0.07 gives 4 and 0.19 already gives 2. Four players give
  // quarters, so 0.3 gives 4 and 0.8 gives 2. Above four players the last argument comes back
  // unchanged, here -1.
  const Case cases[] = {
      {1, 0.0f, 5}, {1, 0.07f, 4}, {1, 0.13f, 3}, {1, 0.19f, 2}, {1, 0.99f, 2}, {4, 0.0f, 5},
      {4, 0.3f, 4}, {4, 0.6f, 3},  {4, 0.8f, 2},  {5, 0.0f, -1},  // more players than the maximum: the
                                                                  // uniform draw
  };
  for (const Case& c : cases)
    EXPECT_EQ(NPCPackFactory::PickAdjustedPackCount(2, 5, 4, c.players, c.value, -1), c.count)
        << c.players << " players, draw " << c.value;
  // With equal bounds there is only one possible count.
  EXPECT_EQ(NPCPackFactory::PickAdjustedPackCount(3, 3, 4, 1, 0.0f, 3), 3);
}

TEST_F(AnimalPopulationTest, CullingFieldsByPositionAndQualityClamped) {
  std::vector<engine::AssetRef<SpawnAreaCullingData>> assets;
  for (int level = 0; level < 2; ++level) {
    auto d = std::make_shared<SpawnAreaCullingData>();
    d->Setup({10.0f, 40.0f}, {-100, -100, 200, 200}, {-100, -100, 200, 200});
    // Each asset stores its own level in field (0, 1), so the value read back tells which asset
    // answered.
    d->SetField(0, 1, {level}, {});
    d->SetMaxSeenSpawnAreas({level + 1});
    assets.emplace_back(d);
  }
  SpawnAreaCulling* culling = SpawnAreaCulling::Instance();
  {
    // Without data the answers are empty and 0, and the lack is logged. This has to run before
    // SetData.
    logging::Capture capture;
    EXPECT_TRUE(culling->GetUnculled({0, 0, 0}).empty());
    EXPECT_EQ(culling->GetMaxSeenSpawnAreas(0), 0);
    EXPECT_TRUE(capture.Contains(logging::Level::Error, "Missing data for Spawn Area Culling"));
  }
  culling->SetData(assets);
  engine::QualitySettings& quality = engine::QualitySettings::Current();
  // Only levels 0 and 1 have assets, so level 4 falls back to the last one.
  quality.SetLevel(4);
  // Fields are counted from the corner at -100 in steps of 10: x = -95 is field 0, and z = -81
  // lies 19 from the corner, which is field 1. At z = -91 the distance is 9, still field 0, where
  // nothing is stored. The height plays no part.
  ASSERT_EQ(culling->GetUnculled({-95, 3, -81}).size(), 1u);
  EXPECT_EQ(culling->GetUnculled({-95, 3, -81})[0], 1) << "the last asset above the baked levels";
  EXPECT_TRUE(culling->GetUnculled({-95, 3, -91}).empty()) << "field (0, 0)";
  EXPECT_TRUE(culling->GetUnculled({150, 0, 0}).empty()) << "outside the bounds";
  quality.SetLevel(0);
  EXPECT_EQ(culling->GetUnculled({-95, 3, -81})[0], 0);
  EXPECT_EQ(culling->GetMaxSeenSpawnAreas(0), 1);
  // The table has one entry, so an index past its end gives 0.
  EXPECT_EQ(culling->GetMaxSeenSpawnAreas(3), 0);
}

}  // namespace
}  // namespace orvane::gralmok
