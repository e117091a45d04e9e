/*
 * Maps picture file extensions to decoder functions through two parallel vectors, where the same
 * index joins an extension to its decoder. Lookups compare text exactly, so case matters.
 */
#include "engine/data/PictureDecoders.hpp"

#include <utility>

namespace engine {
namespace {
struct Registry {
  std::vector<std::string> extensions;
  std::vector<PictureDecoder> decoders;
};
// Filled from static initialisers before main, read-only afterwards.
Registry& TheRegistry() {
  // Built on the first call, so registrations from static initialisers work in whatever order
  // those run.
  static Registry registry;
  return registry;
}
}  // namespace

bool RegisterPictureDecoder(std::string_view extension, PictureDecoder decoder) {
  Registry& r = TheRegistry();
  for (std::size_t i = 0; i < r.extensions.size(); ++i) {
    if (r.extensions[i] == extension) {
      // A repeated extension replaces the earlier decoder and adds no second entry to
      // PictureExtensions.
      r.decoders[i] = decoder;
      return true;
    }
  }
  r.extensions.emplace_back(extension);
  r.decoders.push_back(decoder);
  return true;
}

PictureDecoder FindPictureDecoder(std::string_view extension) {
  const Registry& r = TheRegistry();
  for (std::size_t i = 0; i < r.extensions.size(); ++i)
    if (r.extensions[i] == extension) return r.decoders[i];
  return nullptr;
}

const std::vector<std::string>& PictureExtensions() { return TheRegistry().extensions; }

}  // namespace engine
