/*
 * Behaviour-tree tasks that move, turn and teleport animals, use their skills and test distances.
 * As a rule a task finds its owner's components in OnAwake, resets what belongs to one run in
 * OnStart and answers with a status in OnUpdate, while Describe exposes its tunable fields to the
 * tree. Distances are kept squared and compared with squared radii. Several tests measure only
 * when a refresh timer runs out and answer from the stored result in between. RegisterAnimalTasks
 * makes the tasks known by name.
 */
#include "orvane/game/animals/AnimalTasks.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "bt/TaskFields.hpp"
#include "bt/TaskRegistry.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/Navigation.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/CharacterWithinDistance.hpp"
#include "orvane/game/animals/GralNPCInfo.hpp"
#include "orvane/game/animals/ITeamPortals.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

namespace {
constexpr const char* kTag = "animals";

// Gives null for a task without an owner as well as for a missing component, so callers need just
// one check.
template <class T>
T* OnOwner(const bt::Task& task) {
  return task.Owner() ? task.Owner()->GetComponent<T>() : nullptr;
}
float FrameTime() { return engine::World::Get().GetTime().deltaTime; }
// Unscaled time goes on at its normal pace when the game is slowed or its time scale is 0, and so
// do the refresh timers fed by it.
float RealFrameTime() { return engine::World::Get().GetTime().unscaledDeltaTime; }
float Random01() { return engine::World::Get().GetRandom().Value(); }
// Skips the square root, so the result has to be compared with a squared radius: an offset of (3,
// 0, 4) gives 25, which matches a radius of 5.
float SqrDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}
// A character without a HealthController counts as alive.
bool IsAlive(common::CharacterCache& c) {
  auto* health = c.GetCachedComponent<common::HealthController>();
  return !health || health->IsAlive();
}
// The field interface works on an int and may change it, so the enum is copied out, described and
// copied back. Without the last step a loaded value would be lost.
void DescribeRadiusType(bt::TaskFields& f, SpawnAreaRadiusType& radiusType) {
  int type = static_cast<int>(radiusType);
  f.Int("radiusType", type);
  radiusType = static_cast<SpawnAreaRadiusType>(type);
}
}  // namespace

void RegisterAnimalTasks(bt::TaskRegistry& registry) {
  // One name stands for the whole set, so a repeated call registers nothing twice. That holds only
  // while this task stays in the list below.
  if (registry.Contains("Orvane/PlayerWithinDistance")) return;
  registry.Register<CanUseTeamPortal>("Orvane/CanUseTeamPortal");
  registry.Register<PlayerWithinDistance>("Orvane/PlayerWithinDistance");
  registry.Register<NpcWithinDistance>("Orvane/NpcWithinDistance");
  registry.Register<SetNavMeshAgentTarget>("Orvane/SetNavMeshAgentTarget");
  registry.Register<RemoveNavMeshAgentTarget>("Orvane/RemoveNavMeshAgentTarget");
  registry.Register<WanderAroundSpawnPoint>("Orvane/WanderAroundSpawnPoint");
  registry.Register<UseRandomSkill>("Orvane/UseRandomSkill");
  registry.Register<TurnTowardsTransform>("Orvane/TurnTowardsTransform");
  registry.Register<WithinDenRange>("Orvane/WithinDenRange");
  registry.Register<TeleportToDen>("Orvane/TeleportToDen");
  registry.Register<SpawnPointWithinDistance>("Orvane/SpawnPointWithinDistance");
  registry.Register<TransformsInRange>("Orvane/TransformsInRange");
  registry.Register<PlayerWithinSpawnArea>("Orvane/PlayerWithinSpawnArea");
  registry.Register<TransformWithinSpawnArea>("Orvane/TransformWithinSpawnArea");
  registry.Register<SetDestinationPointInsideRandomSpawnArea>(
      "Orvane/SetDestinationPointInsideRandomSpawnArea");
}

// ---- navigation

void SetNavMeshAgentTarget::Describe(bt::TaskFields& f) { f.Transform("target", target); }

// Succeeds as soon as the target is handed over; it does not wait for the animal to arrive.
bt::Status SetNavMeshAgentTarget::OnUpdate() {
  auto* mover = OnOwner<common::NavMeshAgentController>(*this);
  engine::Transform* t = target.Get();
  if (!t || !mover) return bt::Status::Failure;
  mover->SetTarget(t);
  return bt::Status::Success;
}

