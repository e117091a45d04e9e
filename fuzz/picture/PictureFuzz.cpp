// Downloaded pictures (advert artwork from a document's address): a file
// decodes to a texture of exactly its size within the limits, or gives an
// error; it never reads or writes out of bounds, nor asks for memory its
// size limits do not allow.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "web/Texture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  web::PictureLimits limits;
  limits.maxSide = 1024;
  limits.maxPixels = 512u * 512u;
  const web::DecodeResult r = web::DecodePicture(std::span(data, size), limits);
  if (r.Ok()) {
    const web::Texture& t = r.texture;
    if (t.width <= 0 || t.height <= 0 || t.width > limits.maxSide || t.height > limits.maxSide) std::abort();
    if (static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) > limits.maxPixels)
      std::abort();
    if (t.rgba.size() != static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4)
      std::abort();
  } else if (!r.texture.rgba.empty()) {
    std::abort();
  }
  return 0;
}
