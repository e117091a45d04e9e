#pragma once
#include "engine/core/Ref.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "orvane/game/fighting/GralCharacterSizeController.hpp"

namespace orvane::gralmok {

// An animal's sizes: the game's (a collider tall enough, the overhead
// anchor), and also its navigation agent and its trigger collider.
class NPCSizeController : public GralCharacterSizeController {
 public:
  engine::Ref<engine::CapsuleCollider> triggerCollider;

 protected:
  void ApplyCollider(float radius, float height, const glm::vec3& center, float scale) override;
  void ApplySlopeProbes(float radius, float rawHeight, float height, float scale, float yOffset) override;

 private:
  ENGINE_FIELDS_WITH_BASE(NPCSizeController, common::CharacterSizeController, triggerCollider)
};

}  // namespace orvane::gralmok
