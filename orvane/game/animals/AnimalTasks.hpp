#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "bt/SharedVariables.hpp"
#include "bt/Task.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Trackable.hpp"
#include "orvane/common/movement/NPCMovementType.hpp"
#include "orvane/game/animals/IDenTeleports.hpp"
#include "orvane/game/animals/SpawnAreaRadiusType.hpp"
#include "orvane/game/config/Team.hpp"

namespace bt {
class TaskRegistry;
}
namespace orvane::common {
class CharacterCache;
class NavMeshAgentController;
}  // namespace orvane::common

namespace orvane::gralmok {

class GralNPCInfo;
class NPCSpawnArea;
class SkillController;

// The game's tasks, group "Orvane", into the world's registry (once).
void RegisterAnimalTasks(bt::TaskRegistry& registry);

class SetNavMeshAgentTarget : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override;
  bt::Status OnUpdate() override;
  bt::SharedTransform target;
};

class RemoveNavMeshAgentTarget : public bt::ActionTask {
 public:
  bt::Status OnUpdate() override;
};

// Walks or runs from one random point of the animal's spawn area to the
// next; never ends by itself.
class WanderAroundSpawnPoint : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  common::NPCMovementType movementType = common::NPCMovementType::Walk;

 private:
  void SetNextDestination();
  glm::vec3 RandomPoint() const;

  common::NavMeshAgentController* mover_ = nullptr;
  GralNPCInfo* info_ = nullptr;
  glm::vec3 destination_{0.0f};
};

// Tries the animal's skills in a fresh random order until one is used.
class UseRandomSkill : public bt::ActionTask {
 public:
  void OnAwake() override;
  bt::Status OnUpdate() override;
  // A Fisher-Yates shuffle of 0 .. count - 1, into `order`.
  static void ShuffledExecutionOrder(int count, std::vector<int>& order);

 private:
  SkillController* skills_ = nullptr;
  std::vector<int> order_;
};

// Turns the animal about its up axis towards the target, slower as it comes
// in front; succeeds once the target is within `angle` degrees.
class TurnTowardsTransform : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  bt::Status OnUpdate() override;

  bt::SharedTransform targetTransform;
  bt::SharedFloat angle{10.0f};
  bt::SharedFloat angularSpeed{200.0f};

 private:
  common::NavMeshAgentController* mover_ = nullptr;
};

// Whether the animal is inside its spawn area, measured every
// `refreshRate` seconds.
class SpawnPointWithinDistance : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  SpawnAreaRadiusType radiusType = SpawnAreaRadiusType::SpawnArea;
  bt::SharedFloat refreshRate{5.0f};

 private:
  void CalculateDistanceFromSpawnPoint();

  GralNPCInfo* info_ = nullptr;
  float timer_ = 0.0f;
  float sqrRadius_ = 0.0f;
  float sqrDistance_ = 0.0f;
};

// Whether a live player is inside the animal's spawn area (by the area's
// centre, not the animal), handing the nearest out in `returnedPlayer`. The
// players are searched again once `refreshRate` seconds have passed.
class PlayerWithinSpawnArea : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  bt::SharedTransform returnedPlayer;
  SpawnAreaRadiusType radiusType = SpawnAreaRadiusType::SpawnArea;
  bt::SharedFloat refreshRate{3.0f};

 private:
  void RecalculateClosestPlayer();

  GralNPCInfo* info_ = nullptr;
  engine::Ref<NPCSpawnArea> area_;
  engine::Ref<common::CharacterCache> closest_;
  float timer_ = 0.0f;
  float sqrAreaRadius_ = 0.0f;
};

// Whether a transform is inside the animal's spawn area, measured every
// `refreshRate` seconds; inside until the first measurement.
class TransformWithinSpawnArea : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  bt::Status OnUpdate() override;

  bt::SharedTransform transformToCheck;
  SpawnAreaRadiusType radiusType = SpawnAreaRadiusType::SpawnArea;
  bt::SharedFloat refreshRate{0.3f};

 private:
  void UpdateCache(const NPCSpawnArea& area);

  GralNPCInfo* info_ = nullptr;
  float timer_ = 0.0f;
  float sqrDistance_ = 0.0f;
};

// Sends the animal to a random point of a random spawn area of the scene,
// once one lies within `seekRadius`; draws another area each update until
// then.
class SetDestinationPointInsideRandomSpawnArea : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  bt::SharedFloat seekRadius;

 private:
  common::NavMeshAgentController* mover_ = nullptr;
  float sqrSeekRadius_ = 0.0f;
};

// Whether a den of the animal's team (Ally) or of another team (Enemy) lies
// within `range`, measured at every update. The dens are listed again when
// the teams change and when the animal enters the task on another team.
class WithinDenRange : public bt::ConditionalTask, public engine::Trackable {
 public:
  enum class DenType : std::int32_t { Ally = 0, Enemy = 1 };

  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

  DenType denType = DenType::Ally;
  bt::SharedFloat range;

 private:
  void InitializeDenTransformsList();
  bool DenMatchesTaskConditions(Team denTeam) const;

  common::CharacterCache* cache_ = nullptr;
  Team listedFor_ = Team::none;
  std::vector<IDenTeleports::Den> dens_;
  std::vector<engine::Ref<engine::Transform>> denTransforms_;
  float sqrRange_ = 0.0f;
};

// Teleports the animal to the den of its team and waits: running while the
// teleport runs, success once it ran to its end, failure when it was refused
// or broken off. Navigation is off meanwhile and back on however it ends.
class TeleportToDen : public bt::ActionTask, public engine::Trackable {
 public:
  void OnAwake() override;
  void OnStart() override;
  bt::Status OnUpdate() override;

 private:
  void UpdateTeam();
  void InitializeDen();
  void TeleportCompleted(engine::Object* character);
  void TeleportInterrupted(engine::Object* character);
  // Navigation back on and no more listening; the task ends on its next update.
  void EndTeleport(engine::Object* character, bool completed);

  common::CharacterCache* cache_ = nullptr;
  common::NavMeshAgentController* mover_ = nullptr;
  Team characterTeam_ = Team::none;
  engine::Ref<engine::Transform> denTransform_;
  bool teleportActionRunning_ = false;
  bool teleportActionFinished_ = false;
  bool teleportActionInterrupted_ = false;
  engine::CallbackId finishedId_ = 0;
  engine::CallbackId interruptedId_ = 0;
};

// Whether two transforms are within `range`, measured every `refreshRate`
// seconds; fails until the first measurement.
class TransformsInRange : public bt::ConditionalTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  bt::Status OnUpdate() override;

  bt::SharedTransform transformA;
  bt::SharedTransform transformB;
  bt::SharedFloat range{10.0f};
  bt::SharedFloat refreshRate{1.0f};

 private:
  void CalculateDistance();

  float timer_ = 0.0f;
  float sqrRange_ = 0.0f;
  float sqrDistance_ = 2147483648.0f;
};

// Whether the animal may travel through its team's portal now.
class CanUseTeamPortal : public bt::ConditionalTask {
 public:
  bt::Status OnUpdate() override;
};

}  // namespace orvane::gralmok