// Succeeds without a mover too, since there is then no target to remove.
bt::Status RemoveNavMeshAgentTarget::OnUpdate() {
  if (auto* mover = OnOwner<common::NavMeshAgentController>(*this)) mover->RemoveTarget();
  return bt::Status::Success;
}

void WanderAroundSpawnPoint::Describe(bt::TaskFields& f) {
  int type = static_cast<int>(movementType);
  f.Int("movementType", type);
  movementType = static_cast<common::NPCMovementType>(type);
}

void WanderAroundSpawnPoint::OnAwake() {
  mover_ = OnOwner<common::NavMeshAgentController>(*this);
  info_ = OnOwner<GralNPCInfo>(*this);
}

void WanderAroundSpawnPoint::OnStart() {
  if (mover_) mover_->SetMovementType(movementType);
  // The zero vector means that no destination is chosen yet. Resetting it makes the first update
  // of each run pick a new point, even if the mover is still on its way to an old one.
  destination_ = glm::vec3(0.0f);
}

// Wandering has no end of its own: the task stays Running, and the tree has to leave it by other
// means. A new point is chosen on arrival or while there is none.
bt::Status WanderAroundSpawnPoint::OnUpdate() {
  if (!mover_) return bt::Status::Running;
  if (!mover_->HasArrived() && destination_ != glm::vec3(0.0f)) return bt::Status::Running;
  SetNextDestination();
  return bt::Status::Running;
}

void WanderAroundSpawnPoint::SetNextDestination() {
  // While movement is switched off, as TeleportToDen does during a teleport, the old destination
  // stays and a later update tries again.
  if (!mover_->MovementEnabled()) return;
  mover_->Resume();
  destination_ = RandomPoint();
  if (destination_ != glm::vec3(0.0f)) mover_->SetDestination(destination_);
}

glm::vec3 WanderAroundSpawnPoint::RandomPoint() const {
  NPCSpawnArea* area = info_ ? info_->SpawnArea() : nullptr;
  if (!area) return glm::vec3(0.0f);
  const engine::Navigation& nav = engine::Navigation::Current();
  engine::Random& random = engine::World::Get().GetRandom();
  // Makes up to ten tries, each with a random point inside the area's radius, and takes the first
  // one for which navigation finds a position nearby. If all ten miss, the zero vector tells the
  // caller that there is no destination, and the next update tries again.
  for (int i = 0; i < 10; ++i)
    if (auto p = nav.SamplePosition(area->Center() + random.InsideUnitSphere() * area->radius, 1.0f))
      return *p;
  return glm::vec3(0.0f);
}

// ---- skills

void UseRandomSkill::OnAwake() {
  skills_ = OnOwner<SkillController>(*this);
  // The first shuffle in play then fills what is already there.
  if (skills_) order_.reserve(static_cast<std::size_t>(std::max(skills_->SlotCount(), 0)));
}

// Shuffles the slots 0 to count - 1 by fixing one place at a time from the end. With a count of 3,
// index 2 is swapped with one of 0 to 2, then index 1 with 0 or 1. A count of 0 or less gives an
// empty order.
void UseRandomSkill::ShuffledExecutionOrder(int count, std::vector<int>& order) {
  order.clear();
  for (int i = 0; i < count; ++i) order.push_back(i);
  for (int n = count; n >= 2; --n) {
    // Cutting off the fraction gives an index from 0 to n - 1. The clamp covers a random value of
    // exactly 1: with n = 3 that would give index 3, past the last place, and becomes 2.
    const int j =
        static_cast<int>(std::clamp(static_cast<float>(n) * Random01(), 0.0f, static_cast<float>(n - 1)));
    std::swap(order[static_cast<std::size_t>(n - 1)], order[static_cast<std::size_t>(j)]);
  }
}

bt::Status UseRandomSkill::OnUpdate() {
  if (!skills_) {
    logging::Warn(kTag, "Could not find Skill Controller component!");
    return bt::Status::Failure;
  }
  ShuffledExecutionOrder(skills_->SlotCount(), order_);
  // Stops at the first slot whose skill could be used, so an update uses at most one skill. The
  // task stays Running whether or not one was used, and the next update shuffles anew.
  for (int slot : order_)
    if (skills_->UseSkill(slot)) break;
  return bt::Status::Running;
}

