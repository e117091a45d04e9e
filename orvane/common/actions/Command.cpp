/*
 * Runs the life cycle that commands share: one initialisation, then executions, each undone by a
 * direct StopAndReset or by one scheduled for when Duration() is over. The isReset_ flag links
 * them: an execution clears it and the first reset sets it, so further resets do not undo again.
 */
#include "orvane/common/actions/Command.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/HandleData.hpp"

namespace orvane::common {

ENGINE_COMPONENT(Command);
ENGINE_TYPE(Command);
ENGINE_METHOD(Command, StopAndReset);

void Command::Initialize() {
  if (isInitialized_) return;
  OnInitialize();
  isInitialized_ = true;
  isReset_ = true;
}

void Command::Execute(const ActionParamsPtr& params, bool /*flag*/) {
  if (!params) return;
  if (onlyIfTargetIsMine) {
    CharacterCache* target = params->TargetCache();
    if (!target || !target->IsMine()) return;
  }
  OnExecute(params);
  // Cleared even when the hook returned early, so OnStopAndReset has to cope with an execution
  // that did nothing.
  isReset_ = false;
  if (!resetUponDurationExpired) return;
  // Looked up once per instance: a pooled command runs many times, and the
  // search by name reaches the process-wide method registry.
  if (!stopAndReset_) stopAndReset_ = engine::ComponentType::FindMethodFor(*this, "StopAndReset");
  if (stopAndReset_) Invoke(*stopAndReset_, Duration());
}

void Command::StopAndReset() {
  // Comes before the early return, so that no timer left from this run can cut a later one short.
  CancelInvoke("StopAndReset");
  if (isReset_) return;
  // Set ahead of the hook, so a StopAndReset made from inside it returns at once.
  isReset_ = true;
  OnStopAndReset();
}

engine::Transform* Command::GetHandle(HandleType type, const ActionParams* params) {
  engine::Transform* own = mTransform ? mTransform : &GetTransform();
  if (!params || type == HandleType::None) return own;
  // CastObjectCommand puts this entry into the context when it executes, so it has to run before a
  // command that asks for it.
  if (type == HandleType::CastObject) return params->GetTransform(HandleData::CAST_OBJECT);
  HandleController* handles = nullptr;
  if (CharacterCache* target = params->TargetCache())
    handles = target->GetCachedComponent<HandleController>();
  else if (engine::Object* target = params->GetTarget())
    handles = target->GetComponent<HandleController>();
  if (!handles) {
    logging::Warn("actions", "Missing Target in GetHandle method call.");
    return own;
  }
  return handles->GetHandle(type);
}

}  // namespace orvane::common
