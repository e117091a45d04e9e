/*
 * Keeps the set of animals that have a real instance in step with where the local player stands.
 * Once a player is known, a routine repeats one pass: list the wanted animals from the culling
 * areas, deactivate the active ones not listed, activate the new ones. Instances come from
 * NPCInstancePool and go back to it, and two callbacks tell listeners such as
 * NPCInstanceController when to copy state. Difficulty and culling announcements refill the pool,
 * and a released pack gives up its instances without waiting for the next pass.
 */
#include "orvane/game/animals/NPCInstanceActivator.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/ActionContexts.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/NPCInstancePool.hpp"
#include "orvane/game/animals/NPCPoolPrewarmer.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/animals/NPCSpawnManager.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCInstanceActivator);
ENGINE_TYPE(NPCInstanceActivator);

void NPCInstanceActivator::OnCreate() {
  activeVNPCs_.reserve(kActiveAnimalsReserved);
  wanted_.reserve(kActiveAnimalsReserved);
  missing_.reserve(kActiveAnimalsReserved);
  GameDifficultyProvider* difficulty = GameDifficultyProvider::Instance();
  // A population known already is prewarmed now; waiting for its
  // announcement would wait for ever.
  if (difficulty->IsInitialized())
    Initialize();
  else
    initializedId_ = difficulty->Initialized.Add([this] { Initialize(); });
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  localPlayerId_ = caches->OnMyCacheAdded.Add(this, &NPCInstanceActivator::StartUpdating);
  ReadCullingRange();
  cullingId_ = SpawnAreaCulling::Instance()->DataChanged.Add(this, &NPCInstanceActivator::OnCullingChanged);
  packReleasedId_ =
      NPCSpawnManager::Instance()->OnPackReleased.Add(this, &NPCInstanceActivator::OnPackReleased);
}

// A local player registered before the activator existed starts it too; not
// before the first frame, so the state controller listens from the first
// activation on.
void NPCInstanceActivator::OnStart() {
  // A player announced between OnCreate and now has already started the routine; starting it again
  // would run two side by side.
  if (player_.Get()) return;
  if (common::CharacterCache* player = common::CharacterCaches::Instance()->GetPlayerCache())
    StartUpdating(player);
}

void NPCInstanceActivator::OnDestroy() {
  // At shutdown the other singletons may be gone first, so each is asked for only while it still
  // exists.
  if (GameDifficultyProvider::hasInstance())
    GameDifficultyProvider::Instance()->Initialized.Remove(initializedId_);
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(localPlayerId_);
  if (NPCSpawnManager::hasInstance()) NPCSpawnManager::Instance()->OnPackReleased.Remove(packReleasedId_);
  if (SpawnAreaCulling::hasInstance()) SpawnAreaCulling::Instance()->DataChanged.Remove(cullingId_);
}

void NPCInstanceActivator::ReadCullingRange() {
  const SpawnAreaCullingData* data = SpawnAreaCulling::Instance()->GetData();
  // Kept squared so that Collect can compare without a square root: a range of 30 is stored as
  // 900. Without data it is 0, and no squared distance is below 0, so overlapping areas then yield
  // nothing, while unculled areas still give all their members.
  cullingRangeSqr_ = data ? data->preset().range * data->preset().range : 0.0f;
}

void NPCInstanceActivator::OnCullingChanged() {
  ReadCullingRange();
  if (GameDifficultyProvider::Instance()->IsInitialized()) Initialize();
}

// Can run again after each culling change. Only the growth is reserved: with 40 instances the
// first time and 55 the next, the second run reserves 15 more.
void NPCInstanceActivator::Initialize() {
  NPCPoolPrewarmer::Prewarm();
  // Every instance may go back at once (a pack leaving view): the respawn
  // action's runs and contexts for them, made now rather than in play.
  const std::size_t instances = NPCInstancePool::Instance()->Count();
  if (instances <= respawnsReserved_ || respawnAction.empty()) return;
  common::ActionManager* actions = common::ActionManager::Instance();
  if (common::Action* action = actions->GetTemplate(respawnAction)) {
    actions->Reserve(action, instances - respawnsReserved_);
    GetWorld().Service<common::ActionContexts>().Reserve(instances - respawnsReserved_);
    // Recorded only after the reservation is made; if the action's template is not found, the next
    // call tries the whole amount again.
    respawnsReserved_ = instances;
  }
}

void NPCInstanceActivator::StartUpdating(common::CharacterCache* player) {
  player_ = player;
  // RefreshRate is read here, not on each pass, so a later change has no effect on a running
  // routine. It must be above zero; 5 gives 0.2 seconds.
  refreshPeriod_ = 1.0f / RefreshRate;
  StartRoutine(UpdateNpcs());
}

engine::Routine NPCInstanceActivator::UpdateNpcs() {
  for (;;) {
    RefreshActiveSet();
    co_await engine::WaitSeconds{refreshPeriod_};
  }
}

// Deactivation comes before activation so that an instance given back in this pass can serve a
// newcomer of the same type: three leaving and three arriving need no new ones.
void NPCInstanceActivator::RefreshActiveSet() {
  CollectVNPCsInRange();
  DeactivateMissing();
  ActivateAll();
}

