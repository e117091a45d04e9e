#include <gtest/gtest.h>

#include "../engine/data/TestFiles.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Texture2D.hpp"
#include "web/Texture.hpp"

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

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Encode(int w, int h, bool jpeg) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = 200;
    pixels[i + 1] = 10;
    pixels[i + 2] = 30;
    pixels[i + 3] = 255;
  }
  std::vector<std::uint8_t> out;
  auto sink = [](void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
    v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  if (jpeg)
    stbi_write_jpg_to_func(sink, &out, w, h, 4, pixels.data(), 90);
  else
    stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
  return out;
}

TEST(DecodePicture, DecodesPngAndJpegToRgba) {
  for (bool jpeg : {false, true}) {
    const auto file = Encode(8, 4, jpeg);
    const web::DecodeResult r = web::DecodePicture(file);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.texture.width, 8);
    EXPECT_EQ(r.texture.height, 4);
    ASSERT_EQ(r.texture.rgba.size(), 8u * 4u * 4u);
    EXPECT_NEAR(r.texture.rgba[0], 200, jpeg ? 8 : 0);
    EXPECT_EQ(r.texture.rgba[3], 255);
  }
}

TEST(DecodePicture, PictureOverTheLimitIsRefusedFromItsHeader) {
  const auto file = Encode(64, 16, false);
  web::PictureLimits limits;
  limits.maxSide = 32;
  EXPECT_NE(web::DecodePicture(file, limits).error.find("size limit"), std::string::npos);
  limits.maxSide = 4096;
  limits.maxPixels = 1000;  // 64 x 16 = 1024
  EXPECT_NE(web::DecodePicture(file, limits).error.find("size limit"), std::string::npos);

  // A header claiming a huge picture is refused before any pixel is decoded.
  auto forged = Encode(2, 2, false);
  const std::uint8_t huge[4] = {0x00, 0x01, 0x00, 0x00};  // 65536, big-endian IHDR width
  std::memcpy(forged.data() + 16, huge, 4);
  std::memcpy(forged.data() + 20, huge, 4);
  const web::DecodeResult r = web::DecodePicture(forged);
  EXPECT_FALSE(r.Ok());
  EXPECT_TRUE(r.texture.rgba.empty());
}

TEST(DecodePicture, CorruptOrOtherFilesGiveAnError) {
  auto truncated = Encode(16, 16, false);
  truncated.resize(truncated.size() / 2);
  auto garbled = Encode(16, 16, true);
  for (std::size_t i = garbled.size() / 3; i < garbled.size(); ++i) garbled[i] = 0x00;
  const std::string gif = "GIF89a\x01\x00\x01\x00";
  const std::vector<std::uint8_t> notPicture(gif.begin(), gif.end());
  const std::vector<std::uint8_t>* cases[] = {&truncated, &notPicture};
  for (const std::vector<std::uint8_t>* bytes : cases) {
    const web::DecodeResult r = web::DecodePicture(*bytes);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.texture.rgba.empty());
  }
  // A JPEG with zeroed scan data may still decode to something; it must not crash.
  (void)web::DecodePicture(garbled);
  EXPECT_FALSE(web::DecodePicture({}).Ok());
}

// A file of the picture decoder's fuzz folder.
std::vector<std::uint8_t> FuzzFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(ORV_DATA_DIR).parent_path() / "fuzz/picture" / name,
                   std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files whose chunks or tables claim more than they hold: a data chunk of
// 1 GiB in a 46-byte file, Huffman counts summing past 256 in an 11-byte
// JPEG, an empty data chunk. Each is refused without asking for the memory
// it claims or writing past a table (the fuzz target's replay runs them
// under the sanitizers with an allocation limit).
TEST(DecodePicture, ChunksAndTablesThatClaimTooMuchAreRefused) {
  for (const char* name : {"png-idat-claims-1gib", "jpeg-huffman-counts-past-256"}) {
    const std::vector<std::uint8_t> file = FuzzFile(std::string("reproducers/") + name);
    ASSERT_FALSE(file.empty()) << name;
    const web::DecodeResult r = web::DecodePicture(file);
    EXPECT_NE(r.error.find("corrupt picture"), std::string::npos) << name << ": " << r.error;
    EXPECT_TRUE(r.texture.rgba.empty());
  }
  // An empty data chunk before the real one is only a chunk with nothing in it.
  const web::DecodeResult empty = web::DecodePicture(FuzzFile("reproducers/png-empty-idat"));
  ASSERT_TRUE(empty.Ok()) << empty.error;
  EXPECT_EQ(empty.texture.rgba, (std::vector<std::uint8_t>{200, 10, 30, 255}));
}

