/*
 * Runs the rigid bodies of one world over Bullet and answers rays, casts and overlaps about them.
 * Bodies live in slots named by an index and a generation, and the setters edit a slot's
 * definition, push it into its Bullet body and give the slot a new stamp. Simulate steps the world
 * and ReportContacts then compares the touching pairs with those of the previous report to send
 * Enter, Stay and Exit. Queries walk the broadphase trees, filter through one acceptance test and
 * measure exactly against each shape. Casts, pushes, bounds and sphere overlaps are remembered and
 * reused while the stamps they were made under still hold. The const queries share scratch
 * buffers, so two of them must not run at the same time on one world.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtx/quaternion.hpp>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/physics/BulletIncludes.hpp"
#include "engine/physics/SphereOverlapMemo.hpp"
#include "log/Log.hpp"

namespace engine {

using bt::G;
using bt::V;

// Named, not anonymous: the world's implementation holds these records.
namespace physics_world_detail {

// Longer rays and casts are cut to this, so a caller may pass infinity: the end point stays
// finite, and hit distances are fractions of the cut length.
constexpr float kMaxQueryDistance = 1.0e5f;
// Manifold points closer than this count as touching.
constexpr float kTouchDistance = 0.01f;

// The last shape cast made on behalf of a body (a character's own moves): its
// question, the bodies it could meet with their stamps, and its answer. The
// same cast through the same unchanged bodies has the same answer, so a
// character standing on the ground does not cast again every frame.
struct SweepMemo {
  // Needed beside the result, because an empty result is an answer too: the cast was made and met
  // nothing.
  bool known = false;
  ShapeDef shape;
  btTransform from;
  glm::vec3 dir{0.0f};
  float dist = 0.0f;
  LayerMask mask = 0;
  bool hitTriggers = false;
  bool skipStartOverlaps = false;
  // The stamp of the body the cast ignores. Its group decides which bodies the cast passes
  // through, so a change of the body itself also ends the answer.
  std::uint64_t selfStamp = 0;
  // The pointers are compared and not followed. A destroyed body's address may come back for a new
  // one, but the stamp beside it differs, so the lists no longer match.
  std::vector<std::pair<const btCollisionObject*, std::uint64_t>> candidates;
  std::optional<RaycastHit> result;
  // The bounds of the whole sweep, which the question alone decides.
  btVector3 boundsMin{0, 0, 0};
  btVector3 boundsMax{0, 0, 0};
};

// The same for the last push out of overlaps asked for a body.
struct PushMemo {
  // Set once a push has been worked out; before that the other fields hold nothing to compare
  // with.
  bool known = false;
  ShapeDef shape;
  btTransform at;
  LayerMask mask = 0;
  std::uint64_t selfStamp = 0;
  std::vector<std::pair<const btCollisionObject*, std::uint64_t>> candidates;
  // The sum of the pushes out of the candidates, which is zero when none of them overlapped.
  btVector3 total{0, 0, 0};
};

// One place in the body table. Places are reused after a body is destroyed, and the generation,
// raised at each reuse, makes the ids of the earlier body fail. The memos need no clearing on
// reuse, since the new body gets a stamp that none of them was made under.
struct BodySlot {
  std::uint32_t generation = 0;
  // Changes with everything a query reads of the body (pose, shape, layer,
  // group, trigger, being in the world); never repeats within a world.
  std::uint64_t stamp = 0;
  SweepMemo memo;
  PushMemo pushMemo;
  // The world bounds as of `boundsStamp`: asked for every frame by whoever
  // measures distances to the body, which mostly stands still.
  std::uint64_t boundsStamp = 0;
  // The stamp the broadphase bounds were last set at by a placement.
  std::uint64_t broadphaseStamp = 0;
  btVector3 boundsMin{0, 0, 0};
  btVector3 boundsMax{0, 0, 0};
  // Cleared before the Exit events of a destroyed body go out, so listeners already find its id
  // dead while the slot is still being taken apart.
  bool alive = false;
  BodyDef def;
  // Whether the Bullet world holds the body now. It differs from def.enabled when the shape is not
  // usable, and for moments while a setter takes the body out and puts it back.
  bool inWorld = false;
  bool valid = false;  // has a usable shape
  // The shape's centre relative to the body's origin. It is a pure translation, as a shape
  // definition has no rotation of its own here.
  btTransform offset = btTransform::getIdentity();
  // Bullet keeps raw pointers between these objects: the rigid body to the outer shape, the
  // compound to the core, the mesh shape to its array, the array to the two vectors. They are
  // heap-owned, so they stay where they are when the slot table grows. The rigid body is declared
  // last and so destroyed first, before the shapes it points at.
  std::unique_ptr<btCollisionShape> core;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btRigidBody> rb;

  // What the simulation collides with: the compound when the shape is off centre, otherwise the
  // core itself. The exact queries use the core with CoreTransform instead, which spares them the
  // compound.
  btCollisionShape* Outer() const {
    return compound ? static_cast<btCollisionShape*>(compound.get()) : core.get();
  }
  // Where the core stands in the world. The offset is applied first and then the pose: a centre of
  // (0, 1, 0) on an unturned body at (5, 0, 0) gives (5, 1, 0).
  btTransform CoreTransform() const { return rb->getWorldTransform() * offset; }
};

// One touching pair in one report. The body with the smaller slot index is always a, so the same
// two bodies give the same key whichever way round Bullet lists them.
struct PairRecord {
  std::uint64_t key = 0;
  BodyId a, b;
  std::uint64_t userA = 0, userB = 0;
  bool trigger = false;
  bool reported = false;  // its Enter reached the listener
  int pointCount = 0;
  ContactPoint points[ContactEvent::kMaxPoints];
};

// Puts a in the upper half, so keys sort by a and then by b: slots 2 and 5 give 2 * 2^32 + 5.
// Callers pass the smaller index first; the other order would be a different key.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(glm::quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A vector too short to have a direction gives zero, and so does one with a NaN in it, because the
// comparison is then false. An infinite one comes out as NaN, which is why callers test the result
// with Finite as well.
glm::vec3 SafeNormalize(glm::vec3 v) {
  const float l = glm::length(v);
  return l > 1e-8f ? v / l : glm::vec3(0.0f);
}

// Nearest point to p on triangle abc.
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
  // Decides which part of the triangle faces p: first the corners, then the edges, then the
  // inside. The early returns depend on one another, since an edge test assumes that the corners
  // tested before it were ruled out. Keep their order.
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const btScalar vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // The three products are the weights of the corners. With a = (0, 0, 0), b = (1, 0, 0), c = (0,
  // 1, 0) and p = (0.25, 0.25, 2), va is 0.5 and vb and vc are 0.25, so the result is (0.25, 0.25,
  // 0), straight below p.
  const btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

btVector3 ClosestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
  const btVector3 ab = b - a;
  const btScalar len2 = ab.length2();
  // Both ends in one place leave no direction to project on, and the division below would be by
  // zero. A capsule no taller than it is wide comes here.
  if (len2 <= 1e-12f) return a;
  const btScalar t = std::clamp<btScalar>((p - a).dot(ab) / len2, 0, 1);
  return a + ab * t;
}

// The height of a definition includes both caps: height 2 and radius 0.5 leave half a segment of
// 0.5. A height below twice the radius gives 0, so the capsule becomes a sphere. Bullet wants the
// full distance between cap centres, hence the doubling where shapes are made.
float CapsuleHalfSegment(const ShapeDef& s) { return std::max(0.0f, s.height * 0.5f - s.radius); }

// 0 is x, 2 is z, and any other value is y, the same choice the capsule shapes are made by.
btVector3 AxisVector(int axis) {
  return axis == 0 ? btVector3(1, 0, 0) : axis == 2 ? btVector3(0, 0, 1) : btVector3(0, 1, 0);
}

// A convex query shape built on the stack.
// Only the shape asked for is made: a query is asked for every character's
// move, and making every kind each time cost more than the cast remembered.
struct QueryShape {
  std::variant<std::monostate, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ, btBoxShape>
      made;
  // Points into `made` of this same object, so a QueryShape must stay where it was built: a copy
  // would still point at the shape inside the original. It stays null for a mesh, which cannot be
  // cast or pushed, and users test for that.
  btConvexShape* shape = nullptr;

  explicit QueryShape(const ShapeDef& s) {
    switch (s.kind) {
      case ShapeKind::Sphere:
        // The smallest sizes are raised to 1e-4, so that Bullet never gets a shape of no extent.
        shape = &made.emplace<btSphereShape>(std::max(s.radius, 1e-4f));
        break;
      case ShapeKind::Capsule: {
        const float r = std::max(s.radius, 1e-4f);
        const float h = 2.0f * CapsuleHalfSegment(s);
        if (s.axis == 0)
          shape = &made.emplace<btCapsuleShapeX>(r, h);
        else if (s.axis == 2)
          shape = &made.emplace<btCapsuleShapeZ>(r, h);
        else
          shape = &made.emplace<btCapsuleShape>(r, h);
        break;
      }
      case ShapeKind::Box:
        shape = &made.emplace<btBoxShape>(V(glm::max(s.size * 0.5f, glm::vec3(1e-4f))));
        break;
      case ShapeKind::Mesh:
        shape = nullptr;
        break;
    }
  }
};

// Signed distance between convex shapes: negative when they overlap.
bool ConvexOverlap(const btConvexShape* a, const btTransform& ta, const btConvexShape* b,
                   const btTransform& tb) {
  // Distance works on the shapes without their margins and returns false when those cores already
  // overlap. Otherwise the gap between the cores is held against both margins. A sphere's margin
  // is its radius, so two spheres of radius 1 with centres 3 apart have a gap of 3 against 2 and
  // do not meet; at 2 they touch, which counts as overlapping.
  btGjkEpaSolver2::sResults r;
  const btVector3 guess = tb.getOrigin() - ta.getOrigin();
  // The solver needs a direction to start from, and the line between the origins is none when they
  // coincide, so an arbitrary axis stands in.
  if (!btGjkEpaSolver2::Distance(a, ta, b, tb, guess.fuzzyZero() ? btVector3(1, 0, 0) : guess, r))
    return true;
  return r.distance <= a->getMargin() + b->getMargin();
}

// Penetration of a into b as a push for a; false when apart.
bool ConvexPenetration(const btConvexShape* a, const btTransform& ta, const btConvexShape* b,
                       const btTransform& tb, btVector3& push) {
  // Tells separate shapes apart before the costlier penetration solver is asked.
  if (!ConvexOverlap(a, ta, b, tb)) return false;
  btGjkEpaSolver2::sResults r;
  btVector3 guess = ta.getOrigin() - tb.getOrigin();
  if (guess.fuzzyZero()) guess = btVector3(0, 1, 0);
  if (!btGjkEpaSolver2::Penetration(a, ta, b, tb, guess, r)) return false;
  // witnesses[0] is the deepest point of a inside b, witnesses[1] its exit
  // point on b: moving a by their difference separates them.
  push = r.witnesses[1] - r.witnesses[0];
  // Touching without depth gives no usable direction. Refusing it here lets callers divide by the
  // push's length.
  return push.length2() > 1e-12f;
}

// Lets a lambda receive the triangles of a mesh, as three corners in the mesh's own space. It
// holds the lambda by reference, so the lambda must be a named variable that outlives the visitor.
template <class F>
struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(F& f) : fn(f) {}
  F& fn;
  void processTriangle(btVector3* tri, int, int) override { fn(tri); }
};

}  // namespace physics_world_detail

using namespace physics_world_detail;

// The Bullet objects and the slot table behind a PhysicsWorld, and also the filter the broadphase
// asks about new pairs. The dynamics world is given the four members declared before it and must
// be built after them and destroyed before them, so their order matters.
struct PhysicsWorld::Impl : btOverlapFilterCallback {
  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<BodySlot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::size_t aliveCount = 0;
  // Both are sorted by key with one record for each pair. After a report `previous` holds the
  // pairs that touch now, and it is the list that listener calls change through ExitPairsOf.
  std::vector<PairRecord> current, previous;
  std::vector<ContactEvent> events;
  mutable std::vector<const btDbvtNode*> nodeStack;  // its size is the walk's room
  mutable std::vector<const btDbvtNode*> leafScratch;
  mutable std::vector<std::pair<const btCollisionObject*, std::uint64_t>> sweepScratch;
  std::vector<std::uint32_t> awakeScratch;
  // One counter for all slots, so a stamp value belongs to a single change of a single body.
  // Comparing stamps for equality is enough to know that nothing changed.
  std::uint64_t lastStamp = 0;
  mutable SphereOverlapMemo sphereMemo;
  mutable std::vector<BodyId> memoScratch;
  // Whether the last step left the world as the one before it had: only
  // then are new answers remembered, as a world that moves would drop them
  // before they were asked for again.
  QueryWorldState lastStepState;
  bool stillStep = false;

  // Every change that a query could notice has to come through here. A change without a new stamp
  // would leave remembered casts, pushes, bounds and sphere answers standing.
  void Touch(BodySlot& s) { s.stamp = ++lastStamp; }

  explicit Impl(PhysicsWorld& o) : owner(o) {
    // Steps then refresh the bounds of active bodies only, which spares the resting ones. It is
    // also why SetPose has to update the bounds of a body it moves.
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Must not start empty: a walk writes the root without checking for room, and growing by
    // doubling would never get away from zero.
    nodeStack.resize(256);
  }

  // The slots are declared after the world and therefore destroyed before it. Without this the
  // world would still list bodies that had been freed.
  ~Impl() override {
    for (auto& s : slots)
      if (s.inWorld) world.removeRigidBody(s.rb.get());
  }

  // Resolves an id, or gives null for an empty, out of range, destroyed or outdated one; this is
  // what makes the public calls do nothing on a dead id. The pointer lasts only until a body is
  // created, since the table may then move.
  BodySlot* Get(BodyId id) {
    if (!id || id.index >= slots.size()) return nullptr;
    BodySlot& s = slots[id.index];
    return (s.alive && s.generation == id.generation) ? &s : nullptr;
  }
  const BodySlot* Get(BodyId id) const { return const_cast<Impl*>(this)->Get(id); }
  // Goes from a Bullet object back to its slot through the user index that CreateBody set. There
  // is no range check, so it is meant for objects of this world.
  BodySlot& Of(const btCollisionObject* o) { return slots[static_cast<std::size_t>(o->getUserIndex())]; }
  const BodySlot& Of(const btCollisionObject* o) const {
    return slots[static_cast<std::size_t>(o->getUserIndex())];
  }
  BodyId IdOf(const btCollisionObject* o) const {
    const auto index = static_cast<std::uint32_t>(o->getUserIndex());
    return BodyId{index, slots[index].generation};
  }

  // Asked when two bounds start to overlap and not again while the pair lasts. A change of layer,
  // group, kind or trigger therefore has to take the body out and put it back before existing
  // pairs follow it.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const BodySlot& a = Of(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const BodySlot& b = Of(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!owner.layers_->Collide(a.def.layer, b.def.layer)) return false;
    // Group 0 means no group, so two bodies without one still collide.
    if (a.def.group != 0 && a.def.group == b.def.group) return false;
    const bool aMoves = a.def.kind != BodyKind::Static, bMoves = b.def.kind != BodyKind::Static;
    if (!aMoves && !bMoves) return false;
    // Comes after the test for two static bodies, so a trigger pair needs at least one body that
    // can move. A kinematic trigger does report a static body, which a solid kinematic one does
    // not.
    if (a.def.trigger || b.def.trigger) return true;
    // Kinematic bodies only touch dynamic ones; against static ones they
    // neither collide nor report.
    return a.def.kind == BodyKind::Dynamic || b.def.kind == BodyKind::Dynamic;
  }

  // The one filter shared by the queries. A body passes when it is in the world, on a layer of the
  // mask, and not a trigger unless triggers are wanted. Its result depends on fields that renew
  // the stamp when they change, and the memos rely on that.
  bool Accept(const btCollisionObject* o, LayerMask mask, bool hitTriggers, BodyId ignore) const {
    const int index = o->getUserIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return false;
    const BodySlot& s = slots[static_cast<std::size_t>(index)];
    if (!s.alive || !s.inWorld) return false;
    if (ignore) {
      if (ignore.index == static_cast<std::uint32_t>(index)) return false;
      // Ignoring a body also ignores the rest of its group, so a character built of several
      // colliders does not hit its own parts.
      const std::uint64_t group = slots[ignore.index].def.group;
      if (group != 0 && group == s.def.group) return false;
    }
    if (!PhysicsLayers::InMask(s.def.layer, mask)) return false;
    return hitTriggers || !s.def.trigger;
  }

  bool HitTriggers(QueryTriggers t) const {
    return t == QueryTriggers::Collide || (t == QueryTriggers::UseGlobal && owner.def_.queriesHitTriggers);
  }

  // Makes the collision shape of the slot's definition afresh. The old objects go in order of use:
  // the compound points at the core, and a mesh core at the array and vectors. The rigid body
  // still points at the freed shape afterwards, so it must be out of the world, and ApplyProps
  // must follow.
  void BuildShape(BodySlot& s) {
    s.compound.reset();
    s.core.reset();
    s.meshArray.reset();
    s.meshVertices.clear();
    s.meshIndices.clear();
    s.valid = true;
    const ShapeDef& d = s.def.shape;
    switch (d.kind) {
      case ShapeKind::Box:
        s.core = std::make_unique<btBoxShape>(V(glm::max(glm::abs(d.size) * 0.5f, glm::vec3(1e-4f))));
        break;
      case ShapeKind::Sphere:
        s.core = std::make_unique<btSphereShape>(std::max(std::abs(d.radius), 1e-4f));
        break;
      case ShapeKind::Capsule: {
        const float r = std::max(std::abs(d.radius), 1e-4f);
        const float h = 2.0f * CapsuleHalfSegment(d);
        if (d.axis == 0)
          s.core = std::make_unique<btCapsuleShapeX>(r, h);
        else if (d.axis == 2)
          s.core = std::make_unique<btCapsuleShapeZ>(r, h);
        else
          s.core = std::make_unique<btCapsuleShape>(r, h);
        break;
      }
      case ShapeKind::Mesh: {
        const TriangleMesh* m = d.mesh.get();
        // Indices left over after the last full triangle are dropped: 7 indices make 2 triangles.
        // The range check below still covers the leftover ones, so a bad index there rejects the
        // mesh too.
        const std::size_t triCount = m ? m->indices.size() / 3 : 0;
        bool ok = triCount > 0;
        if (ok)
          for (std::uint32_t i : m->indices)
            if (i >= m->vertices.size()) ok = false;
        if (!ok) {
          logging::Warn("physics", "mesh collider without valid triangles; it collides with nothing");
          s.valid = false;
          // The tiny sphere only gives the rigid body some shape to point at. `valid` is false, so
          // Insert keeps the body out of the world and nothing can meet it.
          s.core = std::make_unique<btSphereShape>(1e-4f);
          break;
        }
        // The array made below keeps pointers into these vectors and copies nothing. They must not
        // be changed or resized until the shape is rebuilt.
        s.meshVertices.reserve(m->vertices.size() * 3);
        for (const glm::vec3& v : m->vertices) {
          s.meshVertices.push_back(v.x);
          s.meshVertices.push_back(v.y);
          s.meshVertices.push_back(v.z);
        }
        s.meshIndices.assign(m->indices.begin(),
                             m->indices.begin() + static_cast<std::ptrdiff_t>(triCount * 3));
        s.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(triCount), s.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(m->vertices.size()), s.meshVertices.data(),
            3 * static_cast<int>(sizeof(btScalar)));
        s.core = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
        break;
      }
    }
    s.offset = btTransform(btQuaternion::getIdentity(), V(d.centre));
    // A Bullet shape is centred on its body, so an off-centre one needs a compound to carry the
    // offset. Centred shapes do without that extra layer.
    if (d.centre != glm::vec3(0.0f)) {
      s.compound = std::make_unique<btCompoundShape>(false, 1);
      s.compound->addChildShape(s.offset, s.core.get());
    }
  }

  // Brings the rigid body in line with the slot's definition; calling it again with nothing
  // changed is harmless except that it renews the stamp and wakes a dynamic body. It does not make
  // the broadphase filter pairs again, which is what Reinsert is for.
  void ApplyProps(BodySlot& s) {
    Touch(s);
    btRigidBody& rb = *s.rb;
    BodyDef& d = s.def;
    if (d.shape.kind == ShapeKind::Mesh && d.kind == BodyKind::Dynamic) {
      logging::Warn("physics", "a mesh collider cannot be dynamic; it is made kinematic");
      // The definition itself is changed, so Kind answers Kinematic from now on, and the mass,
      // flags and activation below follow the new kind.
      d.kind = BodyKind::Kinematic;
    }
    rb.setCollisionShape(s.Outer());
    if (d.kind == BodyKind::Dynamic) {
      const float mass = std::max(d.mass, 1e-4f);
      btVector3 inertia(0, 0, 0);
      s.Outer()->calculateLocalInertia(mass, inertia);
      rb.setMassProps(mass, inertia);
    } else {
      // Zero mass is how Bullet marks a body that forces and contacts do not move.
      rb.setMassProps(0, btVector3(0, 0, 0));
    }
    rb.updateInertiaTensor();
    // Worked out after the mass on purpose: setting a zero mass raises the static flag by itself,
    // and a kinematic body must lose it again.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (d.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (d.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    rb.setFriction(d.material.friction);
    // Drag 1 gives a damping of 1 - 1/e, about 0.632, so 0.368 of the speed is left after a second
    // whatever the step length. Negative drag counts as 0 and does not speed the body up.
    rb.setRestitution(d.material.bounciness);
    // Drag as a coefficient: v' = v / (1 + drag dt) ~ v (1 - damping)^dt.
    rb.setDamping(1.0f - std::exp(-std::max(0.0f, d.drag)), 1.0f - std::exp(-std::max(0.0f, d.angularDrag)));
    rb.setLinearFactor(btVector3((d.freeze & kFreezePositionX) ? 0 : 1, (d.freeze & kFreezePositionY) ? 0 : 1,
                                 (d.freeze & kFreezePositionZ) ? 0 : 1));
    rb.setAngularFactor(btVector3((d.freeze & kFreezeRotationX) ? 0 : 1,
                                  (d.freeze & kFreezeRotationY) ? 0 : 1,
                                  (d.freeze & kFreezeRotationZ) ? 0 : 1));
    // Bullet hands its own gravity to a body when it is added to the world, unless this flag is
    // set. Setting the gravity alone would be undone by the next Insert.
    if (d.useGravity)
      rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
      rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Has to come after the mass, because Bullet turns the acceleration into a force with the mass
    // the body has at that moment.
    rb.setGravity(d.useGravity && d.kind == BodyKind::Dynamic ? world.getGravity() : btVector3(0, 0, 0));
    // A kinematic body is kept from falling asleep, since it is moved by its owner. A dynamic one
    // is woken, so a change such as switched-off gravity shows at once even if it was at rest.
    if (d.kind == BodyKind::Kinematic)
      rb.forceActivationState(DISABLE_DEACTIVATION);
    else if (d.kind == BodyKind::Dynamic)
      rb.forceActivationState(ACTIVE_TAG);
    if (d.kind != BodyKind::Dynamic) {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      // Factors only filter forces and impulses: clear frozen motion too.
      rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
      rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    }
  }

  // Takes the body out of the Bullet world, and its broadphase pairs and manifolds go with it.
  // `previous` is left alone: if the body comes back before the next report and still touches, the
  // pair goes on as Stay.
  void Remove(BodySlot& s) {
    if (!s.inWorld) return;
    world.removeRigidBody(s.rb.get());
    s.inWorld = false;
    Touch(s);
  }

  // Does nothing for a body already inside, switched off or without a usable shape, so callers may
  // call it after any change without asking first.
  void Insert(BodySlot& s) {
    if (s.inWorld || !s.def.enabled || !s.valid) return;
    world.addRigidBody(s.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (s.def.kind == BodyKind::Kinematic) s.rb->forceActivationState(DISABLE_DEACTIVATION);
    s.inWorld = true;
    Touch(s);
  }

  // For changes that decide which pairs may form. The velocities are read first and put back
  // after, so a body that ends up dynamic keeps moving as it did.
  void Reinsert(BodySlot& s) {
    const btVector3 v = s.rb->getLinearVelocity(), w = s.rb->getAngularVelocity();
    Remove(s);
    ApplyProps(s);
    if (s.def.kind == BodyKind::Dynamic) {
      s.rb->setLinearVelocity(v);
      s.rb->setAngularVelocity(w);
    }
    Insert(s);
  }

  // Sends Exit now for every reported pair that holds the body, so both
  // sides hear of it while the body's owner still exists.
  void ExitPairsOf(std::uint32_t index) {
    // Kept records are moved to the front in their old order, so the list stays sorted for the
    // binary search in MarkReported and the merge in DiffPairs.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < previous.size(); ++i) {
      PairRecord& p = previous[i];
      if (p.a.index == index || p.b.index == index) {
        if (!p.reported) continue;  // never entered, so it does not exit
        ContactEvent e;
        e.phase = ContactPhase::Exit;
        e.trigger = p.trigger;
        e.a = p.a;
        e.b = p.b;
        e.userA = p.userA;
        e.userB = p.userB;
        pendingExits.push_back(e);
      } else {
        previous[keep++] = previous[i];
      }
    }
    // The list is finished before any listener runs, because a listener may switch off another
    // body and come back into this method.
    previous.resize(keep);
    FlushExits();
  }

  std::vector<ContactEvent> pendingExits;
  bool flushing = false;
  // Delivers the waiting Exit events, including those added while it runs. If a listener destroys
  // a second body during the first one's Exit, the nested call only queues its events and this
  // loop reaches them.
  void FlushExits() {
    if (flushing) return;  // the outer flush delivers what nested calls add
    flushing = true;
    for (std::size_t i = 0; i < pendingExits.size(); ++i) {
      // Copied, because the listener may cause more exits and the vector may move while the event
      // is in use.
      const ContactEvent e = pendingExits[i];
      if (owner.listener_) owner.listener_(e);
    }
    pendingExits.clear();
    flushing = false;
  }

  // Turns Bullet's manifolds into sorted pair records. A manifold can exist while its bodies are
  // still apart, so a pair counts only when at least one of its points is within the touch
  // distance.
  void CollectPairs() {
    current.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int count = m->getNumContacts();
      if (count == 0) continue;
      const auto* o0 = m->getBody0();
      const auto* o1 = m->getBody1();
      const auto i0 = static_cast<std::uint32_t>(o0->getUserIndex());
      const auto i1 = static_cast<std::uint32_t>(o1->getUserIndex());
      if (i0 == i1) continue;
      const bool swap = i0 > i1;
      PairRecord p;
      p.key = swap ? PairKey(i1, i0) : PairKey(i0, i1);
      const BodySlot& s0 = slots[i0];
      const BodySlot& s1 = slots[i1];
      p.trigger = s0.def.trigger || s1.def.trigger;
      p.a = swap ? BodyId{i1, s1.generation} : BodyId{i0, s0.generation};
      p.b = swap ? BodyId{i0, s0.generation} : BodyId{i1, s1.generation};
      p.userA = swap ? s1.def.user : s0.def.user;
      p.userB = swap ? s0.def.user : s1.def.user;
      bool touching = false;
      for (int c = 0; c < count; ++c) {
        const btManifoldPoint& pt = m->getContactPoint(c);
        if (pt.getDistance() > kTouchDistance) continue;
        touching = true;
        // Triggers report that they touch and carry no points. Points beyond the room of an event
        // are dropped, but the pair still counts as touching.
        if (p.trigger || p.pointCount >= ContactEvent::kMaxPoints) continue;
        ContactPoint& cp = p.points[p.pointCount++];
        // Bullet's normal points from body 1 to body 0.
        const glm::vec3 normal = G(pt.m_normalWorldOnB);
        cp.normal = swap ? -normal : normal;
        // The point is taken on the surface of b in both cases, and together with the turned
        // normal a listener always gets a normal that points from b towards a.
        cp.point = G(swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
        cp.separation = pt.getDistance();
      }
      if (touching) current.push_back(p);
    }
    std::sort(current.begin(), current.end(),
              [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
    // Compound children give one manifold each: merge them.
    std::size_t out = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
      if (out > 0 && current[out - 1].key == current[i].key) {
        PairRecord& into = current[out - 1];
        for (int c = 0; c < current[i].pointCount && into.pointCount < ContactEvent::kMaxPoints; ++c)
          into.points[into.pointCount++] = current[i].points[c];
      } else {
        current[out++] = current[i];
      }
    }
    current.resize(out);
  }

  // Called just before an Enter goes out, when the swap in DiffPairs has already made this
  // report's pairs `previous`. A pair that ExitPairsOf removed meanwhile is simply not found.
  void MarkReported(std::uint64_t key) {
    auto it = std::lower_bound(previous.begin(), previous.end(), key,
                               [](const PairRecord& p, std::uint64_t k) { return p.key < k; });
    if (it != previous.end() && it->key == key) it->reported = true;
  }

  static ContactEvent EventOf(const PairRecord& p, ContactPhase phase) {
    ContactEvent e;
    e.phase = phase;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.userA = p.userA;
    e.userB = p.userB;
    e.pointCount = p.pointCount;
    for (int i = 0; i < p.pointCount; ++i) e.points[i] = p.points[i];
    return e;
  }

  // Walks the two sorted lists side by side. With previous keys 1 and 3 and current keys 1 and 2,
  // it gives Stay for 1, Enter for 2 and Exit for 3. Both lists must be sorted and free of
  // duplicates, which CollectPairs sees to.
  void DiffPairs() {
    events.clear();
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previous.size()) {
      if (j >= previous.size() || (i < current.size() && current[i].key < previous[j].key)) {
        events.push_back(EventOf(current[i++], ContactPhase::Enter));
      } else if (i >= current.size() || previous[j].key < current[i].key) {
        events.push_back(EventOf(previous[j++], ContactPhase::Exit));
      } else {
        // The same slots may now hold other bodies (destroyed and reused):
        // that is an exit of the old pair and an enter of the new one.
        if (current[i].a == previous[j].a && current[i].b == previous[j].b) {
          // A pair whose Enter was skipped enters now.
          current[i].reported = previous[j].reported;
          events.push_back(
              EventOf(current[i], previous[j].reported ? ContactPhase::Stay : ContactPhase::Enter));
        } else {
          events.push_back(EventOf(previous[j], ContactPhase::Exit));
          events.push_back(EventOf(current[i], ContactPhase::Enter));
        }
        ++i;
        ++j;
      }
    }
    // From here `previous` holds the pairs of this report. The swap must come before events are
    // sent, since a listener that switches off a body needs the new pairs to be in the list
    // ExitPairsOf searches.
    std::swap(current, previous);
    // A body switched off or destroyed exits some of these pairs, each once:
    // with their room, the first body to go in play allocates nothing.
    if (pendingExits.capacity() < previous.capacity()) pendingExits.reserve(previous.capacity());
  }

  // Calls fn with every broadphase leaf whose bounds meet the box, the
  // moving bodies' tree first: the walk Bullet's own tree query makes, in
  // its order (the second child before the first), over a stack whose
  // pushes inline, as the walk is the inner loop of every query. A walk
  // must not start another from its callback. A callback that returns bool
  // ends the walk by returning true.
  template <class Fn>
  void WalkLeaves(const btVector3& min, const btVector3& max, Fn&& fn) const {
    // Found at compile time from what the callback returns. A callback that returns nothing gets a
    // full walk, so a lambda that returns bool by accident would change how the walk behaves.
    constexpr bool kStops = std::is_same_v<decltype(fn(std::declval<const btDbvtNode*>())), bool>;
    const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    // A full walk tests a node before pushing it, so the ones the box misses
    // take no room; a walk that may stop tests on popping instead, so the
    // nodes it never reaches cost nothing. The leaves come in the same order.
    auto push = [&](const btDbvtNode* n) { return kStops || Intersect(n->volume, volume); };
    const btDbvtNode** stack = nodeStack.data();
    for (const btDbvt& tree : broadphase.m_sets) {
      if (!tree.m_root || !push(tree.m_root)) continue;
      std::size_t top = 0;
      stack[top++] = tree.m_root;
      while (top > 0) {
        const btDbvtNode* n = stack[--top];
        if (kStops && !Intersect(n->volume, volume)) continue;
        if (n->isinternal()) {
          // Room for both children; the storage only ever grows.
          if (top + 2 > nodeStack.size()) {
            nodeStack.resize(2 * nodeStack.size());
            // Growing may have moved the storage, so the local pointer has to be taken again.
            stack = nodeStack.data();
          }
          if (push(n->childs[0])) stack[top++] = n->childs[0];
          if (push(n->childs[1])) stack[top++] = n->childs[1];
        } else if constexpr (kStops) {
          // Leaves the whole walk, including the second tree if it has not been started.
          if (fn(n)) return;
        } else {
          fn(n);
        }
      }
    }
  }

  // What the sphere memo is judged by. The stamps alone would not do: an answer cut off at its cap
  // depends on the order of the walk, and Bullet reworks its trees without any body changing. The
  // leaf counts and tree counters stand for that.
  QueryWorldState QueryState() const {
    const btDbvt* sets = broadphase.m_sets;
    return QueryWorldState{lastStamp,
                           {sets[0].m_leaves, sets[1].m_leaves},
                           {sets[0].m_opath, sets[1].m_opath},
                           broadphase.m_updates_done};
  }

  // The memo, brought up to the world as it is now; none when it is off.
  SphereOverlapMemo* Memo() const {
    if (!owner.def_.rememberQueries) return nullptr;
    sphereMemo.Follow(QueryState());
    return &sphereMemo;
  }

  // The first out.size() bodies the sphere meets, in walk order; from
  // memory while the world is as it was when they were last looked for.
  int SphereOverlap(glm::vec3 centre, float radius, std::span<BodyId> out, LayerMask mask,
                    bool hitTriggers) const {
    if (out.empty()) return 0;
    // The resolved trigger flag is part of the question, not the caller's setting, so asking
    // through the world's default and asking explicitly share an answer.
    const SphereOverlapMemo::Question q{centre, radius, mask, hitTriggers};
    SphereOverlapMemo* memo = Memo();
    std::span<const BodyId> known;
    if (memo && memo->Find(q, out.size(), known)) {
      std::copy(known.begin(), known.end(), out.begin());
      return static_cast<int>(known.size());
    }
    const btVector3 c = V(centre);
    const btVector3 ext(radius, radius, radius);
    const btScalar r2 = radius * radius;
    // The box of the sphere finds candidates and the nearest point decides. A body is in when that
    // point is no further than the radius, so touching counts, and a centre inside a solid shape
    // has distance 0.
    const int n = Overlap(c - ext, c + ext, out, mask, hitTriggers,
                          [&](const BodySlot& s) { return (Closest(s, c, radius) - c).length2() <= r2; });
    // Kept only after a still step. In a moving world the answer would be dropped before it could
    // serve, and keeping it would be wasted work.
    if (memo && stillStep) memo->Keep(q, out.size(), out.first(static_cast<std::size_t>(n)));
    return n;
  }

  template <class Fn>
  void ForEachCandidate(const btVector3& min, const btVector3& max, Fn&& fn) const {
    WalkLeaves(min, max, [&](const btDbvtNode* n) {
      auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
      fn(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    });
  }

  // The broadphase leaves whose bounds meet the box, in the order a walk of
  // the trees meets them; a query with a smaller box meets a subset of them
  // in the same order.
  void LeavesIn(const btVector3& min, const btVector3& max, std::vector<const btDbvtNode*>& out) const {
    WalkLeaves(min, max, [&](const btDbvtNode* n) { out.push_back(n); });
  }

  // Nearest point of the body to p, in world space.
  btVector3 Closest(const BodySlot& s, const btVector3& p, btScalar searchRadius) const {
    // A sphere turns with its body but looks the same: only its centre is
    // needed, not the whole pose (the query that asks most, of bodies that
    // are mostly spheres).
    if (s.def.shape.kind == ShapeKind::Sphere) {
      // With the centre known, the nearest point lies one radius from it towards p. For radius 1
      // and p 3 away from the centre, it is 1 away from the centre; a p inside the sphere is
      // returned as it is.
      const btVector3 centre = s.rb->getWorldTransform() * s.offset.getOrigin();
      const btVector3 off = p - centre;
      const btScalar r = std::abs(s.def.shape.radius);
      return off.length2() > r * r ? centre + off.normalized() * r : p;
    }
    const btTransform t = s.CoreTransform();
    const btVector3 local = t.invXform(p);
    const ShapeDef& d = s.def.shape;
    btVector3 c = local;
    switch (d.kind) {
      case ShapeKind::Box: {
        // Clamping each coordinate gives the nearest point of a box in its own space: half sizes
        // of 1 and a point at (3, 0.5, 0) give (1, 0.5, 0). Points inside come back unchanged.
        const btVector3 h = V(glm::abs(d.size) * 0.5f);
        c.setValue(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                   std::clamp(local.z(), -h.z(), h.z()));
        break;
      }
      case ShapeKind::Sphere: {
        const btScalar r = std::abs(d.radius);
        if (local.length2() > r * r) c = local.normalized() * r;
        break;
      }
      case ShapeKind::Capsule: {
        // A capsule is the set of points within a radius of its segment, so the nearest point of
        // the segment is found first and the rest is the sphere case around it.
        const btVector3 axis = AxisVector(d.axis) * CapsuleHalfSegment(d);
        const btVector3 q = ClosestOnSegment(local, -axis, axis);
        const btVector3 off = local - q;
        const btScalar r = std::abs(d.radius);
        if (off.length2() > r * r) c = q + off.normalized() * r;
        break;
      }
      case ShapeKind::Mesh: {
        btScalar best = BT_LARGE_FLOAT;
        btVector3 bestPoint = local;
        const btVector3 ext(searchRadius, searchRadius, searchRadius);
        auto onTriangle = [&](btVector3* tri) {
          const btVector3 q = ClosestOnTriangle(local, tri[0], tri[1], tri[2]);
          const btScalar d2 = (q - local).length2();
          if (d2 < best) {
            best = d2;
            bestPoint = q;
          }
        };
        TriangleVisitor<decltype(onTriangle)> visit(onTriangle);
        static_cast<btBvhTriangleMeshShape*>(s.core.get())
            ->processAllTriangles(&visit, local - ext, local + ext);
        c = bestPoint;
        break;
      }
    }
    return t * c;
  }

  // Whether a convex query shape at qt overlaps the body.
  bool Overlaps(const BodySlot& s, const btConvexShape* q, const btTransform& qt) const {
    const btTransform t = s.CoreTransform();
    if (s.def.shape.kind != ShapeKind::Mesh)
      return ConvexOverlap(q, qt, static_cast<btConvexShape*>(s.core.get()), t);
    // The bounds are taken in the mesh's own space, where its triangle tree lives. The triangles
    // arrive in that space too, and `t` places them for the exact test.
    btVector3 qmin, qmax;
    q->getAabb(t.inverse() * qt, qmin, qmax);
    bool hit = false;
    auto onTriangle = [&](btVector3* tri) {
      // Bullet offers no way to end this visit early, so after a hit the remaining triangles are
      // passed over without a test.
      if (hit) return;
      btTriangleShape triangle(tri[0], tri[1], tri[2]);
      triangle.setMargin(0);
      if (ConvexOverlap(q, qt, &triangle, t)) hit = true;
    };
    TriangleVisitor<decltype(onTriangle)> visit(onTriangle);
    static_cast<btBvhTriangleMeshShape*>(s.core.get())->processAllTriangles(&visit, qmin, qmax);
    return hit;
  }

  // Push that moves the convex shape at qt out of the body.
  bool Push(const BodySlot& s, const btConvexShape* q, const btTransform& qt, btVector3& push) const {
    const btTransform t = s.CoreTransform();
    if (s.def.shape.kind != ShapeKind::Mesh)
      return ConvexPenetration(q, qt, static_cast<btConvexShape*>(s.core.get()), t, push);
    btVector3 qmin, qmax;
    q->getAabb(t.inverse() * qt, qmin, qmax);
    // Only the deepest triangle's push is kept. Neighbouring triangles of a flat floor give nearly
    // the same push, and adding them would throw the shape out several times too far.
    btScalar deepest = 0;
    auto onTriangle = [&](btVector3* tri) {
      btTriangleShape triangle(tri[0], tri[1], tri[2]);
      triangle.setMargin(0);
      btVector3 p;
      if (ConvexPenetration(q, qt, &triangle, t, p) && p.length2() > deepest) {
        deepest = p.length2();
        push = p;
      }
    };
    TriangleVisitor<decltype(onTriangle)> visit(onTriangle);
    static_cast<btBvhTriangleMeshShape*>(s.core.get())->processAllTriangles(&visit, qmin, qmax);
    return deepest > 0;
  }

  // Writes the bodies that pass `test` into the caller's buffer and returns how many. When the
  // buffer is full the walk goes on without testing, so a count equal to the buffer's size may
  // mean that there were more.
  template <class Test>
  int Overlap(const btVector3& min, const btVector3& max, std::span<BodyId> out, LayerMask mask,
              bool hitTriggers, Test&& test) const {
    int count = 0;
    ForEachCandidate(min, max, [&](const btCollisionObject* o) {
      if (static_cast<std::size_t>(count) >= out.size()) return;
      if (!Accept(o, mask, hitTriggers, BodyId{})) return;
      const BodySlot& s = Of(o);
      if (!test(s)) return;
      out[static_cast<std::size_t>(count++)] = IdOf(o);
    });
    return count;
  }

  // With skipStartOverlaps, bodies the shape already overlaps where it
  // starts are not hit (they are overlaps, not obstacles ahead).
  // With `memoShape` (the ShapeDef the cast is made with; `shape` may then
  // be null, and it is made only when the cast cannot be answered from
  // memory) and a body to ignore, the cast is remembered on that body and
  // answered again from memory while nothing it could meet has changed.
  std::optional<RaycastHit> Sweep(const btConvexShape* shape, const btTransform& from, glm::vec3 direction,
                                  float maxDistance, LayerMask mask, QueryTriggers triggers, BodyId ignore,
                                  bool skipStartOverlaps, const ShapeDef* memoShape = nullptr) const {
    const glm::vec3 dir = SafeNormalize(direction);
    // The comparison is written so that a NaN distance is refused together with zero and negative
    // ones. Without a direction or a finite start there is nothing to cast.
    if (dir == glm::vec3(0.0f) || !(maxDistance > 0.0f) || !Finite(dir) || !Finite(G(from.getOrigin())))
      return std::nullopt;
    const float dist = std::min(maxDistance, kMaxQueryDistance);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + V(dir * dist));
    std::optional<QueryShape> made;
    // Builds the query shape at the first need. A cast answered from memory never gets here, which
    // is the point of passing a definition in place of a shape. It gives null for a mesh.
    const auto cast = [&]() -> const btConvexShape* {
      if (!shape) shape = made.emplace(*memoShape).shape;
      return shape;
    };
    SweepMemo* memo = nullptr;
    std::uint64_t selfStamp = 0;
    if (memoShape && memoShape->kind != ShapeKind::Mesh)
      if (const BodySlot* self = Get(ignore)) {
        // The memo belongs to the ignored body, one for each body, so the next different cast for
        // the same body replaces it. Casts that ignore nobody are not remembered.
        memo = &const_cast<BodySlot*>(self)->memo;
        selfStamp = self->stamp;
      }
    const bool hitTriggers = HitTriggers(triggers);
    // The same question as the remembered one: its answer stands while the
    // bodies it could meet are the same, unchanged.
    const bool asked = memo && memo->known && memo->from == from && memo->dir == dir && memo->dist == dist &&
                       memo->mask == mask && memo->hitTriggers == hitTriggers &&
                       memo->skipStartOverlaps == skipStartOverlaps && memo->shape == *memoShape;
    // Candidates from the bounds of the whole sweep, then an exact cast
    // against each: cheaper than Bullet's broadphase ray walk for the short
    // sweeps characters make.
    btVector3 aMin, aMax;
    if (asked) {
      aMin = memo->boundsMin;
      aMax = memo->boundsMax;
    } else {
      if (!cast()) return std::nullopt;
      btVector3 bMin, bMax;
      // The shape moves without turning, so the box around its first and last bounds holds
      // everything it passes through.
      shape->getAabb(from, aMin, aMax);
      shape->getAabb(to, bMin, bMax);
      aMin.setMin(bMin);
      aMax.setMax(bMax);
    }
    sweepScratch.clear();
    // Gathered even when the question is the remembered one, because the list is the proof: a body
    // that came, left or changed since then makes it differ from the remembered list.
    ForEachCandidate(aMin, aMax, [&](const btCollisionObject* o) {
      if (Accept(o, mask, hitTriggers, ignore)) sweepScratch.emplace_back(o, Of(o).stamp);
    });
    if (asked && memo->selfStamp == selfStamp && memo->candidates == sweepScratch) return memo->result;
    if (!cast()) return std::nullopt;
    struct Cb : btCollisionWorld::ClosestConvexResultCallback {
      using ClosestConvexResultCallback::ClosestConvexResultCallback;
      const Impl* impl = nullptr;
      LayerMask mask = 0;
      bool hitTriggers = false;
      BodyId ignore;
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl->Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers,
                            ignore);
      }
    } cb(from.getOrigin(), to.getOrigin());
    cb.impl = this;
    cb.mask = mask;
    cb.hitTriggers = hitTriggers;
    cb.ignore = ignore;
    // All candidates share one callback, which keeps the nearest hit so far, so the order they are
    // tried in does not decide the distance found.
    for (const auto& [o, stamp] : sweepScratch) {
      if (skipStartOverlaps && Overlaps(Of(o), shape, from)) continue;
      auto* obj = const_cast<btCollisionObject*>(o);
      btCollisionWorld::objectQuerySingle(shape, from, to, obj, obj->getCollisionShape(),
                                          obj->getWorldTransform(), cb, 0.0f);
    }
    std::optional<RaycastHit> result;
    if (cb.hasHit() && cb.m_hitCollisionObject) {
      RaycastHit hit;
      // The fraction is of the shortened length: 0.25 of a cast of 8 is a distance of 2.
      hit.distance = cb.m_closestHitFraction * dist;
      hit.point = G(cb.m_hitPointWorld);
      hit.normal = SafeNormalize(G(cb.m_hitNormalWorld));
      hit.body = IdOf(cb.m_hitCollisionObject);
      hit.user = Of(cb.m_hitCollisionObject).def.user;
      result = hit;
    }
    // Misses are stored as well as hits. The candidates and the body's own stamp are those read at
    // the start of this cast, which are the ones the result rests on.
    if (memo) {
      memo->known = true;
      memo->shape = *memoShape;
      memo->from = from;
      memo->dir = dir;
      memo->dist = dist;
      memo->mask = mask;
      memo->hitTriggers = cb.hitTriggers;
      memo->skipStartOverlaps = skipStartOverlaps;
      memo->selfStamp = selfStamp;
      memo->candidates.assign(sweepScratch.begin(), sweepScratch.end());
      memo->result = result;
      memo->boundsMin = aMin;
      memo->boundsMax = aMax;
    }
    return result;
  }
};

PhysicsWorld::PhysicsWorld(PhysicsWorldDef def) : def_(def), impl_(std::make_unique<Impl>(*this)) {
  impl_->world.setGravity(V(def_.gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

// Pairs are filtered when they form, so each body is taken out and put back to have its pairs
// judged by the new matrix. Pairs that no longer form turn up as Exit in the next report.
void PhysicsWorld::RefreshLayerMatrix() {
  for (auto& s : impl_->slots)
    if (s.alive && s.inWorld) {
      impl_->Remove(s);
      impl_->Insert(s);
    }
}

glm::vec3 PhysicsWorld::Gravity() const { return G(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 g) {
  def_.gravity = g;
  impl_->world.setGravity(V(g));
  // Bullet passes a new world gravity on to the bodies that are awake. This loop also reaches
  // those asleep or out of the world, which would otherwise keep the old value. It does not wake
  // them.
  for (auto& s : impl_->slots)
    if (s.alive && s.def.kind == BodyKind::Dynamic && s.def.useGravity) s.rb->setGravity(V(g));
}

// Makes a body from a copy of the definition and returns its id. The id is given even when the
// body stays outside the world, because it is disabled or its mesh is not usable, and it still
// counts and has to be destroyed.
BodyId PhysicsWorld::CreateBody(const BodyDef& input) {
  BodyDef def = input;
  // A quaternion of almost no length cannot be normalised and would bring NaN into the transform,
  // so it is refused like an infinite one.
  if (!Finite(def.position) || !Finite(def.rotation) || glm::length(def.rotation) < 1e-6f) {
    logging::Warn("physics", "a body asked for a pose that is not finite; it starts at the origin");
    def.position = glm::vec3(0.0f);
    def.rotation = glm::quat(1, 0, 0, 0);
  }
  std::uint32_t index;
  if (!impl_->freeSlots.empty()) {
    index = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  BodySlot& s = impl_->slots[index];
  s.generation = s.generation + 1;
  // Generation 0 is left out when the counter wraps, so no body that exists carries the generation
  // of an empty slot.
  if (s.generation == 0) s.generation = 1;
  s.alive = true;
  s.def = def;
  s.inWorld = false;
  impl_->BuildShape(s);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.Outer());
  s.rb = std::make_unique<btRigidBody>(info);
  // Must be set before Insert: the broadphase filter finds the slot through this index while the
  // body is being added.
  s.rb->setUserIndex(static_cast<int>(index));
  s.rb->setWorldTransform(bt::T(def.position, glm::normalize(def.rotation)));
  impl_->ApplyProps(s);
  impl_->Insert(s);
  ++impl_->aliveCount;
  return BodyId{index, s.generation};
}

// Ends a body in a fixed order: out of the world, id dead, Exit events sent, objects freed, slot
// offered again. The slot goes back last, so a body created by a listener during the Exit events
// cannot take it while it is still in use.
void PhysicsWorld::DestroyBody(BodyId id) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  impl_->Remove(*s);
  s->alive = false;
  impl_->ExitPairsOf(id.index);
  s = &impl_->slots[id.index];  // listeners may have created bodies
  // The rigid body goes before the shapes it points at, and the mesh shape before its array.
  s->rb.reset();
  s->compound.reset();
  s->core.reset();
  s->meshArray.reset();
  s->def.shape.mesh.reset();
  impl_->freeSlots.push_back(id.index);
  --impl_->aliveCount;
}

bool PhysicsWorld::Exists(BodyId id) const { return impl_->Get(id) != nullptr; }
std::size_t PhysicsWorld::BodyCount() const { return impl_->aliveCount; }

void PhysicsWorld::SetShape(BodyId id, const ShapeDef& shape) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  // The body is outside the world while its shape is replaced, since between BuildShape and
  // ApplyProps it points at a shape that is gone.
  impl_->Remove(*s);
  s->def.shape = shape;
  impl_->BuildShape(*s);
  impl_->ApplyProps(*s);
  impl_->Insert(*s);
}

const ShapeDef* PhysicsWorld::Shape(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? &s->def.shape : nullptr;
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.enabled == enabled) return;
  // Changed before the Exit events go out, so listeners and the check in ReportContacts already
  // see the body as switched off.
  s->def.enabled = enabled;
  if (enabled) {
    impl_->Insert(*s);
  } else {
    impl_->Remove(*s);
    impl_->ExitPairsOf(id.index);
  }
}

bool PhysicsWorld::Enabled(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s && s->def.enabled;
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.trigger == trigger) return;
  s->def.trigger = trigger;
  impl_->Reinsert(*s);
}

bool PhysicsWorld::Trigger(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s && s->def.trigger;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.layer == layer) return;
  // Tested after the comparison above, so an unchanged layer returns without a warning. A refused
  // layer leaves the body and its pairs as they were.
  if (layer < 0 || layer >= kLayerCount) {
    logging::Warn("physics", "layer {} out of range; the body keeps layer {}", layer, s->def.layer);
    return;
  }
  s->def.layer = layer;
  if (s->inWorld) {
    impl_->Remove(*s);
    impl_->Insert(*s);
  }
}

int PhysicsWorld::Layer(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? s->def.layer : -1;
}

void PhysicsWorld::SetKind(BodyId id, BodyKind kind) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind == kind) return;
  // ApplyProps may turn this into another kind: a mesh asked to be dynamic becomes kinematic, and
  // Kind then says so.
  s->def.kind = kind;
  impl_->Reinsert(*s);
}

BodyKind PhysicsWorld::Kind(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? s->def.kind : BodyKind::Static;
}

void PhysicsWorld::SetGroup(BodyId id, std::uint64_t group) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.group == group) return;
  s->def.group = group;
  impl_->Touch(*s);  // also out of the world: its own remembered casts read it
  if (s->inWorld) {  // pairs are filtered when they form
    impl_->Remove(*s);
    impl_->Insert(*s);
  }
}

void PhysicsWorld::SetMaterial(BodyId id, PhysicsMaterial material) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  // No new stamp is needed, as friction and bounciness are read by the solver and by none of the
  // queries.
  s->def.material = material;
  s->rb->setFriction(material.friction);
  s->rb->setRestitution(material.bounciness);
}

PhysicsMaterial PhysicsWorld::Material(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? s->def.material : PhysicsMaterial{};
}

std::uint64_t PhysicsWorld::User(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? s->def.user : 0;
}

// Places a body at once, without sweeping through what lies between. An unchanged pose gives no
// new stamp, so setting the same transform before every step keeps the remembered answers alive.
void PhysicsWorld::SetPose(BodyId id, glm::vec3 position, glm::quat rotation) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  if (!Finite(position) || !Finite(rotation) || glm::length(rotation) < 1e-6f) {
    // A broken pose would poison the broadphase; keep the last good one.
    logging::Warn("physics", "refused a pose that is not finite for body {}", id.index);
    return;
  }
  const btTransform t = bt::T(position, glm::normalize(rotation));
  const bool moved = !(s->rb->getWorldTransform() == t);
  if (moved) impl_->Touch(*s);
  s->rb->setWorldTransform(t);
  // Bullet works out a kinematic body's velocity from the gap between these two transforms.
  // Setting both makes the placement a jump that adds no speed.
  s->rb->setInterpolationWorldTransform(t);
  s->def.position = position;
  s->def.rotation = rotation;
  if (!s->inWorld) return;
  // A body placed where it stands (a character that did not move) keeps
  // the broadphase bounds it was given for that very pose and shape.
  if (s->def.kind == BodyKind::Dynamic || moved || s->broadphaseStamp != s->stamp) {
    impl_->world.updateSingleAabb(s->rb.get());
    s->broadphaseStamp = s->stamp;
  }
  if (s->def.kind == BodyKind::Dynamic) s->rb->activate(true);
}

glm::vec3 PhysicsWorld::Position(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? G(s->rb->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::Rotation(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? G(s->rb->getWorldTransform().getRotation()) : glm::quat(1, 0, 0, 0);
}

void PhysicsWorld::Bounds(BodyId id, glm::vec3& min, glm::vec3& max) const {
  const BodySlot* s = impl_->Get(id);
  if (!s) {
    min = max = glm::vec3(0.0f);
    return;
  }
  // Worked out again only when the stamp has moved on. A new body has a stamp above the initial 0,
  // so its first call computes the bounds. The cache is written through a const method and changes
  // nothing a caller can see.
  if (s->boundsStamp != s->stamp) {
    BodySlot& kept = const_cast<BodySlot&>(*s);
    s->Outer()->getAabb(s->rb->getWorldTransform(), kept.boundsMin, kept.boundsMax);
    kept.boundsStamp = s->stamp;
  }
  min = G(s->boundsMin);
  max = G(s->boundsMax);
}

glm::vec3 PhysicsWorld::ClosestPoint(BodyId id, glm::vec3 p) const {
  const BodySlot* s = impl_->Get(id);
  if (!s) return p;
  // The search radius is as large as Bullet allows, so that no triangle of a mesh is left out. A
  // point inside a box, sphere or capsule is returned as it is.
  return G(impl_->Closest(*s, V(p), BT_LARGE_FLOAT));
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  s->def.mass = mass;
  // For the other kinds the mass is only noted, and it takes effect if the body later becomes
  // dynamic.
  if (s->def.kind == BodyKind::Dynamic) impl_->Reinsert(*s);
}

float PhysicsWorld::Mass(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? s->def.mass : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId id, float drag, float angularDrag) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  s->def.drag = drag;
  s->def.angularDrag = angularDrag;
  s->rb->setDamping(1.0f - std::exp(-std::max(0.0f, drag)), 1.0f - std::exp(-std::max(0.0f, angularDrag)));
}

void PhysicsWorld::SetUseGravity(BodyId id, bool on) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.useGravity == on) return;
  s->def.useGravity = on;
  // Applied without leaving the world, because gravity has no part in which pairs form. A sleeping
  // body is woken by it and starts to fall.
  impl_->ApplyProps(*s);
}

void PhysicsWorld::SetFreeze(BodyId id, std::uint32_t freeze) {
  BodySlot* s = impl_->Get(id);
  if (!s) return;
  s->def.freeze = freeze;
  // Also clears the motion the body already has along the axes now frozen, so it stops there at
  // once.
  impl_->ApplyProps(*s);
}

glm::vec3 PhysicsWorld::Velocity(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? G(s->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyId id, glm::vec3 v) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  // The factor is 0 on frozen axes: with y frozen, a velocity of (3, 5, 0) becomes (3, 0, 0).
  // Bullet applies factors to forces but not to a velocity that is set.
  s->rb->setLinearVelocity(V(v) * s->rb->getLinearFactor());
  s->rb->activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s ? G(s->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 w) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  s->rb->setAngularVelocity(V(w) * s->rb->getAngularFactor());
  s->rb->activate(true);
}

// Forces add up and act during the next step. One that should last has to be given before every
// step, while AddImpulse changes the velocity at once: an impulse of 10 on a mass of 2 adds 5.
void PhysicsWorld::AddForce(BodyId id, glm::vec3 force) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  s->rb->applyCentralForce(V(force));
  s->rb->activate(true);
}

void PhysicsWorld::AddImpulse(BodyId id, glm::vec3 impulse) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  s->rb->applyCentralImpulse(V(impulse));
  s->rb->activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  s->rb->applyTorque(V(torque));
  s->rb->activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 point) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  // Bullet wants the lever from the centre of mass, which is the body's origin and not the centre
  // of its shape. A force (0, 0, 10) applied 2 along x from it also turns the body, with a torque
  // of (0, -20, 0).
  s->rb->applyForce(V(force), V(point) - s->rb->getCenterOfMassPosition());
  s->rb->activate(true);
}

bool PhysicsWorld::Sleeping(BodyId id) const {
  const BodySlot* s = impl_->Get(id);
  return s && s->def.kind == BodyKind::Dynamic && s->rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(BodyId id) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  // Stopped before it sleeps, so it does not go on with its old speed when something wakes it.
  s->rb->setLinearVelocity(btVector3(0, 0, 0));
  s->rb->setAngularVelocity(btVector3(0, 0, 0));
  s->rb->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
  BodySlot* s = impl_->Get(id);
  if (!s || s->def.kind != BodyKind::Dynamic) return;
  s->rb->activate(true);
}

// Advances the world by one step and renews the stamps of the bodies it may have moved. Contacts
// are not sent from here; ReportContacts reads the manifolds this step leaves behind.
void PhysicsWorld::Simulate(float dt) {
  if (!(dt > 0.0f)) return;
  // Bodies the step may move: awake before it (it may put them to sleep) or
  // after it (it may wake them).
  std::vector<std::uint32_t>& awake = impl_->awakeScratch;
  awake.clear();
  for (std::uint32_t i = 0; i < impl_->slots.size(); ++i) {
    const BodySlot& s = impl_->slots[i];
    if (s.alive && s.inWorld && s.def.kind == BodyKind::Dynamic && s.rb->isActive()) awake.push_back(i);
  }
  // With no substeps allowed Bullet makes exactly one step of dt. It neither saves up time nor
  // interpolates poses, so the caller has to keep dt steady.
  impl_->world.stepSimulation(dt, 0, dt);
  for (std::uint32_t i : awake) impl_->Touch(impl_->slots[i]);
  for (BodySlot& s : impl_->slots)
    if (s.alive && s.inWorld && s.def.kind == BodyKind::Dynamic && s.rb->isActive()) impl_->Touch(s);
  const QueryWorldState now = impl_->QueryState();
  // Compared with the end of the step before, so changes made between the steps count as well. One
  // dynamic body awake is enough to renew a stamp and make this false.
  impl_->stillStep = now == impl_->lastStepState;
  impl_->lastStepState = now;
}

// Sends what began, lasted and ended since the last report; call it after Simulate. Listeners may
// switch off, destroy or create bodies while it runs, so events are copied and both bodies are
// looked up again before each call.
void PhysicsWorld::ReportContacts() {
  impl_->CollectPairs();
  impl_->DiffPairs();
  if (!listener_) {
    // With nobody listening the pairs still count as entered. A listener set later hears of them
    // as Stay and not as a late Enter.
    for (PairRecord& p : impl_->previous) p.reported = true;
    return;
  }
  // Events of bodies switched off or destroyed by an earlier listener call
  // were sent as Exit already; skip what is left of them.
  for (std::size_t i = 0; i < impl_->events.size(); ++i) {
    const ContactEvent e = impl_->events[i];
    // Exit passes without the check: its pair has already left `previous`, so ExitPairsOf cannot
    // have sent it, and the listener still has to learn of it.
    if (e.phase != ContactPhase::Exit && (!Enabled(e.a) || !Enabled(e.b))) continue;
    if (e.phase == ContactPhase::Enter) impl_->MarkReported(PairKey(e.a.index, e.b.index));
    listener_(e);
  }
}

// ---- Queries --------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) const {
  const glm::vec3 dir = SafeNormalize(direction);
  if (dir == glm::vec3(0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(dir)) return std::nullopt;
  const float dist = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = V(origin), to = V(origin + dir * dist);
  struct Cb : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    const Impl* impl = nullptr;
    LayerMask mask = 0;
    bool hitTriggers = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl->Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers,
                          BodyId{});
    }
  } cb(from, to);
  cb.impl = impl_.get();
  cb.mask = mask;
  cb.hitTriggers = impl_->HitTriggers(triggers);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.distance = cb.m_closestHitFraction * dist;
  hit.point = G(cb.m_hitPointWorld);
  hit.normal = SafeNormalize(G(cb.m_hitNormalWorld));
  hit.body = impl_->IdOf(cb.m_collisionObject);
  hit.user = impl_->Of(cb.m_collisionObject).def.user;
  return hit;
}

void PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                              std::vector<RaycastHit>& out, LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const glm::vec3 dir = SafeNormalize(direction);
  if (dir == glm::vec3(0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(dir)) return;
  const float dist = std::min(maxDistance, kMaxQueryDistance);
  struct Cb : btCollisionWorld::RayResultCallback {
    const Impl* impl = nullptr;
    LayerMask mask = 0;
    bool hitTriggers = false;
    glm::vec3 origin{0.0f}, dir{0.0f};
    float dist = 0.0f;
    std::vector<RaycastHit>* out = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl->Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers,
                          BodyId{});
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const BodyId id = impl->IdOf(r.m_collisionObject);
      const float d = r.m_hitFraction * dist;
      const glm::vec3 n = normalInWorldSpace
                              ? G(r.m_hitNormalLocal)
                              : G(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
      // One hit per body: a mesh reports every triangle it crosses.
      for (RaycastHit& h : *out)
        if (h.body == id) {
          if (d < h.distance) {
            h.distance = d;
            h.point = origin + dir * d;
            h.normal = SafeNormalize(n);
          }
          return m_closestHitFraction;
        }
      RaycastHit h;
      h.body = id;
      h.user = impl->Of(r.m_collisionObject).def.user;
      h.distance = d;
      h.point = origin + dir * d;
      h.normal = SafeNormalize(n);
      out->push_back(h);
      m_collisionObject = r.m_collisionObject;
      // Returning the fraction unchanged leaves the ray at full length. Returning the hit's own
      // fraction would shorten it, and bodies behind the first would be missed.
      return m_closestHitFraction;
    }
  } cb;
  cb.impl = impl_.get();
  cb.mask = mask;
  cb.hitTriggers = impl_->HitTriggers(triggers);
  cb.origin = origin;
  cb.dir = dir;
  cb.dist = dist;
  cb.out = &out;
  impl_->world.rayTest(V(origin), V(origin + dir * dist), cb);
  // Bullet reports bodies in the order of its trees, so the nearest comes first only after this
  // sort.
  std::sort(out.begin(), out.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) const {
  btSphereShape sphere(std::max(radius, 1e-4f));
  // Ignores no body, so it is not remembered, and passes over bodies that the sphere already
  // overlaps at the start.
  return impl_->Sweep(&sphere, bt::T(origin, glm::quat(1, 0, 0, 0)), direction, maxDistance, mask, triggers,
                      {}, true);
}

namespace {
// A capsule shape and its pose from the centres of its two caps.
btTransform CapsulePose(glm::vec3 p1, glm::vec3 p2, float& halfSegment) {
  const glm::vec3 axis = p2 - p1;
  halfSegment = glm::length(axis) * 0.5f;
  // Two caps in one place leave no axis, so y is used and the capsule is a sphere. For caps at (0,
  // 0, 0) and (0, 2, 0) half the segment is 1 and the pose is an unturned one at (0, 1, 0).
  const glm::vec3 up = halfSegment > 1e-6f ? axis / (2.0f * halfSegment) : glm::vec3(0, 1, 0);
  const glm::quat q = glm::rotation(glm::vec3(0, 1, 0), up);
  return bt::T((p1 + p2) * 0.5f, q);
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(glm::vec3 p1, glm::vec3 p2, float radius,
                                                    glm::vec3 direction, float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers) const {
  float half = 0.0f;
  const btTransform pose = CapsulePose(p1, p2, half);
  // Bullet's capsule height runs between the cap centres, which is just the distance from p1 to
  // p2, so no radius is taken off here.
  btCapsuleShape capsule(std::max(radius, 1e-4f), 2.0f * half);
  return impl_->Sweep(&capsule, pose, direction, maxDistance, mask, triggers, {}, true);
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                                                glm::vec3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
  btBoxShape box(V(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
  return impl_->Sweep(&box, bt::T(centre, glm::normalize(rotation)), direction, maxDistance, mask, triggers,
                      {}, true);
}

int PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, std::span<BodyId> out, LayerMask mask,
                                QueryTriggers triggers) const {
  // Written to refuse NaN along with negative radii. A radius of 0 is allowed and asks which
  // bodies hold the point.
  if (!(radius >= 0.0f)) return 0;
  return impl_->SphereOverlap(centre, radius, out, mask, impl_->HitTriggers(triggers));
}

// Appends each sphere's bodies to `out` and their number to `counts`: counts of 2, 0 and 1 mean
// that the first two entries belong to the first sphere and the third to the last. A body in
// several spheres is listed for each of them.
void PhysicsWorld::OverlapSpheres(std::span<const glm::vec4> spheres, std::size_t perSphere,
                                  std::vector<BodyId>& out, std::span<int> counts, LayerMask mask,
                                  QueryTriggers triggers) const {
  out.clear();
  if (spheres.empty()) return;
  bool finite = true;
  for (const glm::vec4& s : spheres) finite = finite && Finite(glm::vec3(s)) && std::isfinite(s.w);
  if (!finite) {
    // A broken sphere finds nothing alone; it must not spoil the box of all.
    for (std::size_t i = 0; i < spheres.size(); ++i) {
      const std::size_t from = out.size();
      // Makes room for a full answer, lets the query write into it, and then cuts the vector back
      // to what was found.
      out.resize(from + perSphere);
      const int n = OverlapSphere(glm::vec3(spheres[i]), spheres[i].w,
                                  std::span<BodyId>(out.data() + from, perSphere), mask, triggers);
      out.resize(from + static_cast<std::size_t>(n));
      if (i < counts.size()) counts[i] = n;
    }
    return;
  }
  const bool hitTriggers = impl_->HitTriggers(triggers);
  SphereOverlapMemo* memo = perSphere > 0 ? impl_->Memo() : nullptr;
  std::vector<const btDbvtNode*>& leaves = impl_->leafScratch;
  bool walked = false;
  // One walk, over the box of the spheres not yet answered, when the first
  // one the memo cannot answer comes: a smaller box meets a subset of the
  // leaves in the same order.
  const auto walk = [&](std::size_t from) {
    // Starts as an inside-out box that any sphere turns the right way. If no sphere from here on
    // has a usable radius it stays inside out, and the test below skips the walk.
    btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), max = -min;
    for (const glm::vec4& s : spheres.subspan(from)) {
      if (!(s.w >= 0.0f)) continue;
      const btVector3 c = V(glm::vec3(s)), ext(s.w, s.w, s.w);
      min.setMin(c - ext);
      max.setMax(c + ext);
    }
    leaves.clear();
    if (min.x() <= max.x()) impl_->LeavesIn(min, max, leaves);
    walked = true;
  };
  for (std::size_t i = 0; i < spheres.size(); ++i) {
    const float radius = spheres[i].w;
    int count = 0;
    const SphereOverlapMemo::Question q{glm::vec3(spheres[i]), radius, mask, hitTriggers};
    std::span<const BodyId> known;
    if (!(radius >= 0.0f)) {
      count = 0;  // finds nothing
    } else if (memo && memo->Find(q, perSphere, known)) {
      out.insert(out.end(), known.begin(), known.end());
      count = static_cast<int>(known.size());
    } else {
      if (!walked) walk(i);
      const std::size_t from = out.size();
      const btVector3 c = V(glm::vec3(spheres[i]));
      const btVector3 ext(radius, radius, radius);
      const btDbvtVolume volume = btDbvtVolume::FromMM(c - ext, c + ext);
      const btScalar r2 = radius * radius;
      for (const btDbvtNode* n : leaves) {
        if (static_cast<std::size_t>(count) >= perSphere) break;
        // The leaves were gathered for the box around many spheres, so each is first held against
        // the bounds of this sphere alone.
        if (!Intersect(n->volume, volume)) continue;
        const auto* o =
            static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(n->data)->m_clientObject);
        if (!impl_->Accept(o, mask, hitTriggers, BodyId{})) continue;
        if (!((impl_->Closest(impl_->Of(o), c, radius) - c).length2() <= r2)) continue;
        out.push_back(impl_->IdOf(o));
        ++count;
      }
      // Taken only now, because adding to `out` may have moved its storage. The part from `from`
      // on is this sphere's answer and no other's.
      if (memo && impl_->stillStep) memo->Keep(q, perSphere, std::span<const BodyId>(out).subspan(from));
    }
    if (i < counts.size()) counts[i] = count;
  }
}

// Tests the body itself first, which is cheap and settles most questions. Only when the body lies
// in a sphere does it matter whether others met earlier in the walk would have used up the cap.
bool PhysicsWorld::SpheresFind(BodyId body, std::span<const glm::vec4> spheres, std::size_t perSphere,
                               LayerMask mask, QueryTriggers triggers) const {
  const BodySlot* slot = impl_->Get(body);
  if (!slot || !slot->rb || perSphere == 0) return false;
  const btCollisionObject* self = slot->rb.get();
  const bool hitTriggers = impl_->HitTriggers(triggers);
  if (!impl_->Accept(self, mask, hitTriggers, BodyId{})) return false;
  const auto* proxy = static_cast<const btDbvtProxy*>(self->getBroadphaseHandle());
  if (!proxy || !proxy->leaf) return false;
  const btDbvtNode* own = proxy->leaf;
  // Caps of the size a cone's spheres use are remembered; a larger one
  // would take as much room, so it walks without the memo.
  constexpr std::size_t kRememberedCap = 256;
  SphereOverlapMemo* memo = perSphere <= kRememberedCap ? impl_->Memo() : nullptr;
  for (const glm::vec4& sphere : spheres) {
    const float radius = sphere.w;
    // OverlapSpheres finds nothing for such a sphere, so it is passed over here to give the same
    // answer.
    if (!Finite(glm::vec3(sphere)) || !std::isfinite(radius) || !(radius >= 0.0f)) continue;
    const btVector3 c = V(glm::vec3(sphere));
    const btVector3 ext(radius, radius, radius);
    const btDbvtVolume volume = btDbvtVolume::FromMM(c - ext, c + ext);
    const btScalar r2 = radius * radius;
    if (!Intersect(own->volume, volume)) continue;
    if (!((impl_->Closest(*slot, c, radius) - c).length2() <= r2)) continue;
    // In this sphere; found unless the cap fills before the walk meets it.
    std::span<const BodyId> first;
    bool known = memo && memo->Find({glm::vec3(sphere), radius, mask, hitTriggers}, perSphere, first);
    if (!known && memo && impl_->stillStep) {
      // A still world will most likely be asked the same again: the
      // sphere's first bodies are worth a whole walk and remembering.
      std::vector<BodyId>& scratch = impl_->memoScratch;
      scratch.resize(perSphere);
      const int n = impl_->SphereOverlap(glm::vec3(sphere), radius, scratch, mask, hitTriggers);
      first = std::span<const BodyId>(scratch.data(), static_cast<std::size_t>(n));
      known = true;
    }
    if (known) {
      if (std::find(first.begin(), first.end(), body) != first.end()) return true;
      continue;
    }
    // The walk goes no further than either.
    bool found = false;
    std::size_t before = 0;
    impl_->WalkLeaves(c - ext, c + ext, [&](const btDbvtNode* n) {
      // The order is the same as in a listing walk. With a cap of 2, one accepted body before this
      // one still leaves it a place, while two fill the cap and end the walk without it.
      if (n == own) return found = true;
      const auto* o =
          static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(n->data)->m_clientObject);
      if (!impl_->Accept(o, mask, hitTriggers, BodyId{})) return false;
      if (!((impl_->Closest(impl_->Of(o), c, radius) - c).length2() <= r2)) return false;
      return ++before >= perSphere;
    });
    if (found) return true;
  }
  return false;
}

void PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, std::vector<BodyId>& out, LayerMask mask,
                                 QueryTriggers triggers) const {
  if (SphereOverlapMemo* memo = radius >= 0.0f ? impl_->Memo() : nullptr) {
    // Only an answer that held fewer bodies than its cap holds them all.
    std::span<const BodyId> known;
    if (memo->Find({centre, radius, mask, impl_->HitTriggers(triggers)},
                   std::numeric_limits<std::size_t>::max(), known)) {
      out.assign(known.begin(), known.end());
      return;
    }
  }
  // Uses the room the caller's vector already has, and at least 64, so a vector used again seldom
  // allocates.
  out.resize(std::max<std::size_t>(out.capacity(), 64));
  for (;;) {
    const int n = OverlapSphere(centre, radius, std::span<BodyId>(out), mask, triggers);
    // A full buffer may have cut the answer short, so only a count below its size is taken as
    // complete. Exactly 64 bodies in a buffer of 64 lead to a second query with 128.
    if (static_cast<std::size_t>(n) < out.size()) {
      out.resize(static_cast<std::size_t>(n));
      return;
    }
    out.resize(out.size() * 2);
  }
}

int PhysicsWorld::OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation,
                             std::span<BodyId> out, LayerMask mask, QueryTriggers triggers) const {
  btBoxShape box(V(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
  const btTransform t = bt::T(centre, glm::normalize(rotation));
  btVector3 min, max;
  // The bounds of the turned box pick the candidates, and they are larger than the box itself, so
  // Overlaps has the last word on each.
  box.getAabb(t, min, max);
  return impl_->Overlap(min, max, out, mask, impl_->HitTriggers(triggers),
                        [&](const BodySlot& s) { return impl_->Overlaps(s, &box, t); });
}

int PhysicsWorld::OverlapCapsule(glm::vec3 p1, glm::vec3 p2, float radius, std::span<BodyId> out,
                                 LayerMask mask, QueryTriggers triggers) const {
  float half = 0.0f;
  const btTransform t = CapsulePose(p1, p2, half);
  btCapsuleShape capsule(std::max(radius, 1e-4f), 2.0f * half);
  btVector3 min, max;
  capsule.getAabb(t, min, max);
  return impl_->Overlap(min, max, out, mask, impl_->HitTriggers(triggers),
                        [&](const BodySlot& s) { return impl_->Overlaps(s, &capsule, t); });
}

bool PhysicsWorld::CheckSphere(glm::vec3 centre, float radius, LayerMask mask, QueryTriggers triggers) const {
  // Room for one body is enough for a yes or no: after the first hit the other candidates are not
  // measured.
  BodyId one[1];
  return OverlapSphere(centre, radius, std::span<BodyId>(one), mask, triggers) > 0;
}

bool PhysicsWorld::CheckCapsule(glm::vec3 p1, glm::vec3 p2, float radius, LayerMask mask,
                                QueryTriggers triggers) const {
  BodyId one[1];
  return OverlapCapsule(p1, p2, radius, std::span<BodyId>(one), mask, triggers) > 0;
}

// Uses the shapes of two bodies at the poses given, not where they stand, so neither has to be
// moved or even enabled. The answer is the way out for a.
std::optional<Penetration> PhysicsWorld::ComputePenetration(BodyId a, glm::vec3 posA, glm::quat rotA,
                                                            BodyId b, glm::vec3 posB, glm::quat rotB) const {
  const BodySlot* sa = impl_->Get(a);
  const BodySlot* sb = impl_->Get(b);
  if (!sa || !sb || !sa->valid || !sb->valid) return std::nullopt;
  // A mesh can only be the second shape: swap and turn the push round.
  bool flip = false;
  if (sa->def.shape.kind == ShapeKind::Mesh) {
    if (sb->def.shape.kind == ShapeKind::Mesh) return std::nullopt;
    // Shapes and poses are exchanged together. The push is then worked out for the other body and
    // turned round at the end, so the caller still gets a direction that moves a.
    std::swap(sa, sb);
    std::swap(posA, posB);
    std::swap(rotA, rotB);
    flip = true;
  }
  const btTransform ta = bt::T(posA, glm::normalize(rotA)) * sa->offset;
  // Place B where asked by a copy of its transform.
  struct Placed {
    const BodySlot* s;
    btTransform t;
  } pb{sb, bt::T(posB, glm::normalize(rotB))};
  btVector3 push(0, 0, 0);
  const auto* qa = static_cast<const btConvexShape*>(sa->core.get());
  bool hit;
  if (sb->def.shape.kind == ShapeKind::Mesh) {
    const btTransform tb = pb.t * sb->offset;
    btVector3 qmin, qmax;
    qa->getAabb(tb.inverse() * ta, qmin, qmax);
    btScalar deepest = 0;
    auto onTriangle = [&](btVector3* tri) {
      btTriangleShape triangle(tri[0], tri[1], tri[2]);
      triangle.setMargin(0);
      btVector3 p;
      // The deepest triangle decides, as it does in Impl::Push; here the mesh stands at the pose
      // asked for and not at that of its body.
      if (ConvexPenetration(qa, ta, &triangle, tb, p) && p.length2() > deepest) {
        deepest = p.length2();
        push = p;
      }
    };
    TriangleVisitor<decltype(onTriangle)> visit(onTriangle);
    static_cast<btBvhTriangleMeshShape*>(sb->core.get())->processAllTriangles(&visit, qmin, qmax);
    hit = deepest > 0;
  } else {
    hit =
        ConvexPenetration(qa, ta, static_cast<const btConvexShape*>(sb->core.get()), pb.t * sb->offset, push);
  }
  if (!hit) return std::nullopt;
  if (flip) push = -push;
  Penetration p;
  p.distance = push.length();
  // The distance cannot be zero here, because ConvexPenetration refuses pushes of almost no
  // length.
  p.direction = G(push) / p.distance;
  return p;
}

// Casts a definition for a moving body and remembers the answer on the body it ignores. Unlike the
// sphere, capsule and box casts, it does not pass over bodies overlapped at the start, so these
// can be hit.
std::optional<RaycastHit> PhysicsWorld::ShapeCast(const ShapeDef& shape, glm::vec3 position,
                                                  glm::quat rotation, glm::vec3 direction, float maxDistance,
                                                  LayerMask mask, QueryTriggers triggers,
                                                  BodyId ignore) const {
  if (shape.kind == ShapeKind::Mesh) return std::nullopt;  // casts are made with convex shapes
  // The centre goes into the transform, as the shape made from the definition is centred on its
  // own origin.
  const btTransform t =
      bt::T(position, glm::normalize(rotation)) * btTransform(btQuaternion::getIdentity(), V(shape.centre));
  return impl_->Sweep(nullptr, t, direction, maxDistance, mask, triggers, ignore, false, &shape);
}

glm::vec3 PhysicsWorld::ShapeDepenetration(const ShapeDef& shape, glm::vec3 position, glm::quat rotation,
                                           LayerMask mask, BodyId ignore) const {
  QueryShape q(shape);
  if (!q.shape) return glm::vec3(0.0f);
  const btTransform t =
      bt::T(position, glm::normalize(rotation)) * btTransform(btQuaternion::getIdentity(), V(shape.centre));
  btVector3 min, max;
  q.shape->getAabb(t, min, max);
  // The buffer is shared with Sweep and filled again by each call, so what has to last is copied
  // into the memo.
  auto& candidates = impl_->sweepScratch;
  candidates.clear();
  impl_->ForEachCandidate(min, max, [&](const btCollisionObject* o) {
    // Triggers are left out whatever the world's query setting is, since they do not push
    // anything.
    if (impl_->Accept(o, mask, false, ignore)) candidates.emplace_back(o, impl_->Of(o).stamp);
  });
  // Remembered like a cast made for a body (see Impl::Sweep).
  BodySlot* self = shape.kind != ShapeKind::Mesh ? impl_->Get(ignore) : nullptr;
  PushMemo* memo = self ? &self->pushMemo : nullptr;
  // The self stamp belongs to the comparison, because the body's group decides which candidates
  // are left out.
  if (memo && memo->known && memo->selfStamp == self->stamp && memo->at == t && memo->mask == mask &&
      memo->shape == shape && memo->candidates == candidates)
    return G(memo->total);
  btVector3 total(0, 0, 0);
  for (const auto& [o, stamp] : candidates) {
    btVector3 push;
    // Each push is measured from the same starting pose and then added: two bodies that both push
    // up by 0.1 give 0.2. The shape is not moved in between, so the order of the candidates has no
    // bearing on any single push.
    if (impl_->Push(impl_->Of(o), q.shape, t, push)) total += push;
  }
  if (memo) {
    memo->known = true;
    memo->shape = shape;
    memo->at = t;
    memo->mask = mask;
    memo->selfStamp = self->stamp;
    memo->candidates.assign(candidates.begin(), candidates.end());
    memo->total = total;
  }
  return G(total);
}

}  // namespace engine
