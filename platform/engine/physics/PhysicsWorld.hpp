#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/BodyDef.hpp"
#include "engine/physics/PhysicsLayers.hpp"

namespace engine {

// Whether a query sees trigger bodies: the world's default, never, or always.
enum class QueryTriggers : std::uint8_t { UseGlobal, Ignore, Collide };

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  BodyId body;
  std::uint64_t user = 0;
};

// How far and along which direction body A must move to stop overlapping B.
struct Penetration {
  glm::vec3 direction{0.0f};
  float distance = 0.0f;
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from B towards A
  float separation = 0.0f;
};

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A touching pair, reported once per fixed step while it lasts. Exit is also
// sent when either body is switched off or destroyed.
struct ContactEvent {
  static constexpr int kMaxPoints = 4;
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;  // either body is a trigger: no points
  BodyId a, b;
  std::uint64_t userA = 0, userB = 0;
  int pointCount = 0;
  ContactPoint points[kMaxPoints];
};

struct PhysicsWorldDef {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  // While the world stands still (its last step changed nothing), sphere
  // overlaps asked again are answered from memory, with the same answer
  // until anything changes; off only to compare with.
  bool rememberQueries = true;
};

// The physics of one engine world: bodies, the layer matrix, contact and
// trigger pairs, and queries. Step it at the fixed rate.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(PhysicsWorldDef def = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  PhysicsLayers& Layers() { return *layers_; }
  const PhysicsLayers& Layers() const { return *layers_; }
  // Reads another table (a world's) from now on; it must outlive this.
  void UseLayers(PhysicsLayers& table) {
    layers_ = &table;
    RefreshLayerMatrix();
  }
  // Call after changing the layer matrix so existing pairs follow it.
  void RefreshLayerMatrix();

  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 g);
  bool QueriesHitTriggers() const { return def_.queriesHitTriggers; }
  void SetQueriesHitTriggers(bool on) { def_.queriesHitTriggers = on; }

  // ---- Bodies -------------------------------------------------------------
  BodyId CreateBody(const BodyDef& def);
  // Removes the body now; its pairs send Exit at the next Step.
  void DestroyBody(BodyId id);
  bool Exists(BodyId id) const;
  std::size_t BodyCount() const;

  void SetShape(BodyId id, const ShapeDef& shape);
  const ShapeDef* Shape(BodyId id) const;
  void SetEnabled(BodyId id, bool enabled);
  bool Enabled(BodyId id) const;
  void SetTrigger(BodyId id, bool trigger);
  bool Trigger(BodyId id) const;
  void SetLayer(BodyId id, int layer);
  int Layer(BodyId id) const;
  void SetKind(BodyId id, BodyKind kind);
  BodyKind Kind(BodyId id) const;
  void SetMaterial(BodyId id, PhysicsMaterial material);
  PhysicsMaterial Material(BodyId id) const;
  void SetGroup(BodyId id, std::uint64_t group);
  std::uint64_t User(BodyId id) const;

  // Places the body (teleport).
  void SetPose(BodyId id, glm::vec3 position, glm::quat rotation);
  glm::vec3 Position(BodyId id) const;
  glm::quat Rotation(BodyId id) const;
  // World-space bounds of the body.
  void Bounds(BodyId id, glm::vec3& min, glm::vec3& max) const;
  // The point of the body nearest to p; p itself when p is inside.
  glm::vec3 ClosestPoint(BodyId id, glm::vec3 p) const;

  // Dynamic bodies.
  void SetMass(BodyId id, float mass);
  float Mass(BodyId id) const;
  void SetDrag(BodyId id, float drag, float angularDrag);
  void SetUseGravity(BodyId id, bool on);
  void SetFreeze(BodyId id, std::uint32_t freeze);
  glm::vec3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, glm::vec3 v);
  glm::vec3 AngularVelocity(BodyId id) const;  // radians per second
  void SetAngularVelocity(BodyId id, glm::vec3 w);
  void AddForce(BodyId id, glm::vec3 force);      // for the next step
  void AddImpulse(BodyId id, glm::vec3 impulse);  // now
  void AddTorque(BodyId id, glm::vec3 torque);
  void AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 point);
  bool Sleeping(BodyId id) const;
  void Sleep(BodyId id);
  void WakeUp(BodyId id);

  // ---- Stepping and contacts ---------------------------------------------
  using ContactListener = std::function<void(const ContactEvent&)>;
  void SetContactListener(ContactListener listener) { listener_ = std::move(listener); }
  // Simulates dt seconds, then reports contact and trigger pairs.
  void Step(float dt) {
    Simulate(dt);
    ReportContacts();
  }
  // The two halves of Step, for callers that act in between.
  void Simulate(float dt);
  void ReportContacts();

  // ---- Queries ------------------------------------------------------------
  // Directions need not be normalised; a zero direction finds nothing.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // All hits, nearest first, into `out` (cleared; reuse it to avoid allocating).
  void RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::vector<RaycastHit>& out,
                  LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Casts do not hit bodies the shape already overlaps where it starts.
  std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                       LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // A capsule given by the centres of its two caps.
  std::optional<RaycastHit> CapsuleCast(glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 direction,
                                        float maxDistance, LayerMask mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::optional<RaycastHit> BoxCast(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                                    glm::vec3 direction, float maxDistance, LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;

  // Overlaps write up to out.size() bodies and return how many they wrote;
  // they allocate nothing.
  int OverlapSphere(glm::vec3 centre, float radius, std::span<BodyId> out, LayerMask mask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  int OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation, std::span<BodyId> out,
                 LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  int OverlapCapsule(glm::vec3 p1, glm::vec3 p2, float radius, std::span<BodyId> out,
                     LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Several spheres (centre, radius) at once: what one OverlapSphere per
  // sphere into a buffer of perSphere would write, sphere after sphere, into
  // out (cleared first), with counts[i] bodies for sphere i. One walk of the
  // broadphase serves them all; it allocates nothing once out has grown.
  void OverlapSpheres(std::span<const glm::vec4> spheres, std::size_t perSphere, std::vector<BodyId>& out,
                      std::span<int> counts, LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Whether OverlapSpheres with the same spheres, cap and filters would list
  // the body: tests that one body against each sphere, and walks the
  // broadphase only to keep the cap of a sphere that holds it. A sphere
  // that is not finite finds nothing.
  bool SpheresFind(BodyId body, std::span<const glm::vec4> spheres, std::size_t perSphere,
                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Convenience forms that fill a vector (cleared first).
  void OverlapSphere(glm::vec3 centre, float radius, std::vector<BodyId>& out, LayerMask mask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  bool CheckSphere(glm::vec3 centre, float radius, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  bool CheckCapsule(glm::vec3 p1, glm::vec3 p2, float radius, LayerMask mask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;

  // Penetration of body A placed at (posA, rotA) into body B placed at
  // (posB, rotB); nothing when they do not overlap.
  std::optional<Penetration> ComputePenetration(BodyId a, glm::vec3 posA, glm::quat rotA, BodyId b,
                                                glm::vec3 posB, glm::quat rotB) const;

  // Sweeps and overlaps of a free shape, skipping one body (the caster's
  // own) and the bodies of its group; used by the character mover.
  std::optional<RaycastHit> ShapeCast(const ShapeDef& shape, glm::vec3 position, glm::quat rotation,
                                      glm::vec3 direction, float maxDistance, LayerMask mask,
                                      QueryTriggers triggers, BodyId ignore) const;
  // Pushes out of every overlapping solid body: returns the summed push, at
  // most maxPairs bodies considered.
  glm::vec3 ShapeDepenetration(const ShapeDef& shape, glm::vec3 position, glm::quat rotation, LayerMask mask,
                               BodyId ignore) const;

  struct Impl;

 private:
  PhysicsWorldDef def_;
  PhysicsLayers ownLayers_;
  PhysicsLayers* layers_ = &ownLayers_;
  ContactListener listener_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
