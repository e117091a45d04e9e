#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.hpp"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;         // metres per second
  float acceleration = 8.0f;  // metres per second squared
  float stoppingDistance = 0.0f;
  // Slow down over the last stretch of a path (two radii) instead of
  // arriving at full speed.
  bool autoBraking = true;
  bool avoidance = true;  // steer round the other agents
};

struct NavAgentId {
  int index = -1;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(NavAgentId, NavAgentId) = default;
};

// Agents walking one navigation mesh together, steering round each other.
// The crowd's update walks every place it has room for, used or not, so it
// makes room for a few agents and doubles it (up to the most it may hold)
// whenever an agent would not fit: the agents move over as they are, each
// in its place. What moves over anew is a path search still under way when
// the room grows, or a path as long as the crowd keeps: it is asked for
// again, and the next searches may come in another order than they would
// have in a crowd that had the room at once.
class NavCrowd {
 public:
  // Room made at first, and each time it runs out, twice as much.
  static constexpr int kFirstRoom = 64;

  explicit NavCrowd(const NavMesh& mesh, int maxAgents = 256, float maxAgentRadius = 2.0f,
                    int firstRoom = kFirstRoom);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  const NavMesh& Mesh() const { return mesh_; }
  // An agent at the mesh point nearest `position`; an empty id when the
  // crowd is full. An agent placed off the mesh is not on it until warped.
  NavAgentId Add(glm::vec3 position, const NavAgentParams& params);
  void Remove(NavAgentId id);
  bool Valid(NavAgentId id) const;
  int Count() const { return count_; }
  // The places the crowd has made room for, and the most it may hold.
  int Room() const { return room_; }
  int MaxAgents() const { return static_cast<int>(slots_.size()); }

  void SetParams(NavAgentId id, const NavAgentParams& params);
  const NavAgentParams* Params(NavAgentId id) const;
  // False when no mesh point lies near the destination.
  bool SetDestination(NavAgentId id, glm::vec3 destination);
  glm::vec3 Destination(NavAgentId id) const;
  bool HasDestination(NavAgentId id) const;
  void ClearDestination(NavAgentId id);
  // Stop keeps the destination; Resume heads for it again.
  void Stop(NavAgentId id);
  void Resume(NavAgentId id);
  bool Stopped(NavAgentId id) const;
  // Moves the agent to the mesh point nearest `position` at once.
  bool Warp(NavAgentId id, glm::vec3 position);
  // Steers by a velocity instead of a destination.
  void Move(NavAgentId id, glm::vec3 velocity);
  // Sets the current velocity; the agent keeps its path and steers on from it.
  void SetVelocity(NavAgentId id, glm::vec3 velocity);

  void Update(float dt);
  // Agents at rest with nothing near them sit the crowd's update out (on by
  // default): their update would leave them exactly as they are, and it is
  // most of what a crowd of standing animals costs. Off, every agent runs.
  void SetRestingAgentsSitOut(bool sitOut) { restingSitOut_ = sitOut; }

  glm::vec3 Position(NavAgentId id) const;
  glm::vec3 Velocity(NavAgentId id) const;
  glm::vec3 DesiredVelocity(NavAgentId id) const;
  // Along the path to the destination; 0 without one.
  float RemainingDistance(NavAgentId id) const;
  bool PathPending(NavAgentId id) const;
  bool HasPath(NavAgentId id) const;
  NavPathStatus PathStatus(NavAgentId id) const;
  bool OnMesh(NavAgentId id) const;
  // The next corner the agent walks to.
  glm::vec3 SteeringTarget(NavAgentId id) const;

 private:
  struct Slot {
    std::uint32_t generation = 0;
    bool used = false;
    NavAgentParams params;
    glm::vec3 destination{0.0f};
    bool hasDestination = false;
    bool stopped = false;
    bool arrived = false;
    float remaining = 0.0f;
    // The polygon stood on and the centre of the walls looked round for,
    // when last found valid (the library's poly ref, widened).
    std::uint64_t validPoly = 0;
    glm::vec3 validCentre{0.0f};
  };
  // The crowd's agents stay where it made them: looked up once.
  dtCrowdAgent& Agent(int index) const { return *agents_[static_cast<std::size_t>(index)]; }
  Slot* Get(NavAgentId id);
  const Slot* Get(NavAgentId id) const;
  // A library crowd with room for `room` agents, avoiding as ours do.
  dtCrowd* MakeCrowd(int room) const;
  // Doubles the room (within the most the crowd may hold); false when full.
  bool Grow();
  void ApplyParams(int index, const NavAgentParams& p);
  bool Request(int index, Slot& slot);
  float ComputeRemaining(int index) const;
  bool Still(int index);
  bool AmongStill(int index) const;
  void SitOutResting(float dt);
  void ReturnResting();

  const NavMesh& mesh_;
  float maxAgentRadius_ = 2.0f;
  int room_ = 0;
  dtCrowd* crowd_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<dtCrowdAgent*> agents_;
  std::vector<int> usedSlots_;  // in index order: the update walks the agents, not every slot
  std::vector<int> resting_;    // agents sitting this update out
  std::vector<char> still_;     // by slot: among them
  int count_ = 0;
  bool restingSitOut_ = true;
};

}  // namespace engine
