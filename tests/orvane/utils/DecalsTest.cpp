/*
 * Runs the decal wizard over a small world and counts or locates what it leaves under its holders.
 * A spawning test lays ground, paints a biome map and registers biomes by colour; SpawnDecals()
 * then looks up the colour of each sample and places copies where a ray meets the ground. With
 * samplingStep 1 there is one sample per map pixel, spread over a square that reaches worldSize to
 * both sides of the centre, so map side and worldSize together set the spacing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/data/Texture2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/DebugDraw.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/quality/QualityObjectHolder.hpp"
#include "orvane/utils/WorldDecalsWizard.hpp"

namespace orvane::utils {
namespace {

// Channels are exactly 0 or 1, so they survive the map's 8-bit pixels unchanged and still match a
// biome's colour.
const engine::Color kMeadow{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kSand{1.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kUnknown{1.0f, 0.0f, 1.0f, 1.0f};
const engine::Color kNothing{0.0f, 0.0f, 0.0f, 0.0f};

std::shared_ptr<engine::Template> NamedTemplate(const char* name, const char* component = nullptr) {
  auto t = std::make_shared<engine::Template>();
  t->Root().name = name;
  if (component) t->Root().components.push_back({component, "", true, nlohmann::json::object()});
  return t;
}

class DecalsTest : public ::testing::Test {
 protected:
  DecalsTest() : scope_(world_) {
    engine::ProjectSettings::Load(world_);
    wizard_ = engine::Object::Create("wizard")->AddComponent<WorldDecalsWizard>();
    wizard_->holderTemplate =
        engine::AssetRef<engine::Template>(NamedTemplate("holder", "QualityObjectHolder"));
    wizard_->decalTileSize = 0.5f;
    wizard_->samplingStep = 1;
  }
  // Ground of this size centred at (x, z), on the ground layer.
  void Ground(float size, float x = 0.0f, float z = 0.0f) {
    // The box is 1 high with its centre at y -0.5, which puts the surface at y 0, the height
    // expected of a decal.
    engine::Object* g = engine::Object::Create("ground");
    g->SetLayer(world_.Layers().NameToLayer("Ground"));
    g->GetTransform().SetPosition({x, -0.5f, z});
    g->AddComponent<engine::BoxCollider>()->SetSize({size, 1.0f, size});
    // No frame runs before the wizard casts its rays, so the new collider's position has to reach
    // physics here.
    engine::Physics::Current().SyncTransforms();
  }
  void Map(int side, const std::vector<engine::Color>& colours) {
    auto map = std::make_shared<engine::Texture2D>(side, side, std::vector<std::uint8_t>(side * side * 4, 0));
    // Colours repeat along the rows. Two colours on a side of 100 give alternating columns, 5000
    // pixels each; four colours on a side of 4 give one column of 4 pixels each.
    for (int i = 0; i < side * side; ++i) map->SetPixel(i % side, i / side, colours[i % colours.size()]);
    wizard_->biomeMap = engine::AssetRef<engine::Texture2D>(map);
  }
  // When max is above min it is exclusive: 1 and 2 give exactly one copy, 2 and 5 give two to
  // four. With 1 and 1 the probability decides whether the copy appears. Placed() takes a biome's
  // index in the order of these calls.
  void Biome(const engine::Color& colour, int min, int max, float probability = 0.0f) {
    auto container = std::make_shared<DecalsContainer>();
    container->decalsColor = colour;
    container->decalsContainerName = "biome" + std::to_string(wizard_->biomesMapping.size());
    Decal decal;
    decal.decalTemplate = engine::AssetRef<engine::Template>(NamedTemplate("leaf", "QualityObjectSpawner"));
    decal.minDecals = min;
    decal.maxDecals = max;
    decal.spawnProbability = probability;
    container->decals.push_back(decal);
    wizard_->biomesMapping.emplace_back(container);
  }
  std::size_t Placed(std::size_t biome) const {
    return wizard_->Holders()[biome]->GetTransform().ChildCount();
  }

  engine::World world_;
  engine::World::Scope scope_;
  WorldDecalsWizard* wizard_ = nullptr;
};

TEST_F(DecalsTest, ChanceOfOneCopyAndCountsFromMinUpToMax) {
  Ground(400.0f);
  wizard_->worldSize = 50;
  Map(100, {kMeadow, kSand});
  Biome(kMeadow, 1, 1, 0.3f);
  Biome(kSand, 2, 5);
  ASSERT_TRUE(wizard_->SpawnDecals());
  // 10000 samples, half of them meadow: 5000 * 0.3 = 1500, give or take 180. The standard
  // deviation of such a count is about 32, so chance will hardly fail this.
  EXPECT_NEAR(static_cast<double>(Placed(0)), 5000 * 0.3, 5000 * 0.3 * 0.12);
  EXPECT_GE(Placed(1), 5000u * 2);
  EXPECT_LE(Placed(1), 5000u * 4);
  EXPECT_GT(Placed(1), 5000u * 2 + 2000) << "3 and 4 copies occur too";
  EXPECT_EQ(wizard_->Holders()[1]->spawnersList.size(), Placed(1))
      << "the holder keeps every decal's spawner";
  EXPECT_FLOAT_EQ(wizard_->spawnProgress, 1.0f);
}

// Of the 16 pixels, 8 are black and stay silent, 4 are unknown and logged, and 4 are meadow with
// one decal each. Logging black too would make the count 12.
TEST_F(DecalsTest, BlackIsSkippedSilentlyAndAnotherUnknownColourIsReportedPerSample) {
  Ground(400.0f);
  wizard_->worldSize = 2;
  Map(4, {kNothing, kUnknown, kMeadow, kNothing});
  Biome(kMeadow, 1, 2);
  logging::Capture capture;
  ASSERT_TRUE(wizard_->SpawnDecals());
  EXPECT_EQ(capture.Count("No Decals found for color"), 4u);
  EXPECT_EQ(Placed(0), 4u);
}

TEST_F(DecalsTest, ASampleWhoseFirstRayMissesGetsNothing) {
  // Ground under the high-x half of the world only.
  Ground(50.0f, 25.0f, 0.0f);
  wizard_->worldSize = 25;
  Map(10, {kMeadow});
  Biome(kMeadow, 2, 2);
  ASSERT_TRUE(wizard_->SpawnDecals());
  for (std::size_t i = 0; i < Placed(0); ++i)
    EXPECT_GE(wizard_->Holders()[0]->GetTransform().Child(i)->Position().x, -0.5f);
  // Without this, an empty result would pass the loop above. The upper bound comes from 10
  // columns, 5 apart from x -25, of which 5 lie at x 0 or more: 5 * 10 rows * 2 copies = 100.
  EXPECT_GT(Placed(0), 0u);
  EXPECT_LE(Placed(0), 2u * 50u);
}

TEST_F(DecalsTest, TheCentreOffsetShiftsBothAxesTheSameWay) {
  Ground(10.0f, 10.0f, 20.0f);
  wizard_->worldSize = 1;
  wizard_->worldCenterOffset = {10.0f, 20.0f};
  Map(1, {kMeadow});
  Biome(kMeadow, 1, 2);
  ASSERT_TRUE(wizard_->SpawnDecals());
  ASSERT_EQ(Placed(0), 1u);
  const glm::vec3 at = wizard_->Holders()[0]->GetTransform().Child(0)->Position();
  // One pixel means one sample, at -1 from the centre on both axes: 10 - 1 = 9 and 20 - 1 = 19.
  // The 0.3 allows for scatter inside the 0.5 wide tile.
  EXPECT_NEAR(at.x, 9.0f, 0.3f);
  EXPECT_NEAR(at.z, 19.0f, 0.3f) << "offset y moves the rays to higher z";
  EXPECT_NEAR(at.y, 0.0f, 1e-3f);
}

// Each step removes the previous cause of refusal, so the order of the wizard's checks matters
// here: no biomes, then world size, then two biomes of one colour.
TEST_F(DecalsTest, ARunThatCannotStartPlacesNothingAndSaysWhy) {
  logging::Capture capture;
  EXPECT_FALSE(wizard_->SpawnDecals());
  EXPECT_TRUE(capture.Contains("Missing BiomeMapping in wizard"));
  Biome(kMeadow, 1, 2);
  EXPECT_FALSE(wizard_->SpawnDecals());
  EXPECT_TRUE(capture.Contains("World Size is not setuped or too small in wizard"));
  wizard_->worldSize = 5;
  Biome(kMeadow, 1, 2);
  Map(2, {kMeadow});
  EXPECT_FALSE(wizard_->SpawnDecals()) << "a colour may name one biome only";
  EXPECT_TRUE(wizard_->Holders().empty());
}

TEST_F(DecalsTest, ThePreviewDrawsTwoSquaresPerGridCellOnTheGround) {
  wizard_->worldSize = 2;
  wizard_->samplingStep = 2;
  wizard_->decalTileSize = 1.0f;
  wizard_->DrawPreview();
  EXPECT_TRUE(engine::DebugDraw::Of(world_).Shapes().empty()) << "only while the preview is on";
  wizard_->drawPreview = true;
  wizard_->DrawPreview();
  const auto& lines = engine::DebugDraw::Of(world_).Shapes();
  if (!engine::DebugDraw::kKept) GTEST_SKIP() << "this build drops debug lines";
  ASSERT_EQ(lines.size(), 4u * 2u * 4u) << "cells at x -2, 0 and z 2, 0";
  EXPECT_EQ(lines[0].a, glm::vec3(-2.5f, 0.0f, 2.5f)) << "the yellow tile square around (-2, 2)";
  EXPECT_EQ(lines[0].b, glm::vec3(-1.5f, 0.0f, 2.5f));
  EXPECT_EQ(lines[4].a, glm::vec3(-3.0f, 0.0f, 3.0f)) << "the cyan cell square, half-side 1";
}

}  // namespace
}  // namespace orvane::utils
