#include "orvane/common/actions/ActionManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ActionManager);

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
  poolType = PoolType::MultiInstance;
  actionPool_ = PoolFactory::GetPool<Action>(poolType);
}

ActionRun ActionManager::ExecuteAction(Action* actionTemplate, const ActionParamsPtr& params, bool flag,
                                       const std::function<void(Action&)>& prepare) {
  if (!actionPool_) CreatePool();
  if (!actionTemplate || !params) return {};
  Action* instance = actionPool_->Get(actionTemplate);
  if (!instance) return {};
  const ActionRun run(*instance);
  instance->manager_ = this;
  instance->Initialize();
  if (prepare) prepare(*instance);
  instance->Execute(params, flag, false);
  return run;
}

void ActionManager::StopAction(const ActionRun& run) { StopInstance(run.Get()); }

void ActionManager::StopInstance(Action* instance) {
  if (!instance) return;
  instance->StopAndReset();
  if (instance->manager_.Get() == this) instance->manager_ = nullptr;
  if (!actionPool_) CreatePool();
  actionPool_->Return(instance);
}

Action* ActionManager::GetTemplate(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end() && it->second) return it->second.Get();
  auto loaded = engine::Resources::Load<engine::Template>(path);
  if (!loaded) return nullptr;
  if (!templateHolder_) {
    engine::Object* holder = engine::Object::Create("ActionTemplates");
    holder->SetActive(false);
    templateHolder_ = holder;
  }
  engine::Object* built = engine::Instantiate(*loaded, &templateHolder_->GetTransform());
  Action* action = built ? built->GetComponent<Action>() : nullptr;
  if (!action) {
    logging::Error("actions", "The template '{}' carries no Action.", path);
    if (built) engine::DestroyImmediate(built);
    return nullptr;
  }
  templates_.insert_or_assign(std::string(path), engine::Ref<Action>(action));
  return action;
}

}  // namespace orvane::common