// ---- turning

void TurnTowardsTransform::Describe(bt::TaskFields& f) {
  f.Transform("targetTransform", targetTransform);
  f.Float("angle", angle);
  f.Float("angularSpeed", angularSpeed);
}

void TurnTowardsTransform::OnAwake() { mover_ = OnOwner<common::NavMeshAgentController>(*this); }

bt::Status TurnTowardsTransform::OnUpdate() {
  engine::Transform* target = targetTransform.Get();
  if (!target) {
    logging::Warn(kTag, "Empty otherObject value!");
    return bt::Status::Failure;
  }
  if (!mover_) {
    logging::Warn(kTag, "No NavMeshAgentController component!");
    return bt::Status::Failure;
  }
  engine::Transform& self = Owner()->GetTransform();
  const glm::vec3 dir = target->Position() - self.Position();
  const glm::vec3 forward = self.Forward();
  // The dot product divided by both lengths is the cosine of the angle between them. Rounding can
  // push it slightly past 1, where acos gives no number, hence the clamp. Facing (0, 0, 1) with
  // the target at an offset of (3, 0, 3), the cosine is about 0.707 and the angle 45 degrees.
  const float lengths = glm::length(dir) * glm::length(forward);
  if (lengths > 0.0f) {
    const float cosine = std::clamp(glm::dot(dir, forward) / lengths, -1.0f, 1.0f);
    if (glm::degrees(std::acos(cosine)) <= angle.Value()) return bt::Status::Success;
  } else {
    // The target is at the animal's own position, so there is no direction left to turn to.
    return bt::Status::Success;
  }
  // Only the turn around the vertical axis matters from here on. A vector with no horizontal part
  // cannot be normalised, so such a frame passes without turning.
  glm::vec3 flat(dir.x, 0.0f, dir.z);
  glm::vec3 right = self.Right();
  right.y = 0.0f;
  if (glm::length(flat) == 0.0f || glm::length(right) == 0.0f) return bt::Status::Running;
  // The side term is the sine of the horizontal angle: positive to the right, negative to the
  // left, and smaller as the animal lines up. A target 30 degrees to the right gives 0.5, so the
  // animal turns at half of angularSpeed.
  float k = glm::dot(glm::normalize(flat), glm::normalize(right));
  // Straight behind, the side term is 0: turn one way at full speed rather
  // than wait for ever.
  if (std::abs(k) < 1e-4f) k = 1.0f;
  self.Rotate(glm::vec3(0.0f, k * angularSpeed.Value() * FrameTime(), 0.0f));
  return bt::Status::Running;
}

// ---- spawn area

void SpawnPointWithinDistance::Describe(bt::TaskFields& f) {
  DescribeRadiusType(f, radiusType);
  f.Float("refreshRate", refreshRate);
}

void SpawnPointWithinDistance::OnAwake() {
  info_ = OnOwner<GralNPCInfo>(*this);
  // The rate counts refreshes per second here: 4 gives a period of 0.25 seconds, and 0 or less
  // measures on every update. The random start spreads the animals' measurements over different
  // frames.
  const float period = refreshRate.Value() > 0.0f ? 1.0f / refreshRate.Value() : 0.0f;
  timer_ = Random01() * period;
}

void SpawnPointWithinDistance::OnStart() {
  if (NPCSpawnArea* area = info_ ? info_->SpawnArea() : nullptr) {
    const float r = area->GetRadius(radiusType);
    sqrRadius_ = r * r;
    // Measured at once, so the first update does not answer from a distance left by an earlier run
    // while the timer is still counting down.
    CalculateDistanceFromSpawnPoint();
  }
}

void SpawnPointWithinDistance::CalculateDistanceFromSpawnPoint() {
  NPCSpawnArea* area = info_ ? info_->SpawnArea() : nullptr;
  if (area) sqrDistance_ = SqrDistance(Owner()->GetTransform().Position(), area->Center());
}

bt::Status SpawnPointWithinDistance::OnUpdate() {
  if (!info_ || !info_->SpawnArea()) return bt::Status::Failure;
  if (timer_ <= 0.0f) {
    CalculateDistanceFromSpawnPoint();
    timer_ = refreshRate.Value() > 0.0f ? 1.0f / refreshRate.Value() : 0.0f;
  } else {
    timer_ -= FrameTime();
  }
  return sqrDistance_ < sqrRadius_ ? bt::Status::Success : bt::Status::Failure;
}

