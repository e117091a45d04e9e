/*
 * Checks a sphere placed relative to the caster and, once it touches another object, stops both
 * the linked velocity command and its own checking. OnExecute has to settle the caster and the
 * attach point before handing over to the base command, because the later checks read them from
 * the two stored references. Resetting clears both, so nothing carries over into the next
 * execution.
 */
#include "orvane/game/fighting/StopOnTargetHitCommand.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/core/TypeNames.hpp"
#include "orvane/common/core/VectorPool.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(StopOnTargetHitCommand);
ENGINE_TYPE(StopOnTargetHitCommand);

float StopOnTargetHitCommand::Duration() const {
  const SetVelocityCommand* velocity = velocityCommand.Get();
  // The checking lasts as long as the push it guards; with no velocity command the duration is 0.
  return velocity ? velocity->Duration() : 0.0f;
}

void StopOnTargetHitCommand::OnExecute(const common::ActionParamsPtr& params) {
  common::CharacterCache* source = params->SourceCache();
  source_ = source;
  if (!source) {
    logging::Error("actions", "No Source is setup for {}", common::FullTypeName(typeid(*this)));
    return;
  }
  origin_ = GetOrigin(*params, *source);
  // Without an attach point there is nothing to check from.
  if (!origin_.Get()) return;
  TargetCommand::OnExecute(params);
}

void StopOnTargetHitCommand::OnStopAndReset() {
  origin_ = nullptr;
  source_ = nullptr;
  TargetCommand::OnStopAndReset();
}

engine::Transform* StopOnTargetHitCommand::GetOrigin(const common::ActionParams& params,
                                                     common::CharacterCache& source) const {
  // Without a chosen handle the sphere hangs on the caster's own transform; a chosen handle that
  // cannot be found gives null, and OnExecute then gives up.
  if (handle == common::HandleType::None) return &source.GetTransform();
  common::CharacterCache* cache = params.SourceCache();
  auto* handles = cache ? cache->GetCachedComponent<common::HandleController>() : nullptr;
  return handles ? handles->GetHandle(handle) : nullptr;
}

glm::vec3 StopOnTargetHitCommand::GetLocalOffset(const engine::Transform& t, const glm::vec3& offset) {
  // Turns the offset with the attach point: (1, 0, 2) lands one unit to its right and two ahead,
  // whichever way it faces.
  return t.Forward() * offset.z + t.Up() * offset.y + t.Right() * offset.x;
}

glm::vec3 StopOnTargetHitCommand::Centre() const {
  const engine::Transform* origin = origin_.Get();
  return origin ? origin->Position() + GetLocalOffset(*origin, hitCheckOffset) : glm::vec3(0.0f);
}

void StopOnTargetHitCommand::FindTargets() {
  const engine::Transform* origin = origin_.Get();
  common::CharacterCache* source = source_.Get();
  if (!origin || !source) return;
  // Each search holds a buffer of its own: a report may start a search.
  common::VectorPool<engine::Collider*>::Lent hits;
  engine::Physics::Current().OverlapSphere(Centre(), sphereRadius, hits.Items(), layerMask);
  bool hit = false;
  for (engine::Collider* c : hits.Items()) {
    engine::Object* object = &c->GetObject();
    if (object == &source->GetObject()) continue;
    ReportTarget(object, false);
    // The loop goes on after the first hit, so everything touched in this pass is reported before
    // the push ends.
    hit = true;
  }
  // Runs for a pass without hits too, which then leaves the push and the checking going.
  FinishCheck();
  if (!hit) return;
  if (SetVelocityCommand* velocity = velocityCommand.Get()) velocity->StopAddingVelocity();
  StopCheck();
}

}  // namespace orvane::gralmok
