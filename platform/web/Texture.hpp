#pragma once
// A decoded picture: 8-bit RGBA rows, top row first.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace web {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

struct PictureLimits {
  int maxSide = 4096;
  std::size_t maxPixels = 4096u * 4096u;
};

struct DecodeResult {
  Texture texture;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

// Decodes a PNG or JPEG held in memory. Anything else, a corrupt file, or a
// picture over the limits (checked from the header, before any pixel is
// decoded) gives an error and an empty texture.
DecodeResult DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits = {});

}  // namespace web
