#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/common/core/BuiltTemplates.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/PoolType.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// Runs actions: takes an instance of a template from its pool, initialises
// and executes it, and takes it back when it completes or is stopped.
class ActionManager : public SingletonBehaviour<ActionManager> {
 public:
  PoolType GetPoolType() const { return poolType; }
  // Replaces the pool.
  void SetPoolType(PoolType type);
  void CreatePool();
  // Uses a pool made elsewhere (until the pool kind is set again).
  void UsePool(std::shared_ptr<ObjectPool<Action>> pool) { actionPool_ = std::move(pool); }

  // The run started (keep it to stop it early; its Get() is the instance to
  // listen to), or an empty handle when the pool gives none. `prepare` runs
  // on the instance before it starts, so a caller can listen to what its
  // first target check finds at once. `flag` reaches every command's Execute;
  // no command of the framework reads it.
  ActionRun ExecuteAction(Action* actionTemplate, const ActionParamsPtr& params, bool flag = true,
                          const std::function<void(Action&)>& prepare = nullptr);
  // Stops the run and returns its instance to the pool. A run that is over
  // already (its instance maybe running someone else's run now) is left alone.
  void StopAction(const ActionRun& run);
  // Room in the pool for `more` runs of the template at once beyond what was
  // reserved so far, made now: whoever will run it (a skill) asks when it is
  // made, so that play builds no instance.
  void Reserve(Action* actionTemplate, std::size_t more);

  // The action template stored at a resource path, built once per world
  // under an inactive holder so that it never runs itself; null (logged)
  // when there is none or it carries no Action.
  Action* GetTemplate(std::string_view path);

  void OnCreate() override;
  void OnDestroy() override;

  PoolType poolType = PoolType::MultiInstance;

 private:
  friend class Action;
  void StopInstance(Action* instance);

  std::shared_ptr<ObjectPool<Action>> actionPool_;
  BuiltTemplates<Action> templates_{"ActionTemplates", "actions"};

  ENGINE_FIELDS(ActionManager, poolType)
};

}  // namespace orvane::common
