/*
 * Ties an object's transform to one agent in a shared crowd. While crowd_ is null the component
 * only remembers its destination, stop flag and velocity, and AddToCrowd passes the first two on
 * when it joins. BeforeCrowdUpdate pushes changed settings and outside moves into the crowd, and
 * AfterCrowdUpdate brings the agent's position and heading back. The two share lastWritten_, which
 * tells the component's own position writes from moves made by other code.
 */
#include "engine/nav/NavMeshAgent.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/Navigation.hpp"

namespace engine {

ENGINE_COMPONENT(NavMeshAgent);
ENGINE_TYPE(NavMeshAgent);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}

// The settings are listed once, in the assignment; the runtime state of the
// copy starts fresh.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o) : Component(o) { *this = o; }

// Leaves the crowd, id and destination alone, so two components never come to share one agent. An
// agent already in a crowd gets the new settings at the next BeforeCrowdUpdate.
NavMeshAgent& NavMeshAgent::operator=(const NavMeshAgent& o) {
  speed = o.speed;
  angularSpeed = o.angularSpeed;
  acceleration = o.acceleration;
  stoppingDistance = o.stoppingDistance;
  autoBraking = o.autoBraking;
  radius = o.radius;
  height = o.height;
  baseOffset = o.baseOffset;
  obstacleAvoidance = o.obstacleAvoidance;
  updatePosition = o.updatePosition;
  updateRotation = o.updateRotation;
  return *this;
}

NavAgentParams NavMeshAgent::Params() const {
  NavAgentParams p;
  p.radius = radius;
  p.height = height;
  p.speed = speed;
  p.acceleration = acceleration;
  p.stoppingDistance = stoppingDistance;
  p.autoBraking = autoBraking;
  p.avoidance = obstacleAvoidance;
  return p;
}

void NavMeshAgent::OnEnable() {
  navigation_ = &Navigation::Of(GetWorld());
  navigation_->Register(this);
}

void NavMeshAgent::OnDisable() {
  if (navigation_) navigation_->Unregister(this);
}

void NavMeshAgent::AddToCrowd(NavCrowd& crowd) {
  crowd_ = &crowd;
  applied_ = Params();
  lastWritten_ = GetTransform().Position();
  // The agent stands on the mesh, with the object baseOffset above it: an object at y = 3 with an
  // offset of 1 puts the agent at y = 2.
  id_ = crowd.Add(lastWritten_ - kUp * baseOffset, applied_);
  if (!id_) {
    // A full crowd gives an empty id; clearing the pointer makes every other method treat the
    // agent as outside a crowd.
    crowd_ = nullptr;
    return;
  }
  if (hasDestination_) crowd.SetDestination(id_, destination_);
  if (stopped_) crowd.Stop(id_);
}

void NavMeshAgent::LeaveCrowd() {
  if (crowd_) {
    // Read before Remove gives up the id, so that Velocity still has an answer afterwards.
    velocity_ = crowd_->Velocity(id_);
    crowd_->Remove(id_);
  }
  crowd_ = nullptr;
  id_ = {};
}

void NavMeshAgent::BeforeCrowdUpdate() {
  if (!crowd_) return;
  const NavAgentParams p = Params();
  // A field added to NavAgentParams must be added here and in Params, or later changes to it never
  // reach the crowd.
  if (p.radius != applied_.radius || p.height != applied_.height || p.speed != applied_.speed ||
      p.acceleration != applied_.acceleration || p.stoppingDistance != applied_.stoppingDistance ||
      p.autoBraking != applied_.autoBraking || p.avoidance != applied_.avoidance) {
    crowd_->SetParams(id_, p);
    applied_ = p;
  }
  // The game placed the object: the agent goes with it.
  if (updatePosition) {
    const glm::vec3 at = GetTransform().Position();
    if (at != lastWritten_) {
      crowd_->Warp(id_, at - kUp * baseOffset);
      lastWritten_ = at;
    }
  }
}

