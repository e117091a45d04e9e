#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

class World;
class Collider;
class Rigidbody;

// A query hit with the collider it found.
struct ColliderHit {
  Collider* collider = nullptr;
  RaycastHit hit;
};

// Where the contact handlers sit among the components of a collider's
// object, found again only when its components change: a contact goes to a
// few handlers among many components, every fixed step it lasts.
struct ContactHandlerPlaces {
  static constexpr std::uint8_t kMany = 0xff;  // more than are kept: every component is asked
  std::uint64_t foundAt = 0;                   // the object's components version; 0: not yet
  std::uint8_t count = 0;
  std::array<std::uint8_t, 6> at{};
};

// The physics of an engine world: its PhysicsWorld, the colliders of its
// objects, and the fixed-step work (transforms into bodies, the simulation,
// bodies back into transforms, contact hooks).
class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The service of a world, stepped with its fixed steps.
  static Physics& Of(World& world);
  // Of(World::Get()).
  static Physics& Current();

  PhysicsWorld& Bodies() { return bodies_; }
  const PhysicsWorld& Bodies() const { return bodies_; }
  PhysicsLayers& Layers() { return bodies_.Layers(); }
  // Changes the layer matrix and lets existing bodies follow it.
  void IgnoreLayerCollision(int a, int b, bool ignore = true) {
    bodies_.Layers().SetIgnoreCollision(a, b, ignore);
    bodies_.RefreshLayerMatrix();
  }
  LayerMask GetMask(std::initializer_list<std::string_view> names) const {
    return bodies_.Layers().GetMask(names);
  }

  // Brings every collider's body to its object's transform now (done before
  // each fixed step anyway); call after moving objects to query at once.
  void SyncTransforms();
  // One fixed step of dt seconds (the world's fixed-step hook calls it).
  void FixedStep(float dt);

  Collider* ColliderOf(BodyId body) const;
  Collider* ColliderOf(std::uint64_t user) const;

  // Queries answering with colliders.
  std::optional<ColliderHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggers t = QueryTriggers::UseGlobal) const;
  void RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::vector<ColliderHit>& out,
                  LayerMask mask = kAllLayers, QueryTriggers t = QueryTriggers::UseGlobal) const;
  std::optional<ColliderHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                        float maxDistance, LayerMask mask = kAllLayers,
                                        QueryTriggers t = QueryTriggers::UseGlobal) const;
  std::optional<ColliderHit> CapsuleCast(glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 direction,
                                         float maxDistance, LayerMask mask = kAllLayers,
                                         QueryTriggers t = QueryTriggers::UseGlobal) const;
  std::optional<ColliderHit> BoxCast(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                                     glm::vec3 direction, float maxDistance, LayerMask mask = kAllLayers,
                                     QueryTriggers t = QueryTriggers::UseGlobal) const;
  // Into the caller's buffer, allocating nothing; returns how many it wrote.
  int OverlapSphere(glm::vec3 centre, float radius, std::span<Collider*> out, LayerMask mask = kAllLayers,
                    QueryTriggers t = QueryTriggers::UseGlobal) const;
  int OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation, std::span<Collider*> out,
                 LayerMask mask = kAllLayers, QueryTriggers t = QueryTriggers::UseGlobal) const;
  int OverlapCapsule(glm::vec3 p1, glm::vec3 p2, float radius, std::span<Collider*> out,
                     LayerMask mask = kAllLayers, QueryTriggers t = QueryTriggers::UseGlobal) const;
  // The colliders of several spheres (centre, radius), sphere after sphere,
  // at most perSphere of each, into out (cleared first): what one
  // OverlapSphere per sphere into a buffer of perSphere would find, in one
  // walk of the broadphase. Allocates nothing once the buffers have grown.
  void OverlapSpheres(std::span<const glm::vec4> spheres, std::size_t perSphere, std::vector<Collider*>& out,
                      LayerMask mask = kAllLayers, QueryTriggers t = QueryTriggers::UseGlobal) const;
  // Whether OverlapSpheres with the same arguments would list the collider,
  // at the cost of testing that one collider.
  bool SpheresFind(const Collider& collider, std::span<const glm::vec4> spheres, std::size_t perSphere,
                   LayerMask mask = kAllLayers, QueryTriggers t = QueryTriggers::UseGlobal) const;
  // Every collider found (the vector is cleared first).
  void OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& out, LayerMask mask = kAllLayers,
                     QueryTriggers t = QueryTriggers::UseGlobal) const;
  bool CheckSphere(glm::vec3 centre, float radius, LayerMask mask = kAllLayers,
                   QueryTriggers t = QueryTriggers::UseGlobal) const {
    return bodies_.CheckSphere(centre, radius, mask, t);
  }
  bool CheckCapsule(glm::vec3 p1, glm::vec3 p2, float radius, LayerMask mask = kAllLayers,
                    QueryTriggers t = QueryTriggers::UseGlobal) const {
    return bodies_.CheckCapsule(p1, p2, radius, mask, t);
  }
  // How far and which way `a` placed at (posA, rotA) must move to leave `b`
  // placed at (posB, rotB).
  std::optional<Penetration> ComputePenetration(const Collider& a, glm::vec3 posA, glm::quat rotA,
                                                const Collider& b, glm::vec3 posB, glm::quat rotB) const;

  // Used by colliders: a key that finds them again from their bodies.
  std::uint64_t Register(Collider* collider);
  void Unregister(std::uint64_t key);

 private:
  void Attach(World& world);
  void Dispatch(const ContactEvent& e);
  ColliderHit ToColliderHit(const RaycastHit& h) const;

  PhysicsWorld bodies_;
  struct Entry {
    Collider* collider = nullptr;
    std::uint32_t generation = 0;
    ContactHandlerPlaces handlers;
  };
  // Up to date for the collider's object as it is now.
  ContactHandlerPlaces HandlersOf(std::uint64_t user);
  std::vector<Entry> entries_;
  std::vector<Collider*> simulated_;  // as of the last sync
  std::vector<std::uint32_t> freeEntries_;
  mutable std::vector<BodyId> scratch_;
  mutable std::vector<BodyId> overlapScratch_;
  mutable std::vector<int> sphereCounts_;
  mutable std::vector<RaycastHit> rayScratch_;
  World* world_ = nullptr;
};

}  // namespace engine
