/*
 * Extends the shared character sizing to the parts an animal adds: its trigger collider, attack
 * range, mover and navigation agent. The collider step runs the base sizing first and then derives
 * the rest from the same radius and height; the slope step sets the agent before handing on to the
 * base.
 */
#include "orvane/game/animals/NPCSizeController.hpp"

#include "engine/nav/NavMeshAgent.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSizeController);
ENGINE_TYPE(NPCSizeController);

void NPCSizeController::ApplyCollider(float radius, float height, const glm::vec3& center, float scale) {
  CharacterSizeController::ApplyCollider(radius, height, center, scale);
  if (engine::CapsuleCollider* trigger = triggerCollider.Get()) {
    trigger->SetCenter(glm::vec3(0.0f, height * 0.5f, 0.0f));
    // Adds one radius at each end of the height: radius 0.5 and height 2 give 3.
    trigger->SetHeight(2.0f * radius + height);
    // Dividing by the scale keeps the margin at 0.3 once the object's scale applies: at scale 2,
    // (0.5 + 0.15) * 2 is 1.0 + 0.3.
    trigger->SetRadius(radius + 0.3f / scale);
  }
  if (auto* skills = GetComponent<GralSkillController>()) skills->SetAttackRangeFromBody(radius, scale);
  // The mover keeps the collider's radius for its stopping distance.
  if (auto* mover = GetComponent<common::NavMeshAgentController>(); mover && mover->Enabled())
    mover->UpdateColliderRadius();
}

void NPCSizeController::ApplySlopeProbes(float radius, float rawHeight, float height, float scale,
                                         float yOffset) {
  if (common::CharacterCache* cache = Cache())
    if (auto* agent = cache->GetCachedComponent<engine::NavMeshAgent>()) {
      agent->radius = radius * 0.8f;
      // Height and offset together make up the full height: with height 2, scale 1.5 and offset
      // 0.2 the agent is 1.7 high and raised by 0.3.
      agent->height = height - scale * yOffset;
      agent->baseOffset = scale * yOffset;
    }
  CharacterSizeController::ApplySlopeProbes(radius, rawHeight, height, scale, yOffset);
}

}  // namespace orvane::gralmok