void NavMeshAgent::AfterCrowdUpdate(float dt) {
  if (!crowd_) return;
  Transform& t = GetTransform();
  velocity_ = crowd_->Velocity(id_);
  if (updatePosition && crowd_->OnMesh(id_)) {
    lastWritten_ = crowd_->Position(id_) + kUp * baseOffset;
    t.SetPosition(lastWritten_);
  }
  if (updateRotation) {
    const glm::vec3 flat(velocity_.x, 0.0f, velocity_.z);
    // Below 0.1 units per second the direction is mostly noise, so the object keeps its heading.
    if (glm::dot(flat, flat) > 0.01f) {
      const float wanted = glm::degrees(std::atan2(flat.x, flat.z));
      const glm::vec3 f = t.Forward();
      const float current = glm::degrees(std::atan2(f.x, f.z));
      // Brings the turn into -180 to 180 so it goes the short way: from -170 to 170 is -20
      // degrees, not 340.
      float delta = std::remainder(wanted - current, 360.0f);
      const float maxTurn = angularSpeed * dt;
      delta = std::clamp(delta, -maxTurn, maxTurn);
      // Rebuilt from the yaw alone, so any pitch or roll is dropped.
      t.SetRotation(glm::angleAxis(glm::radians(current + delta), kUp));
    }
  }
}

// Outside a crowd this returns false yet keeps the destination for AddToCrowd; a destination the
// crowd refuses is forgotten.
bool NavMeshAgent::SetDestination(glm::vec3 destination) {
  destination_ = destination;
  hasDestination_ = true;
  if (!crowd_) return false;
  if (!crowd_->SetDestination(id_, destination)) {
    hasDestination_ = false;
    return false;
  }
  return true;
}

glm::vec3 NavMeshAgent::Destination() const {
  return hasDestination_ ? destination_ : GetTransform().Position();
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  if (crowd_) crowd_->ClearDestination(id_);
}

bool NavMeshAgent::PathPending() const { return crowd_ && crowd_->PathPending(id_); }
bool NavMeshAgent::HasPath() const { return crowd_ && crowd_->HasPath(id_); }
NavPathStatus NavMeshAgent::PathStatus() const {
  return crowd_ ? crowd_->PathStatus(id_) : NavPathStatus::Invalid;
}
float NavMeshAgent::RemainingDistance() const { return crowd_ ? crowd_->RemainingDistance(id_) : 0.0f; }
glm::vec3 NavMeshAgent::Velocity() const { return crowd_ ? crowd_->Velocity(id_) : velocity_; }

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
  velocity_ = velocity;
  if (crowd_) crowd_->SetVelocity(id_, velocity);
}

glm::vec3 NavMeshAgent::DesiredVelocity() const {
  return crowd_ ? crowd_->DesiredVelocity(id_) : glm::vec3(0.0f);
}
glm::vec3 NavMeshAgent::SteeringTarget() const {
  return crowd_ ? crowd_->SteeringTarget(id_) : NextPosition();
}

// With updatePosition off, this is where the agent has walked to while the transform stays behind.
glm::vec3 NavMeshAgent::NextPosition() const {
  return crowd_ ? crowd_->Position(id_) + kUp * baseOffset : GetTransform().Position();
}

bool NavMeshAgent::IsStopped() const { return stopped_; }

void NavMeshAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  if (!crowd_) return;
  if (stopped)
    crowd_->Stop(id_);
  else
    crowd_->Resume(id_);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
  if (!crowd_) return false;
  if (!crowd_->Warp(id_, position - kUp * baseOffset)) return false;
  // Read back because the crowd snaps to the mesh; recording the position written keeps
  // BeforeCrowdUpdate from taking it for an outside move.
  lastWritten_ = crowd_->Position(id_) + kUp * baseOffset;
  if (updatePosition) GetTransform().SetPosition(lastWritten_);
  return true;
}

bool NavMeshAgent::IsOnNavMesh() const { return crowd_ && crowd_->OnMesh(id_); }

}  // namespace engine
