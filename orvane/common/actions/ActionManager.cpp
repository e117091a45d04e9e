/*
 * Runs pooled actions from start to return. ExecuteAction marks the instance with this manager,
 * and Action::ActionCompleted uses that mark to hand it back through StopInstance when its time is
 * up. StopAction ends a run early by the same path.
 */
#include "orvane/common/actions/ActionManager.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ActionManager);
ENGINE_TYPE(ActionManager);

void ActionManager::OnCreate() {
  EnsureActionComponents();
  CreatePool();
}

void ActionManager::OnDestroy() {
  PoolFactory::ReleasePool(actionPool_);
  actionPool_.reset();
}

void ActionManager::SetPoolType(PoolType type) {
  poolType = type;
  CreatePool();
}

void ActionManager::CreatePool() {
  actionPool_ = PoolFactory::GetPool<Action>(poolType);
  if (actionPool_) return;
  // A number from data that names no pool kind.
  logging::Error("actions", "ActionManager: unknown pool type {}; using MultiInstance.",
                 static_cast<int>(poolType));
  // Stores the fallback in the field too, so GetPoolType reports the kind really in use.
  poolType = PoolType::MultiInstance;
  actionPool_ = PoolFactory::GetPool<Action>(poolType);
}

ActionRun ActionManager::ExecuteAction(Action* actionTemplate, const ActionParamsPtr& params, bool flag,
                                       const std::function<void(Action&)>& prepare) {
  if (!actionPool_) CreatePool();
  // Checked before the pool is asked, so a refused call leaves no instance to give back.
  if (!actionTemplate || !params) return {};
  Action* instance = actionPool_->Get(actionTemplate);
  if (!instance) return {};
  const ActionRun run(*instance);
  instance->manager_ = this;
  instance->Initialize();
  if (prepare) prepare(*instance);
  // The last false keeps the object alive on completion; true would make the action destroy itself
  // after it had already gone back to the pool.
  instance->Execute(params, flag, false);
  return run;
}

void ActionManager::StopAction(const ActionRun& run) { StopInstance(run.Get()); }

void ActionManager::StopInstance(Action* instance) {
  if (!instance) return;
  // Resets before the return, so the instance does not hold its context while it waits in the
  // pool.
  instance->StopAndReset();
  // A mark set by another manager is left in place.
  if (instance->manager_.Get() == this) instance->manager_ = nullptr;
  if (!actionPool_) CreatePool();
  actionPool_->Return(instance);
}

void ActionManager::Reserve(Action* actionTemplate, std::size_t more) {
  if (!actionPool_) CreatePool();
  if (actionPool_) actionPool_->Reserve(actionTemplate, more);
}

Action* ActionManager::GetTemplate(std::string_view path) { return templates_.Get(path); }

}  // namespace orvane::common
