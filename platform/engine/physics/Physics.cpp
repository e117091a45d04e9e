/*
 * Ties the world's colliders to their simulated bodies: it steps the simulation, turns contact
 * events into hook calls on components and answers spatial queries in terms of colliders. A
 * collider registers for a key that its body carries as user value, and events and query hits are
 * resolved back through the entry table. A fixed step syncs colliders into the bodies, simulates,
 * writes poses back and then reports contacts. Keys carry a generation, so one left from an
 * unregistered collider does not resolve to the slot's next owner.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

Physics::Physics() {
  bodies_.SetContactListener([this](const ContactEvent& e) { Dispatch(e); });
  scratch_.resize(64);
}

Physics::~Physics() = default;

Physics& Physics::Of(World& world) {
  Physics& p = world.Service<Physics>();
  // world_ stays null until the first request, so the step hook is added once however often this
  // is called.
  if (!p.world_) p.Attach(world);
  return p;
}

Physics& Physics::Current() { return Of(World::Get()); }

void Physics::Attach(World& world) {
  world_ = &world;
  bodies_.UseLayers(world.Layers());
  world.AddPhaseHook(Phase::AfterFixedStep, [this] { FixedStep(world_->GetTime().fixedDeltaTime); });
}

// The key holds the generation in its high 32 bits and the slot in its low 32: generation 2 in
// slot 3 gives 8589934595. Freed slots are reused before the table grows.
std::uint64_t Physics::Register(Collider* collider) {
  std::uint32_t index;
  if (!freeEntries_.empty()) {
    index = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  e.collider = collider;
  // A wrapping counter skips 0, which ColliderOf takes as no collider; it also keeps every key
  // nonzero, as Collider tests its key for zero to see whether it is registered.
  e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
  // The slot's last owner may have left places that belong to another object's components.
  e.handlers = {};
  return (std::uint64_t(e.generation) << 32) | index;
}

void Physics::Unregister(std::uint64_t key) {
  const auto index = static_cast<std::uint32_t>(key & 0xffffffffu);
  const auto generation = static_cast<std::uint32_t>(key >> 32);
  // A stale or repeated key must stop here: freeing a slot twice would later hand it to two
  // colliders.
  if (index >= entries_.size() || entries_[index].generation != generation || !entries_[index].collider)
    return;
  // The generation stays as it is until the slot is reused; until then the null collider makes the
  // old key resolve to nothing.
  entries_[index].collider = nullptr;
  freeEntries_.push_back(index);
}

Collider* Physics::ColliderOf(std::uint64_t user) const {
  const auto index = static_cast<std::uint32_t>(user & 0xffffffffu);
  const auto generation = static_cast<std::uint32_t>(user >> 32);
  if (generation == 0 || index >= entries_.size() || entries_[index].generation != generation) return nullptr;
  return entries_[index].collider;
}

// A body that is gone has user 0, which names no collider.
Collider* Physics::ColliderOf(BodyId body) const { return ColliderOf(bodies_.User(body)); }

void Physics::SyncTransforms() {
  simulated_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Collider* c = entries_[i].collider;
    if (!c || !c->IsActiveAndEnabled()) continue;
    c->Sync();
    // Asked after Sync, which may just have changed the body's kind.
    if (c->Simulated()) simulated_.push_back(c);
  }
}

void Physics::FixedStep(float dt) {
  SyncTransforms();
  bodies_.Simulate(dt);
  // Only the simulated bodies moved, and nothing but the simulation ran
  // since the sync listed them: the others are not visited again.
  for (Collider* c : simulated_) c->WriteBack();
  // Reported last, so handlers find the transforms at their new poses, and a collider they destroy
  // is no longer needed from simulated_.
  bodies_.ReportContacts();
}

namespace {

// A handler may destroy either side at once (memory and all): the delivery
// stops as soon as one of them is gone. The components are visited in their
// order, the handlers among them by their known places; once a handler
// changed the object's components, the places no longer hold and the walk
// goes on from where it stood, asking each component.
template <class Fn>
void ForEachHandler(Object& o, const Collider& other, ContactHandlerPlaces places, Fn&& fn) {
  const Ref<Object> self(&o);
  const Ref<const Collider> peer(&other);
  std::size_t i = 0;
  // With kMany the places are not listed, so the walk below asks every component from the first.
  if (places.count != ContactHandlerPlaces::kMany) {
    const std::uint64_t version = o.ComponentsVersion();
    for (std::size_t k = 0; k < places.count; ++k) {
      if (!self || !peer) return;
      i = places.at[k];
      // Stepping i past this component before the call keeps the fallback walk from calling it
      // twice: if the handler at place 1 adds a component, the walk resumes at 2.
      Component* c = o.ComponentAt(i++);
      if (!c || !c->IsActiveAndEnabled()) continue;
      // The cast needs no null test while the version is unchanged, since the places were found by
      // this same cast.
      fn(*ComponentAs<ContactHandler>(c));
      if (self && o.ComponentsVersion() != version) break;
    }
    // An unchanged version means that every listed handler has had its turn.
    if (!self || o.ComponentsVersion() == version) return;
  }
  for (; self && peer && i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (auto* h = ComponentAs<ContactHandler>(c)) fn(*h);
  }
}

void Deliver(const ContactEvent& e, Collider& self, Collider& other, bool flip, ContactHandlerPlaces places) {
  Object& o = self.GetObject();
  if (!o.Alive()) return;
  if (e.trigger) {
    ForEachHandler(o, other, places, [&](ContactHandler& h) {
      switch (e.phase) {
        case ContactPhase::Enter:
          h.OnTriggerEnter(other);
          break;
        case ContactPhase::Stay:
          h.OnTriggerStay(other);
          break;
        case ContactPhase::Exit:
          h.OnTriggerExit(other);
          break;
      }
    });
    return;
  }
  ContactPoint points[ContactEvent::kMaxPoints];
  // The event's normals suit side a; for b they are reversed, so (0, 1, 0) reaches b's handlers as
  // (0, -1, 0).
  for (int i = 0; i < e.pointCount; ++i) {
    points[i] = e.points[i];
    if (flip) points[i].normal = -points[i].normal;
  }
  Collision c;
  c.collider = &other;
  c.rigidbody = other.AttachedRigidbody();
  c.object = &other.GetObject();
  // The span views the local array above, so a handler that keeps contacts beyond the call must
  // copy the points.
  c.contacts = std::span<const ContactPoint>(points, static_cast<std::size_t>(e.pointCount));
  ForEachHandler(o, other, places, [&](ContactHandler& h) {
    switch (e.phase) {
      case ContactPhase::Enter:
        h.OnCollisionEnter(c);
        break;
      case ContactPhase::Stay:
        h.OnCollisionStay(c);
        break;
      case ContactPhase::Exit:
        h.OnCollisionExit(c);
        break;
    }
  });
}

}  // namespace

// Finds which components of the collider's object are handlers, and searches again only when the
// object's components version differs from the one noted. The key must belong to a registered
// collider, as the entry is used without a check; Dispatch resolves it first.
ContactHandlerPlaces Physics::HandlersOf(std::uint64_t user) {
  Entry& entry = entries_[static_cast<std::uint32_t>(user & 0xffffffffu)];
  ContactHandlerPlaces& places = entry.handlers;
  const Object& o = entry.collider->GetObject();
  if (places.foundAt == o.ComponentsVersion()) return places;
  places.foundAt = o.ComponentsVersion();
  places.count = 0;
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    if (!ComponentAs<ContactHandler>(o.ComponentAt(i))) continue;
    // Once the list is full, or a place reaches kMany, the partial list is given up, as it would
    // leave handlers out.
    if (places.count == places.at.size() || i >= ContactHandlerPlaces::kMany) {
      places.count = ContactHandlerPlaces::kMany;
      break;
    }
    places.at[places.count++] = static_cast<std::uint8_t>(i);
  }
  return places;
}

void Physics::Dispatch(const ContactEvent& e) {
  Collider* a = ColliderOf(e.userA);
  Collider* b = ColliderOf(e.userB);
  // If either collider is already unregistered, neither side is told.
  if (!a || !b) return;
  // Normals point from b to a: as a sees it, they point towards itself.
  // By value: a handler that adds a collider may move the entries.
  const ContactHandlerPlaces onA = HandlersOf(e.userA);
  if (onA.count != 0) Deliver(e, *a, *b, false, onA);
  // A handler may have destroyed b's collider in the meantime.
  if (ColliderOf(e.userB) != b || ColliderOf(e.userA) != a) return;
  // Looked up only now, because a's handlers may have added or removed components on b's object.
  const ContactHandlerPlaces onB = HandlersOf(e.userB);
  if (onB.count != 0) Deliver(e, *b, *a, true, onB);
}

ColliderHit Physics::ToColliderHit(const RaycastHit& h) const { return ColliderHit{ColliderOf(h.user), h}; }

std::optional<ColliderHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            LayerMask mask, QueryTriggers t) const {
  auto h = bodies_.Raycast(origin, direction, maxDistance, mask, t);
  if (!h) return std::nullopt;
  return ToColliderHit(*h);
}

void Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                         std::vector<ColliderHit>& out, LayerMask mask, QueryTriggers t) const {
  // The scratch list is a member shared between calls, so its contents last only until the next
  // RaycastAll.
  bodies_.RaycastAll(origin, direction, maxDistance, rayScratch_, mask, t);
  out.clear();
  for (const RaycastHit& h : rayScratch_) out.push_back(ToColliderHit(h));
}

std::optional<ColliderHit> Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                               float maxDistance, LayerMask mask, QueryTriggers t) const {
  auto h = bodies_.SphereCast(origin, radius, direction, maxDistance, mask, t);
  if (!h) return std::nullopt;
  return ToColliderHit(*h);
}

std::optional<ColliderHit> Physics::CapsuleCast(glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 direction,
                                                float maxDistance, LayerMask mask, QueryTriggers t) const {
  auto h = bodies_.CapsuleCast(p1, p2, radius, direction, maxDistance, mask, t);
  if (!h) return std::nullopt;
  return ToColliderHit(*h);
}

std::optional<ColliderHit> Physics::BoxCast(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                                            glm::vec3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggers t) const {
  auto h = bodies_.BoxCast(centre, halfExtents, rotation, direction, maxDistance, mask, t);
  if (!h) return std::nullopt;
  return ToColliderHit(*h);
}

namespace {
// Packs the colliders found at the front of out, skipping bodies that resolve to none: of three
// bodies whose second has no collider, places 0 and 1 are filled and 2 is returned.
int ToColliders(const Physics& p, std::span<const BodyId> bodies, int n, std::span<Collider*> out) {
  int written = 0;
  for (int i = 0; i < n && static_cast<std::size_t>(written) < out.size(); ++i)
    if (Collider* c = p.ColliderOf(bodies[static_cast<std::size_t>(i)]))
      out[static_cast<std::size_t>(written++)] = c;
  return written;
}
}  // namespace

int Physics::OverlapSphere(glm::vec3 centre, float radius, std::span<Collider*> out, LayerMask mask,
                           QueryTriggers t) const {
  // The scratch only grows; the span below is cut to the size of out, so the query is offered no
  // more room than the caller has.
  if (scratch_.size() < out.size()) scratch_.resize(out.size());
  const std::span<BodyId> ids(scratch_.data(), out.size());
  return ToColliders(*this, ids, bodies_.OverlapSphere(centre, radius, ids, mask, t), out);
}

int Physics::OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation, std::span<Collider*> out,
                        LayerMask mask, QueryTriggers t) const {
  if (scratch_.size() < out.size()) scratch_.resize(out.size());
  const std::span<BodyId> ids(scratch_.data(), out.size());
  return ToColliders(*this, ids, bodies_.OverlapBox(centre, halfExtents, rotation, ids, mask, t), out);
}

int Physics::OverlapCapsule(glm::vec3 p1, glm::vec3 p2, float radius, std::span<Collider*> out,
                            LayerMask mask, QueryTriggers t) const {
  if (scratch_.size() < out.size()) scratch_.resize(out.size());
  const std::span<BodyId> ids(scratch_.data(), out.size());
  return ToColliders(*this, ids, bodies_.OverlapCapsule(p1, p2, radius, ids, mask, t), out);
}

// Appends the colliders of all spheres to one flat list, in sphere order. The bounds between
// spheres are not kept, and no duplicates are removed here.
void Physics::OverlapSpheres(std::span<const glm::vec4> spheres, std::size_t perSphere,
                             std::vector<Collider*>& out, LayerMask mask, QueryTriggers t) const {
  // Passed on as a span, so it needs one place per sphere before the query runs.
  sphereCounts_.resize(spheres.size());
  bodies_.OverlapSpheres(spheres, perSphere, overlapScratch_, sphereCounts_, mask, t);
  out.clear();
  std::size_t next = 0;
  for (const int count : sphereCounts_) {
    // The ids of all spheres lie end to end: counts of 2, 0 and 1 give the ranges 0 to 2, an empty
    // one, and 2 to 3.
    const std::size_t end = next + static_cast<std::size_t>(count);
    for (; next < end; ++next)
      if (Collider* c = ColliderOf(overlapScratch_[next])) out.push_back(c);
  }
}

bool Physics::SpheresFind(const Collider& collider, std::span<const glm::vec4> spheres, std::size_t perSphere,
                          LayerMask mask, QueryTriggers t) const {
  // Only a registered collider's body is ever listed.
  if (ColliderOf(collider.Body()) != &collider) return false;
  return bodies_.SpheresFind(collider.Body(), spheres, perSphere, mask, t);
}

void Physics::OverlapSphere(glm::vec3 centre, float radius, std::vector<Collider*>& out, LayerMask mask,
                            QueryTriggers t) const {
  bodies_.OverlapSphere(centre, radius, overlapScratch_, mask, t);
  out.clear();
  for (BodyId id : overlapScratch_)
    if (Collider* c = ColliderOf(id)) out.push_back(c);
}

// Tests the two bodies at the poses given, not at their current ones. The shapes are those the
// bodies hold, so a collider setting changed since its last Sync does not count yet.
std::optional<Penetration> Physics::ComputePenetration(const Collider& a, glm::vec3 posA, glm::quat rotA,
                                                       const Collider& b, glm::vec3 posB,
                                                       glm::quat rotB) const {
  return bodies_.ComputePenetration(a.Body(), posA, rotA, b.Body(), posB, rotB);
}

}  // namespace engine
