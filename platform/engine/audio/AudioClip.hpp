#pragma once
#include <memory>
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// A sound as a data asset: its name and length. No samples are kept on a
// headless machine; a clip "plays" by its length passing.
class AudioClip : public Asset {
 public:
  std::string name;
  float length = 0.0f;  // seconds
  int channels = 1;
  int frequency = 44100;

  static std::shared_ptr<AudioClip> Make(std::string name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
  }

  ENGINE_FIELDS(AudioClip, name, length, channels, frequency)
};

}  // namespace engine
