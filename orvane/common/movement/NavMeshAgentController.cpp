/*
 * Steers a navigation agent towards a point or a followed target and turns the body itself.
 * Setters only store a destination; at each refresh OnFrame lets ComputeTargetDestination replace
 * it if there is a target, then hands it to the agent. Every frame RotationStep turns the body,
 * either towards the movement since the last OnLateFrame or at a rate forced by SetRotation or by
 * target interaction mode. OnLateFrame records the position and facing that RotationStep and
 * ForwardInput measure against, so it has to come after the frame's turn.
 */
#include "orvane/common/movement/NavMeshAgentController.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/DebugDraw.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/movement/ColliderRadius.hpp"
#include "orvane/common/movement/MovementVectors.hpp"

namespace orvane::common {

ENGINE_COMPONENT(NavMeshAgentController);
ENGINE_TYPE(NavMeshAgentController);

namespace mv = movement_vectors;

namespace {
// Turning rate towards a flat direction, at most maxDegrees this frame;
// positive to the right.
float TurnRateTowards(const glm::vec3& forward, const glm::vec3& towards, float maxDegrees, float dt) {
  const glm::vec3 f = mv::Flat(forward);
  const glm::vec3 v = mv::Flat(towards);
  // Dividing by dt gives a rate that ends on the heading without overshooting: 3 degrees off with
  // a limit of 5 and dt 0.02 gives 150 degrees per second, 30 degrees off gives 250. Callers must
  // pass a dt above zero.
  const float rate = std::min(mv::Angle(f, v), maxDegrees) / dt;
  // For a body facing +z and a goal towards +x the cross product's y is positive, a right turn. A
  // goal exactly behind gives zero and also turns right.
  return glm::cross(f, v).y < 0.0f ? -rate : rate;
}

// Decides only whether target changes are logged; movement does not depend on it.
bool IsBear(CharacterCache* cache) {
  const NPCInfo* info = cache ? cache->GetCachedComponent<NPCInfo>() : nullptr;
  return info && info->NpcType.find("Bear") != std::string::npos;
}
}  // namespace

void NavMeshAgentController::OnCreate() {
  mCharacterCache = GetComponent<CharacterCache>();
  // Starting with its own position as the goal keeps the first refresh from sending the animal
  // elsewhere.
  destinationPoint_ = GetTransform().Position();
  if (CharacterCache* cache = mCharacterCache.Get())
    mCollider = cache->GetCachedComponent<engine::Collider>();
  UpdateColliderRadius();
  walkSpeed_ = relativeWalkSpeed * runSpeed;
  navMeshAgent_ = GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) {
    agent->angularSpeed = angularSpeed;
    // RotationStep writes the rotation; with the agent doing so too, the two would compete for it.
    agent->updateRotation = false;
  }
  // Spread the refreshes of many animals over the interval.
  refreshTimer_ = GetWorld().GetRandom().Value() * refreshRate;
}

// Uses the largest axis of the world scale, so a stretched body counts as its widest. The result
// is stored and has to be computed again after the collider or the scale changes.
void NavMeshAgentController::UpdateColliderRadius() {
  const glm::vec3 s = GetTransform().LossyScale();
  mColliderRadius = ::orvane::common::ColliderRadius(mCollider.Get()) * std::max({s.x, s.y, s.z});
}

bool NavMeshAgentController::AgentOn() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  return agent && agent->IsActiveAndEnabled();
}

// With no agent, or a disabled one, this is the last velocity accepted by SetVelocity.
glm::vec3 NavMeshAgentController::Velocity() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  return agent && agent->Enabled() ? agent->Velocity() : velocity_;
}

void NavMeshAgentController::SetVelocity(const glm::vec3& velocity) {
  if (!mv::IsFinite(velocity)) {
    logging::Warn("movement", "{}: velocity is not finite, keeping the last one", Name());
    return;
  }
  velocity_ = velocity;
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) agent->SetVelocity(velocity);
}

void NavMeshAgentController::Stop() {
  if (AgentOn()) navMeshAgent_->Stop();
}

void NavMeshAgentController::Resume() {
  if (AgentOn()) navMeshAgent_->Resume();
}

