/*
 * Holds a picture in memory and converts between its bytes, the hexadecimal text of its file and
 * float colors. The constructor and FillAsset accept only pixel data that exactly fills the size,
 * and GetPixel and SetPixel rely on that when they index after a bounds check alone.
 */
#include "engine/data/Texture2D.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.hpp"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamps before scaling, so 1.7 gives 255, and rounds to the nearest step, so 0.5 (127.5) gives
// 128. A byte read by GetPixel and written back keeps its value.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba) {
  // The sides are checked first, and the product is taken in size_t. On a mismatch the members
  // keep their defaults, a picture of 0 by 0.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return;
  width_ = width;
  height_ = height;
  rgba_ = std::move(rgba);
}

bool Texture2D::FillAsset(Texture2D& t, const nlohmann::json& in, ReadContext& ctx) {
  if (!in.is_object()) return false;
  const auto width = in.find("width");
  const auto height = in.find("height");
  const auto pixels = in.find("pixels");
  // The kinds are settled before any value is taken: get_ref throws on a kind other than string,
  // and a width such as 2.5 is refused rather than cut to 2.
  if (width == in.end() || height == in.end() || pixels == in.end() || !width->is_number_integer() ||
      !height->is_number_integer() || !pixels->is_string()) {
    ctx.Problem("a texture needs whole \"width\" and \"height\" and a \"pixels\" text");
    return false;
  }
  const long long w = width->get<long long>();
  const long long h = height->get<long long>();
  const std::string& hex = pixels->get_ref<const std::string&>();
  // Each pixel takes 8 digits, so 2 by 1 needs 16. The side limits come first in the condition,
  // which keeps w * h * 8 far from overflow.
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || hex.size() != static_cast<std::size_t>(w * h * 8)) {
    ctx.Problem("the texture's pixels do not fill its width and height");
    return false;
  }
  // Decoded into a local, so a bad digit midway leaves the texture as it was.
  std::vector<std::uint8_t> rgba(hex.size() / 2);
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      ctx.Problem("the texture's pixels are not hexadecimal");
      return false;
    }
    // The first digit is the high half: "A0" is 10 * 16 + 0 = 160.
    rgba[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  t.width_ = static_cast<int>(w);
  t.height_ = static_cast<int>(h);
  t.rgba_ = std::move(rgba);
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0.0f, 0.0f, 0.0f, 0.0f};
  // Four bytes per pixel, row by row: in a picture 2 wide, pixel (1, 1) starts at (1 * 2 + 1) * 4
  // = 12.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return Color{rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  rgba_[i] = ToByte(c.r);
  rgba_[i + 1] = ToByte(c.g);
  rgba_[i + 2] = ToByte(c.b);
  rgba_[i + 3] = ToByte(c.a);
}

}  // namespace engine
