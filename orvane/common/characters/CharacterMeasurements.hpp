#pragma once
#include <glm/vec3.hpp>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// A model's sizes in its own units, before scaling.
struct CharacterMeasurements {
  float Scale = 1.0f;
  glm::vec3 Center{0.0f};  // only its forward offset (z) is used
  float Radius = 0.0f;
  float Height = 0.0f;
  float YOffset = 0.0f;  // the body's height above the ground
  float BlobShadowAspectRatio = 0.0f;
  float BlobShadowProjectorOffset = 0.0f;

  ENGINE_FIELDS(CharacterMeasurements, Scale, Center, Radius, Height, YOffset, BlobShadowAspectRatio,
                BlobShadowProjectorOffset)
};

}  // namespace orvane::common