bool NPCInstanceActivator::IsWanted(const VirtualNPC* npc) const {
  return std::any_of(wanted_.begin(), wanted_.end(), [npc](const auto& w) { return w.first == npc; });
}

void NPCInstanceActivator::Collect(NPCSpawnArea* area, const glm::vec3& player, bool inRangeOnly) {
  if (!area || !area->Pack()) return;
  for (const VirtualNPCPtr& member : area->Pack()->Members()) {
    if (inRangeOnly) {
      const glm::vec3 d = member->Position - player;
      // Strictly inside: with a range of 30, a member offset by (18, 0, 24) has 324 + 576 = 900
      // and is left out. The negated test also leaves out a position that is not a number.
      if (!(glm::dot(d, d) < cullingRangeSqr_)) continue;
    }
    // An area listed twice in a field would otherwise add its members twice.
    if (!IsWanted(member.get())) wanted_.emplace_back(member.get(), area);
  }
}

void NPCInstanceActivator::CollectVNPCsInRange() {
  wanted_.clear();
  common::CharacterCache* player = player_.Get();
  // With the player gone the list stays empty, so the same pass sends every active animal back.
  if (!player) return;
  const glm::vec3 p = player->GetTransform().Position();
  SpawnAreaCulling* culling = SpawnAreaCulling::Instance();
  NPCSpawnAreaList* areas = NPCSpawnAreaList::Instance();
  // Unculled areas go first and skip the distance test. An area found in both lists therefore
  // keeps all its members, since the second loop can add but not remove.
  for (std::int32_t id : culling->GetUnculled(p)) Collect(areas->GetSpawnArea(id), p, false);
  for (std::int32_t id : culling->GetOverlapping(p)) Collect(areas->GetSpawnArea(id), p, true);
}

void NPCInstanceActivator::DeactivateMissing() {
  missing_.clear();
  // Gathered into a second list because Deactivate erases from activeVNPCs_, which would upset a
  // loop over it. A callback may also deactivate an animal still waiting in missing_; its own turn
  // then finds nothing to do.
  for (VirtualNPC* npc : activeVNPCs_)
    if (!IsWanted(npc)) missing_.push_back(npc);
  for (VirtualNPC* npc : missing_) Deactivate(npc);
}

void NPCInstanceActivator::ActivateAll() {
  for (const auto& [npc, area] : wanted_)
    if (std::find(activeVNPCs_.begin(), activeVNPCs_.end(), npc) == activeVNPCs_.end()) Activate(npc, area);
}

void NPCInstanceActivator::Activate(VirtualNPC* npc, NPCSpawnArea* area) {
  engine::Object* instance = NPCInstancePool::Instance()->Acquire(npc->NpcType);
  // A type without data (only a pack from another participant can hold
  // one) gets no instance; it is tried again on the next pass.
  if (!instance) return;
  auto* cache = instance->GetComponent<common::CharacterCache>();
  if (!cache) {
    logging::Warn("animals", "The animal instance '{}' has no CharacterCache; it goes back to the pool.",
                  instance->Name());
    NPCInstancePool::Instance()->Release(instance);
    return;
  }
  if (auto* info = cache->GetCachedComponent<GralNPCInfo>()) info->SetSpawnArea(area);
  // Set before the callback, because NPCInstanceController reaches the instance through it to
  // apply health, position and damage dealers. Activation comes last, so a pooled instance wakes
  // with that state already in place.
  npc->Instance = cache;
  activeVNPCs_.push_back(npc);
  VNPCActivated.Invoke(npc);
  instance->SetActive(true);
}

void NPCInstanceActivator::Deactivate(VirtualNPC* npc) {
  auto it = std::find(activeVNPCs_.begin(), activeVNPCs_.end(), npc);
  if (it == activeVNPCs_.end()) return;
  // Erased before the callback: saving state there can release the pack and come back here for the
  // same animal, and that inner call then returns at once.
  activeVNPCs_.erase(it);
  VNPCDeactivated.Invoke(npc);
  // Read after the callback; if the instance no longer exists, there is nothing to run the action
  // on or to pool.
  common::CharacterCache* cache = npc->Instance.Get();
  npc->Instance = nullptr;
  if (!cache) return;
  engine::Object* object = &cache->GetObject();
  // The action runs while the object has not yet been switched off and moved by Release, with the
  // instance passed for both parameters.
  if (!respawnAction.empty()) {
    common::ActionManager* actions = common::ActionManager::Instance();
    if (common::Action* action = actions->GetTemplate(respawnAction)) {
      actions->ExecuteAction(action, common::ActionParamsFactory::CreateActionParams(object, object), true);
    }
  }
  NPCInstancePool::Instance()->Release(object);
}

void NPCInstanceActivator::OnPackReleased(VirtualNPCPack* pack) {
  if (!pack) {
    logging::Warn("animals", "Pack object is missing on {}", Name());
    return;
  }
  // activeVNPCs_ holds plain pointers, so the members leave it while the pack is still there.
  // Members without an instance pass through Deactivate unchanged.
  for (const VirtualNPCPtr& member : pack->Members()) Deactivate(member.get());
}

}  // namespace orvane::gralmok