void PlayerWithinSpawnArea::Describe(bt::TaskFields& f) {
  f.Transform("returnedPlayer", returnedPlayer);
  DescribeRadiusType(f, radiusType);
  f.Float("refreshRate", refreshRate);
}

void PlayerWithinSpawnArea::OnAwake() {
  info_ = OnOwner<GralNPCInfo>(*this);
  const float period = refreshRate.Value() > 0.0f ? 1.0f / refreshRate.Value() : 0.0f;
  timer_ = Random01() * period;
}

void PlayerWithinSpawnArea::OnStart() {
  area_ = info_ ? info_->SpawnArea() : nullptr;
  if (NPCSpawnArea* area = area_.Get()) {
    const float r = area->GetRadius(radiusType);
    sqrAreaRadius_ = r * r;
  }
  // Clears the player found by an earlier run, so the tree does not act on it before this run has
  // found one.
  returnedPlayer.SetValue(bt::TransformRef());
}

void PlayerWithinSpawnArea::RecalculateClosestPlayer() {
  closest_ = nullptr;
  const NPCSpawnArea* area = area_.Get();
  if (!area || !common::CharacterCaches::hasInstance()) return;
  const glm::vec3 center = area->Center();
  // Starting from the squared area radius drops players outside the area and finds the nearest
  // inside it in one pass. With a radius of 10, best starts at 100: a player at distance 12 gives
  // 144 and is skipped, one at 8 gives 64 and is taken, and one at 6 gives 36 and replaces it.
  float best = sqrAreaRadius_;
  for (common::CharacterCache* player : common::CharacterCaches::Instance()->PlayerCaches()) {
    if (!player || !IsAlive(*player)) continue;
    const float d2 = SqrDistance(player->GetTransform().Position(), center);
    if (d2 < best) {
      best = d2;
      closest_ = player;
    }
  }
}

bt::Status PlayerWithinSpawnArea::OnUpdate() {
  if (!area_) {
    logging::Warn(kTag, "Could not find SpawnArea reference!");
    return bt::Status::Failure;
  }
  timer_ += RealFrameTime();
  // Measured against the rate itself, in seconds, as the trees are tuned.
  if (timer_ > refreshRate.Value()) {
    RecalculateClosestPlayer();
    timer_ = 0.0f;
  }
  common::CharacterCache* player = closest_.Get();
  // The choice can be as old as the last refresh, so a player who has died or disappeared since is
  // caught here on every update.
  if (!player || !IsAlive(*player)) return bt::Status::Failure;
  if (returnedPlayer.IsShared()) returnedPlayer.SetValue(bt::TransformRef(&player->GetTransform()));
  return bt::Status::Success;
}

void TransformWithinSpawnArea::Describe(bt::TaskFields& f) {
  f.Transform("transformToCheck", transformToCheck);
  DescribeRadiusType(f, radiusType);
  f.Float("refreshRate", refreshRate);
}

void TransformWithinSpawnArea::OnAwake() {
  info_ = OnOwner<GralNPCInfo>(*this);
  // For this task refreshRate is a period in seconds, as OnUpdate compares the timer with it
  // directly. The random start keeps animals from all measuring in the same frame.
  timer_ = Random01() * refreshRate.Value();
}

void TransformWithinSpawnArea::UpdateCache(const NPCSpawnArea& area) {
  const engine::Transform* t = transformToCheck.Get();
  // A missing transform counts as farthest away, so the test fails instead of answering from an
  // old distance.
  sqrDistance_ = t ? SqrDistance(area.Center(), t->Position()) : std::numeric_limits<float>::max();
}

bt::Status TransformWithinSpawnArea::OnUpdate() {
  NPCSpawnArea* area = info_ ? info_->SpawnArea() : nullptr;
  if (!area) {
    logging::Warn(kTag, "Spawn Area has not been initialized for {} instance!", info_ ? info_->NpcType : "");
    return bt::Status::Failure;
  }
  const float r = area->GetRadius(radiusType);
  timer_ += RealFrameTime();
  if (timer_ > refreshRate.Value()) {
    UpdateCache(*area);
    timer_ = 0.0f;
  }
  return sqrDistance_ < r * r ? bt::Status::Success : bt::Status::Failure;
}

// ---- roaming between areas

