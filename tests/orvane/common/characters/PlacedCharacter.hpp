#pragma once
// A character of a shipped template named and placed as a scene places one,
// for tests that stand characters in a world sub-scene.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"

namespace orvane::testing {

// "Characters/<name>" named <name> at `at`; null when the template is missing.
inline engine::Object* PlaceCharacter(const std::string& name, const glm::vec3& at) {
  engine::Object* o = engine::InstantiateTemplate("Characters/" + name);
  if (!o) return nullptr;
  o->SetName(name);
  o->GetTransform().SetPosition(at);
  return o;
}

}  // namespace orvane::testing
