/*
 * Runs the decals wizard over a small project written into a temporary folder and checks what it
 * leaves on disk. The fixture's settings, templates, biome map and scene refer to each other by
 * name, so renaming one means changing its users too. One test loads the written scene into a
 * fresh world and counts the decals under the holder; the other covers runs that must report an
 * error.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Files.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/quality/QualityObjectHolder.hpp"
#include "orvane/tools/DecalsWizardRun.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"

namespace orvane::tools {
namespace {

// A meadow of 20 m with a 4 × 4 biome map, green everywhere but one pixel.
class DecalsWizardRunTest : public ::testing::Test {
 protected:
  DecalsWizardRunTest() {
    // The name ties layer 11, which the Ground object uses, to the wizard's targetLayers entry.
    dir_.Write("ProjectSettings.json", R"({"layers": [{"index": 11, "name": "Ground"}]})");
    dir_.WriteResource("Decals/Holder", R"({"$type": "Template", "name": "Holder",
        "components": [{"type": "QualityObjectHolder"}]})");
    dir_.WriteResource("Decals/Leaf", R"({"$type": "Template", "name": "Leaf",
        "components": [{"type": "QualityObjectSpawner", "fields": {"templatesPerQuality": ["Decals/LeafModel"]}}]})");
    // The test later finds the holder object by this decalsContainerName, although the holder's
    // template is named Holder.
    dir_.WriteResource("Decals/Meadow", R"({"$type": "DecalsContainer", "decalsContainerName": "Meadow",
        "decalsColor": [0, 1, 0, 1],
        "decals": [{"decalTemplate": "Decals/Leaf", "minDecals": 1, "maxDecals": 2}]})");
    dir_.WriteResource("Decals/Map", R"({"$type": "Texture2D", "width": 4, "height": 4,
        "pixels": "00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00000000"})");
    // The ground box is 1 high and centred at -0.5, so its top lies at height 0. It reaches from
    // -20 to 20 along x and z, so it extends past the meadow's edges.
    dir_.Write("Scenes/Meadow.json", R"({"settings": {}, "objects": [
        {"name": "Ground", "layer": 11, "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
        {"name": "Wizard", "components": [{"type": "WorldDecalsWizard", "fields": {
          "holderTemplate": "Decals/Holder", "biomeMap": "Decals/Map", "biomesMapping": ["Decals/Meadow"],
          "targetLayers": ["Ground"], "worldSize": 10, "samplingStep": 1, "decalTileSize": 0.5}}]}]})");
  }
  engine::test::TempDataDir dir_;
};

TEST_F(DecalsWizardRunTest, TheWrittenSceneLoadsBackWithItsHolderAndDecals) {
  DecalsWizardRun run{dir_.Root(), "Meadow", dir_.Root() / "Scenes" / "MeadowDressed.json"};
  const engine::FileStatus status = run.Run();
  ASSERT_TRUE(status.Ok()) << status.error;

  engine::World world;
  engine::World::Scope scope(world);
  engine::Resources::Current().SetDataRoot(dir_.Root());
  engine::ProjectSettings::Load(world);
  engine::Scenes::Current().Load("MeadowDressed");
  world.Step(0.0f);
  engine::Object* holder = engine::FindObject("Meadow");
  ASSERT_NE(holder, nullptr);
  auto* kept = holder->GetComponent<quality::QualityObjectHolder>();
  ASSERT_NE(kept, nullptr);
  // The map has 4 × 4 = 16 pixels and one is not green, which leaves 15. The same count in
  // spawnersList shows that each child was registered with the holder.
  EXPECT_EQ(holder->GetTransform().ChildCount(), 15u) << "one decal per green sample";
  ASSERT_EQ(kept->spawnersList.size(), 15u);
  EXPECT_NE(kept->spawnersList[0].Get(), nullptr) << "references into the holder's tree survive";
  EXPECT_NE(engine::FindObject("Wizard"), nullptr) << "the scene as authored is kept";
}

TEST_F(DecalsWizardRunTest, AFailedRunWritesNothing) {
  dir_.Write("Scenes/Bare.json", R"({"settings": {}, "objects": [
      {"name": "Wizard", "components": [{"type": "WorldDecalsWizard", "fields": {"worldSize": 10}}]}]})");
  const auto out = dir_.Root() / "Scenes" / "BareDressed.json";
  // The extra parentheses are needed: the macro would otherwise split its argument at the commas
  // inside the braces.
  EXPECT_FALSE((DecalsWizardRun{dir_.Root(), "Bare", out}.Run().Ok()));
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE((DecalsWizardRun{dir_.Root(), "../Meadow", out}.Run().Ok()));
  EXPECT_FALSE((DecalsWizardRun{dir_.Root(), "Missing", out}.Run().Ok()));
}

}  // namespace
}  // namespace orvane::tools
