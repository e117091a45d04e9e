#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Color.hpp"

namespace engine {

struct ReadContext;

// A picture as 8-bit RGBA pixels, row 0 first: loaded by resource path or
// made from decoded pixels. Its file:
//   {"$type": "Texture2D", "width": 2, "height": 1, "pixels": "FF0000FF00FF00FF"}
// with "pixels" the hexadecimal RGBA of every pixel, row by row.
class Texture2D : public Asset {
 public:
  static constexpr const char* kStoredName = "Texture2D";
  static bool FillAsset(Texture2D& t, const nlohmann::json& in, ReadContext& ctx);

  Texture2D() = default;
  // Pixels that do not fill width × height give an empty picture.
  Texture2D(int width, int height, std::vector<std::uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Transparent black outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
