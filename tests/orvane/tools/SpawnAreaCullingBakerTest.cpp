/*
 * Tests the baker that sorts spawn areas, for each square field of the map, into those wholly in
 * range and those partly in range. The first test works on a small made-up map whose distances can
 * be checked by hand. The second collects the areas from the shipped Arena scene, bakes them once
 * per range and compares each result with the shipped asset as JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/tools/SpawnAreaCullingBaker.hpp"

namespace orvane::gralmok {
namespace {

using Area = SpawnAreaCullingBaker::Area;

bool Has(const std::vector<std::int32_t>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(SpawnAreaCullingBaker, FieldsListWhollyAndPartlyVisibleAreasNeverBoth) {
  // Field (0, 0) covers x and z 0..10; the range is 40.
  const std::vector<Area> areas = {
      {0, 0, {5, 5}, 2},    // wholly in range from every point of the field
      {1, 1, {45, 5}, 2},   // partly: near from one side, far from the other
      {2, 1, {100, 5}, 2},  // out of range
      {3, 1, {5, 30}, 3},
  };
  // 95 / 10 is 9.5 fields, so the width grows to 10 fields, or 100 units; the depth of 20 is
  // exactly 2. Area 1 is partly in range because the field's nearest edge is 35 from its centre
  // and the far corner about 45.3. Area 3's far corner is about 30.4 away, 33.4 with its radius,
  // still under 40.
  auto data = SpawnAreaCullingBaker::Bake({10.0f, 40.0f}, {0, 0, 95, 20}, areas);
  EXPECT_EQ(data->width(), 10) << "the bounds grow to whole fields";
  EXPECT_EQ(data->height(), 2);
  EXPECT_FLOAT_EQ(data->bounds().width, 100.0f);
  const SpawnAreaCullingFieldData* f = data->GetField(0, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(Has(f->unculled, 0));
  EXPECT_TRUE(Has(f->overlapping, 1));
  EXPECT_FALSE(Has(f->unculled, 2) || Has(f->overlapping, 2));
  EXPECT_TRUE(Has(f->unculled, 3));
  int maxTier1 = 0;
  for (int y = 0; y < data->height(); ++y)
    for (int x = 0; x < data->width(); ++x) {
      const SpawnAreaCullingFieldData* field = data->GetField(x, y);
      int tier1 = 0;
      for (int id : field->unculled) {
        EXPECT_FALSE(Has(field->overlapping, id)) << "field " << x << ", " << y;
        // Ids serve as indexes into areas, so each area's id must equal its place in the list
        // above.
        tier1 += areas[id].tier == 1;
      }
      for (int id : field->overlapping) tier1 += areas[id].tier == 1;
      maxTier1 = std::max(maxTier1, tier1);
    }
  // The maximum is taken per field over both lists together, not over the whole map.
  EXPECT_EQ(data->GetMaxSeen(1), maxTier1);
  EXPECT_EQ(data->GetMaxSeen(0), 1);
}

// The shipped Arena assets are what the baker makes of the Arena's areas:
// on a mismatch the fresh bake is written beside the test for shipping.
TEST(SpawnAreaCullingBaker, TheShippedArenaDataMatchesAFreshBake) {
  std::ifstream in(std::string(ORV_DATA_DIR) + "/Scenes/Arena.json");
  // A scene file that is missing or not JSON makes parse throw, which fails the test here.
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::vector<Area> areas;
  for (const auto& o : scene["objects"])
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c["type"] == "NPCSpawnArea") {
        const auto& f = c["fields"];
        // The position is used as stored on the object, with no parent transform added; x and z
        // are kept and the height is dropped.
        const auto& p = o["transform"]["position"];
        areas.push_back({f["id"].get<int>(),
                         f["npcTier"].get<int>(),
                         {p[0].get<float>(), p[2].get<float>()},
                         f["extendedRadius"].get<float>()});
      }
  ASSERT_EQ(areas.size(), 4u);
  engine::World world;
  engine::World::Scope scope(world);
  // The index is the number in the asset's name: range 20 belongs to Arena_Q0 and 40 to Arena_Q4.
  const float ranges[] = {20, 25, 30, 35, 40};
  for (int q = 0; q < 5; ++q) {
    auto fresh = SpawnAreaCullingBaker::Bake({10.0f, ranges[q]}, {-20, -20, 40, 40}, areas);
    const std::string path = "Culling/Arena_Q" + std::to_string(q);
    auto shipped = engine::Resources::Load<SpawnAreaCullingData>(path);
    nlohmann::json bake = engine::Resources::ToJson(*fresh);
    // An asset that does not load becomes a null JSON value. That is why erase is guarded below,
    // as it throws on null, and why the comparison then reports a mismatch.
    nlohmann::json ship = shipped ? engine::Resources::ToJson(*shipped) : nlohmann::json();
    bake.erase("$type");
    if (ship.is_object()) ship.erase("$type");
    if (ship != bake) {
      std::ofstream("Arena_Q" + std::to_string(q) + ".json") << bake.dump(1);
      ADD_FAILURE() << path << " differs from a fresh bake; the bake is written to the test's folder";
    }
  }
}

}  // namespace
}  // namespace orvane::gralmok
