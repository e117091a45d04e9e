/*
 * Checks that a material can name its texture by a resource path or hold one built in memory, and
 * that both are read through GetTextureAsset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Texture2D.hpp"
#include "engine/render/Material.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"

namespace {

TEST(MaterialTexture, AMaterialHoldsATextureByPathOrOneMadeFromPixels) {
  engine::test::TempDataDir dir;
  dir.WriteResource("Textures/Grass",
                    R"({"$type": "Texture2D", "width": 1, "height": 1, "pixels": "00FF00FF"})");
  engine::World world;
  engine::World::Scope scope(world);
  // The root has to point at the temporary folder before the path is looked up, or the written
  // texture would not be found.
  engine::Resources::Current().SetDataRoot(dir.Root());
  engine::Material ground("Standard");
  ground.SetTexture("_MainTex", "Textures/Grass");
  EXPECT_EQ(ground.GetTexture("_MainTex"), "Textures/Grass");
  ASSERT_NE(ground.GetTextureAsset("_MainTex"), nullptr);
  EXPECT_EQ(ground.GetTextureAsset("_MainTex")->GetPixel(0, 0), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));

  auto decoded = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
  engine::Material advert("Unlit");
  advert.SetTexture("_MainTex", decoded);
  // Comparing addresses shows that the material hands out the very texture it was given, not a
  // copy of its pixels.
  EXPECT_EQ(advert.GetTextureAsset("_MainTex"), decoded.get());
  engine::Material copy("Unlit");
  copy.CopyPropertiesFrom(advert);
  EXPECT_EQ(copy.GetTextureAsset("_MainTex"), decoded.get()) << "copies share the picture";
  // A property that was never set gives null.
  EXPECT_EQ(advert.GetTextureAsset("_Missing"), nullptr);
}

}  // namespace
