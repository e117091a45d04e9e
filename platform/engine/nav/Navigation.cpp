/*
 * Keeps one navigation mesh per world together with a crowd made from it, and drives the
 * registered agents through that crowd. A mesh arrives built from colliders or loaded from bytes,
 * and both ways end in SetMesh, which swaps the crowd and moves the agents across. The agent list
 * outlives any mesh, so agents may register before there is one. Each frame's hook runs Update,
 * and without a mesh the queries return empty results.
 */
#include "engine/nav/Navigation.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "log/Log.hpp"

namespace engine {

Navigation::Navigation() = default;

// Agents keep a raw pointer to the crowd, so they let go while it still exists; members are
// destroyed after this body.
Navigation::~Navigation() {
  for (NavMeshAgent* a : agents_) a->LeaveCrowd();
}

Navigation& Navigation::Of(World& world) {
  Navigation& n = world.Service<Navigation>();
  // A null world_ marks the first use, so the frame hook is added only once.
  if (!n.world_) n.Attach(world);
  return n;
}

Navigation& Navigation::Current() { return Of(World::Get()); }

void Navigation::Attach(World& world) {
  world_ = &world;
  world.AddPhaseHook(Phase::BeforeFrame, [this] { Update(world_->GetTime().deltaTime); });
}

void Navigation::SetMesh(std::shared_ptr<NavMesh> mesh) {
  // Agents leave before the crowd is destroyed, and the crowd goes before the mesh it was made
  // from is released. A null mesh leaves the agents registered but without a crowd.
  for (NavMeshAgent* a : agents_) a->LeaveCrowd();
  crowd_.reset();
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  crowd_ = std::make_unique<NavCrowd>(*mesh_, maxAgents_);
  for (NavMeshAgent* a : agents_) a->AddToCrowd(*crowd_);
}

void Navigation::SetMaxAgents(int maxAgents) {
  maxAgents_ = std::max(maxAgents, 1);
  // The argument is a copy of the shared pointer, so the mesh survives being set again.
  SetMesh(mesh_);
}

bool Navigation::BuildFromScene(const NavMeshBuildSettings& settings, std::string* error, LayerMask mask,
                                bool markedOnly) {
  if (!world_) return false;
  World::Scope scope(*world_);
  NavGeometry geometry;
  std::vector<Collider*> colliders;
  FindAll<Collider>(colliders);
  PhysicsWorld& bodies = Physics::Of(*world_).Bodies();
  for (Collider* c : colliders) {
    if (!c->IsActiveAndEnabled() || c->IsTrigger()) continue;
    if (markedOnly && !c->navigationStatic) continue;
    if (!PhysicsLayers::InMask(c->GetObject().Layer(), mask)) continue;
    if (bodies.Kind(c->Body()) != BodyKind::Static) continue;
    const ShapeDef* shape = bodies.Shape(c->Body());
    if (!shape) continue;
    // Applied right to left: the shape's centre offset is turned with the body, then moved to its
    // position.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), bodies.Position(c->Body())) *
                           glm::mat4_cast(bodies.Rotation(c->Body())) *
                           glm::translate(glm::mat4(1.0f), shape->centre);
    switch (shape->kind) {
      case ShapeKind::Box:
        geometry.AddBox(shape->size, pose);
        break;
      case ShapeKind::Sphere:
        geometry.AddBox(glm::vec3(shape->radius * 2.0f), pose);
        break;
      case ShapeKind::Capsule: {
        glm::vec3 size(shape->radius * 2.0f);
        // The height is end to end and at least the diameter: radius 0.5 and height 2 along y give
        // a box of 1 by 2 by 1.
        size[shape->axis] = std::max(shape->height, shape->radius * 2.0f);
        geometry.AddBox(size, pose);
        break;
      }
      case ShapeKind::Mesh:
        if (shape->mesh) geometry.AddTriangles(shape->mesh->vertices, shape->mesh->indices, pose);
        break;
    }
  }
  auto mesh = NavMesh::Build(geometry, settings, error);
  // A failed build returns before SetMesh, so the current mesh and crowd stay in use.
  if (!mesh) {
    logging::Warn("nav", "navigation mesh not built: {}",
                  error ? *error : std::string("no walkable geometry"));
    return false;
  }
  SetMesh(std::shared_ptr<NavMesh>(std::move(mesh)));
  return true;
}

bool Navigation::Load(std::span<const std::uint8_t> bytes, std::string* error) {
  // Kept locally so the log has the reason even when the caller passes no error string.
  std::string reason;
  auto mesh = NavMesh::Load(bytes, &reason);
  if (!mesh) {
    logging::Warn("nav", "stored navigation mesh refused: {}", reason);
    if (error) *error = reason;
    return false;
  }
  SetMesh(std::shared_ptr<NavMesh>(std::move(mesh)));
  return true;
}

std::optional<glm::vec3> Navigation::SamplePosition(glm::vec3 p, float maxDistance) const {
  return mesh_ ? mesh_->SamplePosition(p, maxDistance) : std::nullopt;
}

NavPath Navigation::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  return mesh_ ? mesh_->CalculatePath(from, to) : NavPath{};
}

NavRaycastHit Navigation::Raycast(glm::vec3 from, glm::vec3 to) const {
  if (!mesh_) return NavRaycastHit{true, from, glm::vec3(0.0f), 0.0f};
  return mesh_->Raycast(from, to);
}

void Navigation::Register(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
  agents_.push_back(agent);
  // With no crowd yet, the agent waits in the list until SetMesh adds it.
  if (crowd_) agent->AddToCrowd(*crowd_);
}

void Navigation::Unregister(NavMeshAgent* agent) {
  agent->LeaveCrowd();
  agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void Navigation::Update(float dt) {
  if (!crowd_ || dt <= 0.0f) return;
  // Every agent finishes its step before the crowd moves, and none reads back until it has.
  // Indexing stays valid if the vector grows during a call.
  for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->BeforeCrowdUpdate();
  crowd_->Update(dt);
  for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->AfterCrowdUpdate(dt);
}

}  // namespace engine