// Every PNG layout comes out as 8-bit RGBA: grey spread to three channels,
// a palette with transparency expanded, 16-bit interlaced rows narrowed and
// put in place.
TEST(DecodePicture, EveryPngLayoutBecomesRgba) {
  struct Case {
    const char* file;
    int width, height;
    std::vector<std::uint8_t> firstPixels;
  };
  const Case cases[] = {
      {"corpus/grey-2x1.png", 2, 1, {0x10, 0x10, 0x10, 255, 0xF0, 0xF0, 0xF0, 255}},
      {"corpus/palette-2x1.png", 2, 1, {255, 0, 0, 0x80, 0, 255, 0, 255}},
      {"corpus/rgb16-interlaced-3x3.png", 3, 3, {0, 0, 0x34, 255, 80, 0, 0x34, 255}},
  };
  for (const Case& c : cases) {
    const web::DecodeResult r = web::DecodePicture(FuzzFile(c.file));
    ASSERT_TRUE(r.Ok()) << c.file << ": " << r.error;
    EXPECT_EQ(r.texture.width, c.width) << c.file;
    EXPECT_EQ(r.texture.height, c.height) << c.file;
    ASSERT_EQ(r.texture.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4)) << c.file;
    EXPECT_EQ(std::vector<std::uint8_t>(r.texture.rgba.begin(), r.texture.rgba.begin() + 8), c.firstPixels)
        << c.file;
  }
  // The last interlaced pixel, (2, 2), comes from the last pass that holds it.
  const web::DecodeResult interlaced = web::DecodePicture(FuzzFile("corpus/rgb16-interlaced-3x3.png"));
  ASSERT_TRUE(interlaced.Ok());
  EXPECT_EQ(std::vector<std::uint8_t>(interlaced.texture.rgba.end() - 4, interlaced.texture.rgba.end()),
            (std::vector<std::uint8_t>{160, 160, 0x34, 255}));
}

// A PNG file's bytes, as the content ships pictures.
std::string Png(int w, int h) {
  const std::vector<std::uint8_t> bytes = Encode(w, h, false);
  return std::string(bytes.begin(), bytes.end());
}

class TextureFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::Of(world_).SetDataRoot(dir_.Root()); }
  engine::test::TempDataDir dir_;
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(TextureFiles, APngLoadsByPathAndByFolder) {
  dir_.Write("Resources/Pages/page_1.png", Png(4, 2));
  dir_.Write("Resources/Pages/page_2.png", Png(3, 3));
  dir_.Write("Resources/Pages/notes.txt", "not a picture");

  auto page = engine::Resources::Load<engine::Texture2D>("Pages/page_1");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width(), 4);
  EXPECT_EQ(page->Height(), 2);
  EXPECT_NEAR(page->GetPixel(0, 0).r, 200 / 255.0f, 1e-4);
  EXPECT_EQ(page->ResourcePath(), "Pages/page_1");

  const auto all = engine::Resources::LoadAll<engine::Texture2D>("Pages");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].get(), page.get());  // the cached one
  EXPECT_EQ(all[1]->Width(), 3);
}

TEST_F(TextureFiles, AJsonTextureWinsOverAPictureOfTheSameName) {
  dir_.Write("Resources/Pages/p.png", Png(4, 2));
  dir_.Write("Resources/Pages/p.json", R"({"width": 1, "height": 1, "pixels": "FF0000FF"})");
  EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Pages/p")->Width(), 1);
  EXPECT_EQ(engine::Resources::LoadAll<engine::Texture2D>("Pages").size(), 1u);
}

TEST_F(TextureFiles, ACorruptPictureLoadsNothingAndIsTriedAgain) {
  dir_.Write("Resources/Pages/broken.png", "\x89PNG not really");
  EXPECT_FALSE(engine::Resources::Load<engine::Texture2D>("Pages/broken"));
  EXPECT_FALSE(engine::Resources::Of(world_).IsCached("Pages/broken"));
  EXPECT_TRUE(engine::Resources::LoadAll<engine::Texture2D>("Pages").empty());
  // A data asset is never read from a picture.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Pages/broken"));
}

}  // namespace
