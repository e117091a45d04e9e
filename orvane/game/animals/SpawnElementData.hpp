#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

// An element to put down several times, as authoring data: its template, how
// many, a colour to mark it by and where each copy stands. The game itself
// reads none of it.
struct SpawnElementData {
  // The element's template ("template" itself is taken by the language).
  engine::AssetRef<engine::Template> templateRef;
  int count = 0;
  engine::Color color;
  std::vector<glm::vec3> positions;
  std::vector<glm::quat> rotations;

  ENGINE_FIELDS(SpawnElementData, templateRef, count, color, positions, rotations)
};

}  // namespace orvane::gralmok
