#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavCrowd.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/PhysicsLayers.hpp"

namespace engine {

class World;
class NavMeshAgent;

// The navigation of an engine world: its mesh, the crowd of its agents, and
// the per-frame agent update.
class Navigation {
 public:
  Navigation();
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  static Navigation& Of(World& world);
  static Navigation& Current();

  // Replaces the mesh; agents move onto the new one where they stand.
  void SetMesh(std::shared_ptr<NavMesh> mesh);
  const NavMesh* Mesh() const { return mesh_.get(); }
  NavCrowd* Crowd() { return crowd_.get(); }
  // How many agents the crowd holds (512 by default); agents beyond it stay
  // off the mesh. Remakes the crowd with its agents.
  void SetMaxAgents(int maxAgents);
  int MaxAgents() const { return maxAgents_; }

  // Builds a mesh from the world's static colliders marked navigationStatic
  // (all static ones on `mask` when `markedOnly` is false) and uses it.
  bool BuildFromScene(const NavMeshBuildSettings& settings, std::string* error = nullptr,
                      LayerMask mask = kAllLayers, bool markedOnly = true);
  // Stored bytes (NavMesh::Save) instead of a build.
  bool Load(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  std::optional<glm::vec3> SamplePosition(glm::vec3 p, float maxDistance) const;
  NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;
  NavRaycastHit Raycast(glm::vec3 from, glm::vec3 to) const;

  // Runs the crowd by dt and moves the agents' objects (the frame hook).
  void Update(float dt);

  // Used by agents.
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);

 private:
  void Attach(World& world);

  std::shared_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  World* world_ = nullptr;
  int maxAgents_ = 512;
};

}  // namespace engine
