/*
 * Checks that PNG files in a data folder load as Texture2D resources. The fixture points a new
 * world's Resources at a temporary folder; each test writes files there, with Png making real
 * pictures in memory, and loads them by path without extension or by folder.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <string>
#include <vector>

#include "../engine/data/TestFiles.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Texture2D.hpp"

namespace {

std::string Png(int w, int h, std::uint8_t red) {
  // Every byte starts at 255, so the picture is opaque and only red has to be set.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 255);
  for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
  std::string out;
  // The stb writer takes a plain function pointer, so the lambda captures nothing and reaches the
  // string through ctx. It appends because output may come in several pieces.
  auto sink = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
  return out;
}

class TextureFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::Of(world_).SetDataRoot(dir_.Root()); }
  engine::test::TempDataDir dir_;
  engine::World world_;
  // Declared after world_, which it refers to, so it is built later and destroyed first.
  engine::World::Scope scope_{world_};
};

TEST_F(TextureFiles, APngLoadsByPathAndByFolder) {
  dir_.Write("Resources/Pages/page_1.png", Png(4, 2, 10));
  dir_.Write("Resources/Pages/page_2.png", Png(3, 3, 20));
  dir_.Write("Resources/Pages/notes.txt", "not a picture");

  auto page = engine::Resources::Load<engine::Texture2D>("Pages/page_1");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width(), 4);
  EXPECT_EQ(page->Height(), 2);
  EXPECT_NEAR(page->GetPixel(0, 0).r, 10 / 255.0f, 1e-4);
  EXPECT_EQ(page->ResourcePath(), "Pages/page_1");

  const auto all = engine::Resources::LoadAll<engine::Texture2D>("Pages");
  // The text file is not counted, and page_1 comes first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].get(), page.get());  // the cached one
  EXPECT_EQ(all[1]->Width(), 3);
}

TEST_F(TextureFiles, AJsonTextureWinsOverAPictureOfTheSameName) {
  // The sizes differ so that the width tells which file was used: 4 for the picture, 1 for the
  // JSON.
  dir_.Write("Resources/Pages/p.png", Png(4, 2, 10));
  dir_.Write("Resources/Pages/p.json", R"({"width": 1, "height": 1, "pixels": "FF0000FF"})");
  EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Pages/p")->Width(), 1);
  EXPECT_EQ(engine::Resources::LoadAll<engine::Texture2D>("Pages").size(), 1u);
}

TEST_F(TextureFiles, ACorruptPictureLoadsNothingAndIsTriedAgain) {
  dir_.Write("Resources/Pages/broken.png", "\x89PNG not really");
  EXPECT_FALSE(engine::Resources::Load<engine::Texture2D>("Pages/broken"));
  // The failure is not remembered, so a later load reads the file afresh.
  EXPECT_FALSE(engine::Resources::Of(world_).IsCached("Pages/broken"));
  EXPECT_TRUE(engine::Resources::LoadAll<engine::Texture2D>("Pages").empty());
  // A data asset is never read from a picture.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Pages/broken"));
}

}  // namespace
