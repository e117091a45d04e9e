#include <gtest/gtest.h>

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

}  // namespace
