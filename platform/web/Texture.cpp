#include "web/Texture.hpp"

#include <cstring>
#include <limits>

// The one translation unit with the decoder's implementation, kept private
// to it and restricted to the two formats pictures are shipped in.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 65536
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace web {

DecodeResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
  DecodeResult r;
  if (bytes.empty()) {
    r.error = "empty picture";
    return r;
  }
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    r.error = "picture file too large";
    return r;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
    r.error = "not a PNG or JPEG picture";
    return r;
  }
  if (w <= 0 || h <= 0) {
    r.error = "picture has no pixels";
    return r;
  }
  if (w > limits.maxSide || h > limits.maxSide ||
      static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > limits.maxPixels) {
    r.error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the size limit";
    return r;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
  if (!pixels) {
    r.error = std::string("corrupt picture: ") + stbi_failure_reason();
    return r;
  }
  r.texture.width = w;
  r.texture.height = h;
  r.texture.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return r;
}

}  // namespace web
