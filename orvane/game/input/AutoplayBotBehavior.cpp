/*
 * Hands the assigned tree asset to the tree runner when the component starts, or logs which of the
 * two is absent and leaves the bot idle.
 */
#include "orvane/game/input/AutoplayBotBehavior.hpp"

#include "bt/TaskRegistry.hpp"
#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/input/BotTasks.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AutoplayBotBehavior);
ENGINE_TYPE(AutoplayBotBehavior);

void AutoplayBotBehavior::OnStart() {
  bt::BehaviorTreeComponent* runner = tree.Get();
  std::shared_ptr<const bt::TreeAsset> asset = behavior.Shared();
  // With both absent the message names the tree runner, which is tested first.
  if (!runner || !asset) {
    logging::Error("progression", "AutoplayBotBehavior: no {} for the bot; it stands still",
                   runner ? "behaviour tree" : "tree runner");
    return;
  }
  RegisterBotTasks(bt::TaskRegistry::Get());
  runner->SetExternalBehavior(std::move(asset));
}

}  // namespace orvane::gralmok
