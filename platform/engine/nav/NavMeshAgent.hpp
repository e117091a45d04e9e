#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/nav/NavCrowd.hpp"

namespace engine {

class Navigation;

// Walks its object over the world's navigation mesh towards a destination,
// steering round other agents. With updatePosition or updateRotation off the
// game moves or turns the object itself.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  // the object stands this far above the mesh
  bool obstacleAvoidance = true;
  bool updatePosition = true;
  bool updateRotation = true;
  ENGINE_FIELDS(NavMeshAgent, speed, angularSpeed, acceleration, stoppingDistance, autoBraking, radius,
                height, baseOffset, obstacleAvoidance, updatePosition, updateRotation)

  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& o);
  NavMeshAgent& operator=(const NavMeshAgent& o);

  // False when the agent is off the mesh or no mesh point is near.
  bool SetDestination(glm::vec3 destination);
  glm::vec3 Destination() const;
  void ResetPath();
  bool PathPending() const;
  bool HasPath() const;
  NavPathStatus PathStatus() const;
  float RemainingDistance() const;
  glm::vec3 Velocity() const;
  // Steers by this velocity until the next destination.
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 DesiredVelocity() const;
  glm::vec3 SteeringTarget() const;
  // Where the agent is on the mesh (the object follows unless updatePosition
  // is off).
  glm::vec3 NextPosition() const;
  bool IsStopped() const;
  void SetStopped(bool stopped);
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }
  bool Warp(glm::vec3 position);
  bool IsOnNavMesh() const;

  void OnEnable() override;
  void OnDisable() override;

  // Used by the world's navigation.
  void AddToCrowd(NavCrowd& crowd);
  void LeaveCrowd();
  void BeforeCrowdUpdate();
  void AfterCrowdUpdate(float dt);

 private:
  NavAgentParams Params() const;

  Navigation* navigation_ = nullptr;
  NavCrowd* crowd_ = nullptr;
  NavAgentId id_;
  NavAgentParams applied_;
  glm::vec3 lastWritten_{0.0f};
  glm::vec3 velocity_{0.0f};  // what Velocity reads while off a crowd
  bool stopped_ = false;
  bool hasDestination_ = false;
  glm::vec3 destination_{0.0f};
};

}  // namespace engine