// Stop and Resume act only on an active agent, so it is enabled before Resume and disabled after
// Stop. The flag is kept even without an agent, and while it is false OnFrame hands over no
// destination.
void NavMeshAgentController::SetMovementEnabled(bool enabled) {
  if (!navMeshAgent_.Get()) navMeshAgent_ = GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) {
    if (enabled) {
      agent->SetEnabled(true);
      Resume();
    } else {
      Stop();
      agent->SetEnabled(false);
    }
  }
  movementEnabled_ = enabled;
}

float NavMeshAgentController::Speed() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  return agent ? agent->speed : 0.0f;
}

void NavMeshAgentController::SetSpeed(float speed) {
  runSpeed = speed;
  walkSpeed_ = relativeWalkSpeed * speed;
  // Applying the current gait again brings the new speed to the agent at once. With a relative
  // walk speed of 0.4, a speed of 5 makes a walking animal go at 2.
  SetMovementType(movementType_);
}

float NavMeshAgentController::AngularSpeed() const {
  const engine::NavMeshAgent* agent = navMeshAgent_.Get();
  return agent ? agent->angularSpeed : 0.0f;
}

void NavMeshAgentController::SetAngularSpeed(float degreesPerSecond) {
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) agent->angularSpeed = degreesPerSecond;
}

void NavMeshAgentController::SetMovementType(NPCMovementType type) {
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) {
    if (type == NPCMovementType::Walk)
      agent->speed = walkSpeed_;
    else if (type == NPCMovementType::Run)
      agent->speed = runSpeed;
  }
  movementType_ = type;
}

float NavMeshAgentController::ForwardInput() const {
  const glm::vec3 moved = mv::Flat(GetTransform().Position() - lastPosition_);
  const glm::vec3 facing = mv::Normalized(mv::Flat(lastForward_));
  const glm::vec3 stride = facing * runSpeed * GetWorld().GetTime().deltaTime;
  const float strideLength = glm::length(stride);
  // A zero stride comes from a zero deltaTime, a zero run speed or a facing straight up or down;
  // the divisions below need it excluded.
  if (strideLength < mv::kTiny) return 0.0f;
  // The length of the projection: backward motion reads positive too.
  const float along = std::abs(glm::dot(moved, stride)) / strideLength;
  // The share of a full running stride covered since the last late frame: at run speed 4 and
  // deltaTime 0.02 the stride is 0.08, so 0.04 along the facing reads 0.5.
  return std::clamp(along / strideLength, -1.0f, 1.0f);
}

float NavMeshAgentController::RotationInput() const {
  return angularSpeed != 0.0f ? rotation_ / angularSpeed : 0.0f;
}

void NavMeshAgentController::SetRotation(float degreesPerSecond) {
  rotation_ = degreesPerSecond;
  // The flag lasts for one RotationStep, so a caller that wants a steady forced turn has to set it
  // every frame.
  useForcedRotation_ = true;
}

void NavMeshAgentController::SetTarget(CharacterCache* characterCache) {
  SetTarget(characterCache ? &characterCache->GetTransform() : nullptr);
}

void NavMeshAgentController::SetTarget(engine::Transform* target) {
  // Null does not clear the target; RemoveTarget does. Setting the same target again raises no
  // events.
  if (!target || target == currentTargetTransform_.Get()) return;
  // Dropping the old target first lets its lost event go out before the new one's found event.
  RemoveTarget();
  currentTargetTransform_ = target;
  CharacterCache* cache = target->GetObject().GetComponent<CharacterCache>();
  currentTargetCache_ = cache;
  engine::Collider* collider = cache ? cache->GetCachedComponent<engine::Collider>()
                                     : target->GetObject().GetComponent<engine::Collider>();
  targetCollider_ = collider;
  targetColliderRadius_ = ::orvane::common::ColliderRadius(collider);
  currentTargetReachable_ = true;
  if (IsBear(mCharacterCache.Get())) logging::Info("movement", "SET nav mesh target");
  // Raised last so that listeners find the new target's state complete; cache is null for a target
  // without a CharacterCache.
  onLockTargetFound_.Invoke(cache);
}

