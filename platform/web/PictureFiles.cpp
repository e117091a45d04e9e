// Lets textures be loaded by resource path from the PNG and JPEG files
// content ships, through this layer's decoder.
#include "engine/data/PictureDecoders.hpp"
#include "web/Texture.hpp"

namespace web {
namespace {

bool DecodePictureFile(std::span<const std::uint8_t> bytes, engine::DecodedPicture& out, std::string& error) {
  DecodeResult r = DecodePicture(bytes);
  if (!r.Ok()) {
    error = std::move(r.error);
    return false;
  }
  out.width = r.texture.width;
  out.height = r.texture.height;
  out.rgba = std::move(r.texture.rgba);
  return true;
}

[[maybe_unused]] const bool kRegistered = engine::RegisterPictureDecoder(".png", &DecodePictureFile) &&
                                          engine::RegisterPictureDecoder(".jpg", &DecodePictureFile) &&
                                          engine::RegisterPictureDecoder(".jpeg", &DecodePictureFile);

}  // namespace
}  // namespace web
