/*
 * Checks that a change made to a collider that has been standing still shows on its physics body
 * one world step later. A table drives the first test: a row makes a collider on a new object,
 * changes it, and reads the body back through a predicate. The predicate has to fail before the
 * change and hold after it, so a row whose default already matches is caught. The second test
 * covers a change from outside the collider: the rigid body on its parent is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {
namespace {

// A standing collider whose settings, layer and pose stay as they were is
// left alone by the step; every way of changing one of them must still reach
// its body at the next step.
struct SettingChange {
  const char* what;
  std::function<Collider*(Object&)> make;
  std::function<void(Collider&)> change;
  // Must be false for a freshly made collider and true one step after the change, so the value a
  // row sets has to differ from the default.
  std::function<bool(const PhysicsWorld&, BodyId)> reached;
};

// The cast is unchecked: T must be the type that the row's make function added.
template <class T>
T& As(Collider& c) {
  return static_cast<T&>(c);
}

// Dereferences the world's answer directly, so the body must have a shape when a predicate asks.
const ShapeDef& ShapeOf(const PhysicsWorld& w, BodyId b) { return *w.Shape(b); }

Collider* Sphere(Object& o) { return o.AddComponent<SphereCollider>(); }
Collider* Box(Object& o) { return o.AddComponent<BoxCollider>(); }
Collider* Capsule(Object& o) { return o.AddComponent<CapsuleCollider>(); }
Collider* Mesh(Object& o) { return o.AddComponent<MeshCollider>(); }

PhysicsMaterial Bouncy() {
  PhysicsMaterial m;
  m.bounciness = 0.9f;
  return m;
}

std::shared_ptr<const TriangleMesh> Triangle() {
  auto m = std::make_shared<TriangleMesh>();
  m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m->indices = {0, 1, 2};
  return m;
}

TEST(ColliderSettings, EveryWayOfChangingOneReachesTheBodyAtTheNextStep) {
  // Exact float comparisons work here because the values are passed through without arithmetic.
  // The scale row is the exception: its expected radius is 0.5 times 2, which is exactly 1.0.
  const SettingChange kChanges[] = {
      {"trigger", Sphere, [](Collider& c) { c.SetTrigger(true); },
       [](const PhysicsWorld& w, BodyId b) { return w.Trigger(b); }},
      {"centre", Sphere, [](Collider& c) { c.SetCenter(glm::vec3(0, 1, 0)); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).centre == glm::vec3(0, 1, 0); }},
      {"material", Box, [](Collider& c) { c.SetMaterial(Bouncy()); },
       [](const PhysicsWorld& w, BodyId b) { return w.Material(b).bounciness == 0.9f; }},
      {"sphere radius", Sphere, [](Collider& c) { As<SphereCollider>(c).SetRadius(2.0f); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).radius == 2.0f; }},
      {"box size", Box, [](Collider& c) { As<BoxCollider>(c).SetSize(glm::vec3(2, 3, 4)); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).size == glm::vec3(2, 3, 4); }},
      {"capsule radius", Capsule, [](Collider& c) { As<CapsuleCollider>(c).SetRadius(0.25f); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).radius == 0.25f; }},
      {"capsule height", Capsule, [](Collider& c) { As<CapsuleCollider>(c).SetHeight(3.0f); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).height == 3.0f; }},
      {"capsule direction", Capsule, [](Collider& c) { As<CapsuleCollider>(c).SetDirection(2); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).axis == 2; }},
      {"mesh", Mesh, [](Collider& c) { As<MeshCollider>(c).SetMesh(Triangle()); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).mesh != nullptr; }},
      {"data into a subtype's field", Sphere,
       [](Collider& c) { ReadValue(nlohmann::json::parse(R"({"radius": 3})"), As<SphereCollider>(c)); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).radius == 3.0f; }},
      {"data into a base field", Box,
       [](Collider& c) { ReadValue(nlohmann::json::parse(R"({"isTrigger": true})"), As<BoxCollider>(c)); },
       [](const PhysicsWorld& w, BodyId b) { return w.Trigger(b); }},
      {"assignment from another", Capsule,
       [](Collider& c) {
         // These settings belong to a collider on no object. Assigning them must carry radius and
         // centre over to the attached capsule, whose body is then read.
         CapsuleCollider settings;
         settings.SetRadius(0.75f);
         settings.SetCenter(glm::vec3(0, 2, 0));
         As<CapsuleCollider>(c) = settings;
       },
       [](const PhysicsWorld& w, BodyId b) {
         return ShapeOf(w, b).radius == 0.75f && ShapeOf(w, b).centre == glm::vec3(0, 2, 0);
       }},
      {"layer", Sphere, [](Collider& c) { c.GetObject().SetLayer(5); },
       [](const PhysicsWorld& w, BodyId b) { return w.Layer(b) == 5; }},
      {"scale", Sphere, [](Collider& c) { c.GetTransform().SetLocalScale(glm::vec3(2.0f)); },
       [](const PhysicsWorld& w, BodyId b) { return ShapeOf(w, b).radius == 1.0f; }},
      {"position", Box, [](Collider& c) { c.GetTransform().SetPosition(glm::vec3(4, 5, 6)); },
       [](const PhysicsWorld& w, BodyId b) { return w.Position(b) == glm::vec3(4, 5, 6); }},
      {"put under a moving body", Sphere,
       [](Collider& c) {
         // The collider gets no rigid body of its own; it must find the cart's through its new
         // parent and turn kinematic with it.
         Object* cart = Object::Create("cart");
         cart->AddComponent<Rigidbody>()->isKinematic = true;
         c.GetTransform().SetParent(&cart->GetTransform());
       },
       [](const PhysicsWorld& w, BodyId b) { return w.Kind(b) == BodyKind::Kinematic; }},
      {"a rigid body added", Sphere,
       [](Collider& c) { c.GetObject().AddComponent<Rigidbody>()->isKinematic = true; },
       [](const PhysicsWorld& w, BodyId b) { return w.Kind(b) == BodyKind::Kinematic; }},
  };
  for (const SettingChange& k : kChanges) {
    SCOPED_TRACE(k.what);
    // A new world per row keeps bodies and layers of one row out of the next. The scope has to
    // come before Object::Create and Physics::Current, which take no world and rely on the current
    // one.
    World world;
    World::Scope scope(world);
    Object* o = Object::Create("collider");
    Collider* c = k.make(*o);
    // Several unchanged steps first, so the collider has reached the state in which the step
    // leaves it alone. Changing it straight after creation would not exercise that path.
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    const PhysicsWorld& bodies = Physics::Current().Bodies();
    // A failed ASSERT leaves the whole test, so the rows after it do not run. The body id is asked
    // for again after the change instead of being kept, which allows a change to replace the body.
    ASSERT_FALSE(k.reached(bodies, c->Body())) << "not so before the change";
    k.change(*c);
    world.Step(0.02f);
    EXPECT_TRUE(k.reached(bodies, c->Body()));
  }
}

// A collider under a moving body follows it; once the body is gone it stands
// still again, though nothing of its own changed.
TEST(ColliderSettings, AColliderWhoseParentsBodyWentStandsStillAgain) {
  World world;
  World::Scope scope(world);
  Object* cart = Object::Create("cart");
  cart->AddComponent<BoxCollider>();
  auto* body = cart->AddComponent<Rigidbody>();
  body->isKinematic = true;
  Object* load = Object::Create("load", &cart->GetTransform());
  // This box has no rigid body on its own object, so its kinematic kind can come only from the
  // cart above it.
  auto* box = load->AddComponent<BoxCollider>();
  for (int i = 0; i < 3; ++i) world.Step(0.02f);
  const PhysicsWorld& bodies = Physics::Current().Bodies();
  ASSERT_EQ(bodies.Kind(box->Body()), BodyKind::Kinematic);
  Destroy(body);
  world.Step(0.02f);  // gone at the end of this frame
  // The first step still runs with the body present until its end; this second one is the first in
  // which the box can find it missing.
  world.Step(0.02f);
  EXPECT_EQ(bodies.Kind(box->Body()), BodyKind::Static);
}

}  // namespace
}  // namespace engine
