#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Renderer.hpp"

namespace orvane::common {

// On a model template's root: its torso and head points and the renderers
// of its detail levels, the most detailed first.
class CharacterModelInfo : public engine::Component {
 public:
  engine::Ref<engine::Transform> torso;
  engine::Ref<engine::Transform> head;
  std::vector<engine::Ref<engine::Renderer>> lodRenderers;

  ENGINE_FIELDS(CharacterModelInfo, torso, head, lodRenderers)
};

}  // namespace orvane::common