void NavMeshAgentController::RemoveTarget() {
  // With nothing to drop, the lost event is not raised again.
  if (!currentTargetTransform_.Get() && !currentTargetCache_.Get()) return;
  currentTargetTransform_ = nullptr;
  currentTargetCache_ = nullptr;
  targetCollider_ = nullptr;
  targetColliderRadius_ = 0.0f;
  currentTargetReachable_ = false;
  if (IsBear(mCharacterCache.Get())) logging::Info("movement", "remove nav mesh target");
  onLockTargetLost_.Invoke();
}

void NavMeshAgentController::SetDestination(const glm::vec3& destination) {
  if (!mv::IsFinite(destination)) {
    logging::Warn("movement", "{}: destination is not finite, keeping the last one", Name());
    return;
  }
  destinationPoint_ = destination;
  // Until a refresh passes the point on, HasArrived answers false, so the end of the previous path
  // is not taken for arrival at the new point. If a target is set, that refresh may replace the
  // point.
  destinationPointProcessed_ = false;
}

void NavMeshAgentController::ForgetDestination() {
  destinationPoint_ = GetTransform().Position();
  destinationPointProcessed_ = false;
  // The path is reset only if a refresh has handed the agent a destination since the last reset.
  if (!agentHasDestination_) return;
  agentHasDestination_ = false;
  if (engine::NavMeshAgent* agent = navMeshAgent_.Get()) agent->ResetPath();
}

bool NavMeshAgentController::HasArrived() const {
  // Without an active agent nothing can travel, so this counts as arrived and a caller waiting for
  // arrival is not held up.
  if (!AgentOn()) return true;
  const engine::NavMeshAgent& agent = *navMeshAgent_;
  if (!destinationPointProcessed_ || agent.PathPending()) return false;
  return agent.RemainingDistance() <= agent.stoppingDistance + kArrivalSlack;
}

void NavMeshAgentController::SetTargetInteractionMode(bool on) {
  // Only a change stops or resumes the agent, so a stop asked by the
  // behaviour is not undone at every refresh.
  if (on == targetInteractionMode_) return;
  // Recorded before the agent is checked, because OnFrame turns the body towards the target in
  // this mode even when no agent is active.
  targetInteractionMode_ = on;
  if (!AgentOn()) return;
  if (on)
    navMeshAgent_->Stop();
  else
    navMeshAgent_->Resume();
}

void NavMeshAgentController::ComputeTargetDestination() {
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  auto setBraking = [agent](bool on) {
    if (agent) agent->autoBraking = on;
  };
  const engine::Transform* target = currentTargetTransform_.Get();
  if (!target) {
    SetTargetInteractionMode(false);
    setBraking(true);
    currentTargetReachable_ = true;
    return;
  }
  // Without both colliders there are no radii to keep apart, so the goal is the target's own
  // position.
  if (!mCollider.Get() || !targetCollider_.Get()) {
    SetTargetInteractionMode(false);
    destinationPoint_ = target->Position();
    destinationPointProcessed_ = false;
    currentTargetReachable_ = true;
    setBraking(true);
    return;
  }
  const glm::vec3 own = GetTransform().Position();
  const glm::vec3 d = target->Position() - own;
  const float flat = glm::length(mv::Flat(d));
  // Distance still to go before the bodies stand stoppingDistanceFromTarget apart. At 5 units,
  // with radii 1 and 0.5 and a stopping distance of 0.5, gap is 3 and the point lies three fifths
  // of the way to the target.
  const float gap = flat - targetColliderRadius_ - mColliderRadius - stoppingDistanceFromTarget;
  // Straight above or below there is no line to shorten: the animal stays.
  const glm::vec3 point = flat > mv::kTiny ? own + d * (gap / flat) : own;
  // Interaction starts one stopping distance before that point: with the same radii and stopping
  // distance, once the centres are less than 2.5 apart on the ground.
  if (gap < stoppingDistanceFromTarget) {
    SetTargetInteractionMode(true);
    destinationPoint_ = point;
    destinationPointProcessed_ = false;
    currentTargetReachable_ = true;
    setBraking(true);
    return;
  }
  const auto onMesh = engine::Navigation::Of(GetWorld()).SamplePosition(point, kTargetSampleDistance);
  // With no mesh near the point, the previous destination and interaction mode stay as they are;
  // the target is only marked unreachable until a later refresh.
  if (!onMesh) {
    setBraking(true);
    currentTargetReachable_ = false;
    return;
  }
  SetTargetInteractionMode(false);
  currentTargetReachable_ = true;
  // No braking: the agent keeps its speed up to the moving goal.
  setBraking(false);
  destinationPoint_ = *onMesh;
  destinationPointProcessed_ = false;
}

