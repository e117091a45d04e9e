#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns the bytes of a picture file into 8-bit RGBA rows, top row first.
// False, with the reason in `error`, for a file it cannot read.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
using PictureDecoder = bool (*)(std::span<const std::uint8_t> bytes, DecodedPicture& out, std::string& error);

// Picture files (".png") are read by path only once a decoder for their
// extension is registered; the layer that holds the decoder registers it
// from a static initialiser, as component types register.
bool RegisterPictureDecoder(std::string_view extension, PictureDecoder decoder);
// Null when none is registered for the extension (with its dot, lower case).
PictureDecoder FindPictureDecoder(std::string_view extension);
// The extensions with a decoder, in the order they were registered.
const std::vector<std::string>& PictureExtensions();

}  // namespace engine