void SetDestinationPointInsideRandomSpawnArea::Describe(bt::TaskFields& f) {
  f.Float("seekRadius", seekRadius);
}

void SetDestinationPointInsideRandomSpawnArea::OnAwake() {
  mover_ = OnOwner<common::NavMeshAgentController>(*this);
}

void SetDestinationPointInsideRandomSpawnArea::OnStart() {
  sqrSeekRadius_ = seekRadius.Value() * seekRadius.Value();
}

// Tries one random point per update. A point at seekRadius or farther is dropped and the task
// stays Running, which spreads the search over updates instead of looping here. Success means that
// the destination is set, not that it is reached.
bt::Status SetDestinationPointInsideRandomSpawnArea::OnUpdate() {
  if (!mover_) return bt::Status::Failure;
  const NPCSpawnArea* area =
      NPCSpawnAreaList::hasInstance() ? NPCSpawnAreaList::Instance()->GetRandomSpawnArea() : nullptr;
  if (!area) return bt::Status::Running;
  const glm::vec3 point = area->RandomPosition();
  if (SqrDistance(point, Owner()->GetTransform().Position()) >= sqrSeekRadius_) return bt::Status::Running;
  mover_->SetDestination(point);
  return bt::Status::Success;
}

// ---- dens

void WithinDenRange::Describe(bt::TaskFields& f) {
  int type = static_cast<int>(denType);
  f.Int("denType", type);
  denType = static_cast<DenType>(type);
  f.Float("range", range);
}

void WithinDenRange::OnAwake() {
  cache_ = OnOwner<common::CharacterCache>(*this);
  // The list is rebuilt whenever den teams change, so OnUpdate can walk it without asking for the
  // dens again.
  if (IDenTeleports* dens = IDenTeleports::Current())
    dens->DenTeamsChanged().Add(this, &WithinDenRange::InitializeDenTransformsList);
  InitializeDenTransformsList();
  sqrRange_ = range.Value() * range.Value();
}

void WithinDenRange::OnStart() {
  // An animal handed to another owner may be on another team now.
  if (network::TeamProperty::GetTeam(cache_) != listedFor_) InitializeDenTransformsList();
}

void WithinDenRange::InitializeDenTransformsList() {
  // The team is stored before the dens are filtered, because DenMatchesTaskConditions compares
  // with it. OnStart compares with it too, to notice that the list was made for another team.
  listedFor_ = network::TeamProperty::GetTeam(cache_);
  denTransforms_.clear();
  IDenTeleports* dens = IDenTeleports::Current();
  if (!dens) return;
  dens->CollectDens(dens_);
  for (const IDenTeleports::Den& den : dens_)
    if (den.transform && DenMatchesTaskConditions(den.team)) denTransforms_.push_back(den.transform);
}

bool WithinDenRange::DenMatchesTaskConditions(Team denTeam) const {
  // Any den type other than Ally selects the dens of all teams but the animal's own.
  return denType == DenType::Ally ? denTeam == listedFor_ : denTeam != listedFor_;
}

bt::Status WithinDenRange::OnUpdate() {
  const glm::vec3 here = Owner()->GetTransform().Position();
  // A den may have been removed since the list was made; its reference is then empty and is
  // skipped. A distance equal to the range counts as within it.
  for (const engine::Ref<engine::Transform>& den : denTransforms_)
    if (const engine::Transform* t = den.Get(); t && SqrDistance(t->Position(), here) <= sqrRange_)
      return bt::Status::Success;
  return bt::Status::Failure;
}

void TeleportToDen::OnAwake() {
  cache_ = OnOwner<common::CharacterCache>(*this);
  mover_ = OnOwner<common::NavMeshAgentController>(*this);
}

void TeleportToDen::OnStart() { UpdateTeam(); }

void TeleportToDen::UpdateTeam() {
  const Team team = network::TeamProperty::GetTeam(cache_);
  // The den is searched for again only when the team differs from the one last seen.
  if (team == characterTeam_) return;
  characterTeam_ = team;
  InitializeDen();
}

// Takes the first den of the animal's team in the order they are collected, not the nearest. If
// there is none the transform stays null, and that is what OnUpdate then passes on.
void TeleportToDen::InitializeDen() {
  denTransform_ = nullptr;
  IDenTeleports* dens = IDenTeleports::Current();
  if (!dens) return;
  std::vector<IDenTeleports::Den> all;
  dens->CollectDens(all);
  for (const IDenTeleports::Den& den : all)
    if (den.team == characterTeam_) {
      denTransform_ = den.transform;
      return;
    }
}

