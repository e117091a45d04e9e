#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// The glow around bright parts of a camera's image, as its own component on
// the camera's object: a camera without one draws no bloom, and switching the
// component off turns the glow off.
class BloomEffect : public Component {
 public:
  float intensity = 1.0f;
  float threshold = 1.0f;

  ENGINE_FIELDS(BloomEffect, intensity, threshold)
};

}  // namespace engine