void NavMeshAgentController::ForceTurnTowardsTarget(float dt) {
  const engine::Transform* target = currentTargetTransform_.Get();
  if (!target || dt <= 0.0f) return;
  const engine::Transform& t = GetTransform();
  rotation_ = TurnRateTowards(t.Forward(), target->Position() - t.Position(), angularSpeed * dt, dt);
  useForcedRotation_ = true;
}

void NavMeshAgentController::RotationStep(float dt) {
  // Measured from a zero last position, the movement would be the whole way from the world origin
  // and would turn the body to a heading it never took.
  if (lastPosition_ == glm::vec3(0.0f)) return;
  engine::Transform& t = GetTransform();
  // Read once: the facing, the turning axis and the turned rotation.
  const glm::quat rotation = t.Rotation();
  if (!useForcedRotation_ && dt > 0.0f) {
    const glm::vec3 moved = t.Position() - lastPosition_;
    // Compares a squared length: at run speed 4 and dt 0.02 the limit is 0.00008, so moves below
    // about 0.009 units do not turn the body, which keeps small jitter from spinning it.
    if (glm::dot(moved, moved) < runSpeed * 0.001f * dt) {
      rotation_ = 0.0f;
    } else {
      const float desired = TurnRateTowards(rotation * mv::kForward, moved, angularSpeed * dt, dt);
      // Closes 40 percent of the difference per frame, which smooths the turn: from 0 towards 100
      // the rate goes 40, 64, 78.4. The step is per frame, so a higher frame rate settles faster.
      rotation_ += (desired - rotation_) * 0.4f;
    }
  }
  useForcedRotation_ = false;
  // Not turning, a step reworks the rotation it reads; once that wrote the
  // very rotation the transform had, the next would too while nothing has
  // moved the pose since: standing animals (most of them) skip it.
  const bool notTurning = std::bit_cast<std::uint32_t>(rotation_) == 0u && std::isfinite(dt);
  if (notTurning && settledTurn_.Unchanged(t)) return;
  const std::uint32_t before = t.Version();
  // The axis is the body's own up in world space, which is why the turn is multiplied on the left.
  // Normalising keeps repeated products from drifting off unit length.
  const glm::quat turn = glm::angleAxis(glm::radians(rotation_ * dt), rotation * mv::kUp);
  t.SetRotation(glm::normalize(turn * rotation));
  if (notTurning && t.Version() == before)
    settledTurn_.Note(t);
  else
    settledTurn_.Forget();
}

void NavMeshAgentController::OnFrame() {
  const engine::Time& time = GetWorld().GetTime();
  // Unscaled time keeps refreshes coming while game time is slowed or stopped; the turning below
  // uses the scaled delta.
  refreshTimer_ += time.unscaledDeltaTime;
  if (refreshTimer_ >= refreshRate) {
    refreshTimer_ = 0.0f;
    ComputeTargetDestination();
    if (AgentOn() && movementEnabled_) {
      navMeshAgent_->SetDestination(destinationPoint_);
      destinationPointProcessed_ = true;
      agentHasDestination_ = true;
    }
  }
  // Runs after the refresh, which may just have switched the mode, and before RotationStep, which
  // uses up the forced rate. In this mode it replaces a rate given to SetRotation earlier in the
  // frame.
  if (targetInteractionMode_) ForceTurnTowardsTarget(time.deltaTime);
  RotationStep(time.deltaTime);
}

void NavMeshAgentController::OnLateFrame() {
  lastPosition_ = GetTransform().Position();
  lastForward_ = GetTransform().Forward();
}

void NavMeshAgentController::DrawGizmos() const {
  engine::DebugDraw::Sphere(destinationPoint_, 0.3f, engine::Color{1.0f, 0.6f, 0.0f, 0.6f});
}

}  // namespace orvane::common