// Requests the teleport once, then stays Running until a callback sets one of the two result
// flags. The flag is cleared as it is read, so it gives one Success or Failure and the update
// after that can make a new request.
bt::Status TeleportToDen::OnUpdate() {
  if (teleportActionFinished_) {
    teleportActionFinished_ = false;
    return bt::Status::Success;
  }
  if (teleportActionInterrupted_) {
    teleportActionInterrupted_ = false;
    return bt::Status::Failure;
  }
  if (teleportActionRunning_) return bt::Status::Running;
  IDenTeleports* dens = IDenTeleports::Current();
  // Listening starts once the teleport is granted: a refusal leaves nothing
  // behind, and the break-off of an earlier teleport the request causes is
  // not this one's.
  if (!dens || !dens->TeleportToDen(denTransform_.Get(), Owner())) return bt::Status::Failure;
  finishedId_ = dens->DenTeleportFinished().Add(this, &TeleportToDen::TeleportCompleted);
  interruptedId_ = dens->DenTeleportInterrupted().Add(this, &TeleportToDen::TeleportInterrupted);
  // The mover must not walk the animal away during the teleport. EndTeleport turns movement on
  // again for both outcomes.
  if (mover_) mover_->SetMovementEnabled(false);
  teleportActionRunning_ = true;
  return bt::Status::Running;
}

void TeleportToDen::TeleportCompleted(engine::Object* character) { EndTeleport(character, true); }

void TeleportToDen::TeleportInterrupted(engine::Object* character) { EndTeleport(character, false); }

void TeleportToDen::EndTeleport(engine::Object* character, bool completed) {
  // The events carry the character they are about, so those of other animals are ignored here, as
  // is one that comes while no teleport of this task is running.
  if (character != Owner() || !teleportActionRunning_) return;
  if (IDenTeleports* dens = IDenTeleports::Current()) {
    // Whichever event comes first ends both subscriptions. If the other one stayed, it would still
    // be there when the next teleport adds its own pair.
    dens->DenTeleportFinished().Remove(finishedId_);
    dens->DenTeleportInterrupted().Remove(interruptedId_);
  }
  teleportActionRunning_ = false;
  (completed ? teleportActionFinished_ : teleportActionInterrupted_) = true;
  // At once rather than on the task's next update: the tree may have left
  // this branch meanwhile, and a broken-off teleport must not leave the
  // animal standing for good.
  if (mover_) mover_->SetMovementEnabled(true);
}

// ---- two transforms

void TransformsInRange::Describe(bt::TaskFields& f) {
  f.Transform("transformA", transformA);
  f.Transform("transformB", transformB);
  f.Float("range", range);
  f.Float("refreshRate", refreshRate);
}

void TransformsInRange::OnAwake() {
  sqrRange_ = range.Value() * range.Value();
  // Starts at a random part of the refresh period, so that tasks awoken together do not all
  // measure in the same frame.
  timer_ = Random01() * refreshRate.Value();
}

void TransformsInRange::CalculateDistance() {
  engine::Transform* a = transformA.Get();
  engine::Transform* b = transformB.Get();
  if (!a || !b) {
    logging::Warn(kTag, "One of the Transforms is null.");
    return;
  }
  sqrDistance_ = SqrDistance(a->Position(), b->Position());
}

bt::Status TransformsInRange::OnUpdate() {
  timer_ += RealFrameTime();
  if (timer_ > refreshRate.Value()) {
    timer_ = 0.0f;
    CalculateDistance();
  }
  // A distance equal to the range still counts as in range. Between refreshes the answer rests on
  // the last measured distance.
  return sqrRange_ < sqrDistance_ ? bt::Status::Failure : bt::Status::Success;
}

// ---- team portal

bt::Status CanUseTeamPortal::OnUpdate() {
  ITeamPortals* portals = ITeamPortals::Current();
  common::CharacterCache* self = OnOwner<common::CharacterCache>(*this);
  // Without a portal service the answer is Failure, the same as a refusal.
  return portals && portals->CanUsePortal(self) ? bt::Status::Success : bt::Status::Failure;
}

}  // namespace orvane::gralmok
