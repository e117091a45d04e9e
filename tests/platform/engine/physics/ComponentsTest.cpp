/*
 * Runs physics components on real objects in a stepped world and checks what game code sees:
 * contact hooks, transforms, queries and copies. Tests build objects through a shared fixture,
 * advance frames with its Run helper, and read the results from small handler components that log,
 * count, add or destroy. Much of the weight lies on changes at awkward moments, such as a handler
 * destroying its own object or a neighbour while a contact is being delivered. Raw pointers to
 * such objects dangle afterwards, so the tests watch them through Ref, which turns false once its
 * target is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine {
namespace {

// Writes down the hooks it gets, with the other object's name.
class HookLog : public Component, public ContactHandler {
 public:
  std::vector<std::string> log;
  // Normals of all collision enters in the order they arrive, not split by the other object. The
  // first entry belongs to the first contact.
  std::vector<glm::vec3> normals;
  void OnTriggerEnter(Collider& other) override { log.push_back("trigger enter " + other.Name()); }
  void OnTriggerExit(Collider& other) override { log.push_back("trigger exit " + other.Name()); }
  void OnCollisionEnter(const Collision& c) override {
    log.push_back("collision enter " + c.object->Name());
    for (const ContactPoint& p : c.contacts) normals.push_back(p.normal);
  }
  void OnCollisionExit(const Collision& c) override { log.push_back("collision exit " + c.object->Name()); }
  void OnControllerHit(const ControllerColliderHit& hit) override {
    // A hit may carry no collider, and then nothing is logged.
    if (hit.collider) log.push_back("controller hit " + hit.collider->Name());
  }
  // Counts exact matches of a whole entry, so the text must have the form "<hook> <object name>",
  // for example "trigger enter walker".
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }
};

class PhysicsObjects : public ::testing::Test {
 protected:
  // Makes the world current for the whole test, so Object::Create and Physics::Current work in the
  // test body without naming it.
  PhysicsObjects() : scope(world) {}
  // A slab one unit thick centred at y = -0.5, so its top lies at y = 0 and heights in the tests
  // can be read as heights above the floor.
  Object* Floor() {
    Object* o = Object::Create("floor");
    o->GetTransform().SetPosition({0, -0.5f, 0});
    o->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    return o;
  }
  // Each frame is 0.02 s: Run(100) is two seconds of game time.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  // Must stay declared before scope: members are built in this order and destroyed in reverse, so
  // the scope is gone before the world it refers to.
  World world;
  World::Scope scope;
};

TEST_F(PhysicsObjects, TriggerHooksReachBothObjects) {
  Floor();
  Object* zone = Object::Create("zone");
  zone->GetTransform().SetPosition({0, 1, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({2, 2, 2});
  box->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<HookLog>();

  Object* walker = Object::Create("walker");
  // Starts just above the floor and well outside the zone, which spans x from -1 to 1.
  walker->GetTransform().SetPosition({-5, 0.01f, 0});
  auto* cc = walker->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  auto* walkerLog = walker->AddComponent<HookLog>();

  // Walks through the zone.
  for (int i = 0; i < 60; ++i) {
    // The small downward part presses the walker to the floor. Sixty moves of 0.2 cover 12 units,
    // from x = -5 to about 7, right through the zone and past the 5 checked below.
    cc->Move({0.2f, -0.05f, 0});
    // One step after each move, so that the contacts are worked out at the places along the way
    // and not just at the end.
    Run(1);
  }
  EXPECT_EQ(zoneLog->Count("trigger enter walker"), 1);
  EXPECT_EQ(zoneLog->Count("trigger exit walker"), 1);
  EXPECT_EQ(walkerLog->Count("trigger enter zone"), 1);
  EXPECT_EQ(walkerLog->Count("trigger exit zone"), 1);
  EXPECT_GT(walker->GetTransform().Position().x, 5.0f) << "the transform follows the controller";

  // Back inside, then the zone is switched off: exit at once.
  cc->Move({-walker->GetTransform().Position().x, 0, 0});
  Run(2);
  ASSERT_EQ(zoneLog->Count("trigger enter walker"), 2);
  box->SetEnabled(false);
  // No step has run since the switch, so both exits must have been delivered inside SetEnabled
  // itself.
  EXPECT_EQ(walkerLog->Count("trigger exit zone"), 2);
  EXPECT_EQ(zoneLog->Count("trigger exit walker"), 2);
  box->SetEnabled(true);
  Run(2);
  // Third enter: the walk through, the move back, and now the zone coming on around a walker that
  // never moved.
  EXPECT_EQ(walkerLog->Count("trigger enter zone"), 3);

  // The walker is destroyed while inside: the zone hears of it.
  Destroy(walker);
  // Destroy takes effect at the end of a frame, so steps are needed before the exit can be seen.
  // From here walker, cc and walkerLog must not be used; the zone's log outlives them.
  Run(2);
  EXPECT_EQ(zoneLog->Count("trigger exit walker"), 3);
}

TEST_F(PhysicsObjects, ABodyAddedOrRemovedAfterTheFirstStepsChangesHowItsCollidersMove) {
  Object* crate = Object::Create("crate");
  crate->GetTransform().SetPosition({0, 3, 0});
  auto* box = crate->AddComponent<BoxCollider>();
  Object* cart = Object::Create("cart");
  // The sphere sits on a child object without a rigid body, so what it does depends on whether
  // cart has one.
  auto* wheel = Object::Create("wheel", &cart->GetTransform())->AddComponent<SphereCollider>();
  const PhysicsWorld& bodies = Physics::Of(world).Bodies();
  Run(5);
  EXPECT_EQ(bodies.Kind(box->Body()), BodyKind::Static);
  EXPECT_EQ(bodies.Kind(wheel->Body()), BodyKind::Static);

  Rigidbody* fall = crate->AddComponent<Rigidbody>();
  Rigidbody* carry = cart->AddComponent<Rigidbody>();
  carry->isKinematic = true;
  // Crate and wheel take their kind from different places: the crate from a body on its own
  // object, the wheel from the kinematic one on its parent.
  Run(20);
  EXPECT_EQ(bodies.Kind(box->Body()), BodyKind::Dynamic);
  EXPECT_LT(crate->GetTransform().Position().y, 2.9f) << "its own new body falls";
  EXPECT_EQ(bodies.Kind(wheel->Body()), BodyKind::Kinematic) << "it follows the body above it";

  Destroy(fall, 0.0f);
  Destroy(carry, 0.0f);
  Run(2);
  EXPECT_EQ(bodies.Kind(box->Body()), BodyKind::Static);
  EXPECT_EQ(bodies.Kind(wheel->Body()), BodyKind::Static);
  // Taken only after the body is gone, and compared exactly below: a static collider must not
  // drift even by rounding.
  const float stopped = crate->GetTransform().Position().y;
  Run(10);
  EXPECT_EQ(crate->GetTransform().Position().y, stopped);

  // Under a body only once moved under it.
  Object* trolley = Object::Create("trolley");
  trolley->AddComponent<Rigidbody>()->isKinematic = true;
  Run(1);
  // A kinematic body somewhere else in the world must not affect the wheel; only an ancestor
  // counts.
  EXPECT_EQ(bodies.Kind(wheel->Body()), BodyKind::Static);
  cart->GetTransform().SetParent(&trolley->GetTransform());
  Run(1);
  // The body is now two levels up, on trolley, with cart between them having none, so the search
  // must go on past the direct parent.
  EXPECT_EQ(bodies.Kind(wheel->Body()), BodyKind::Kinematic);
}

TEST_F(PhysicsObjects, RigidBodyFallsAndBothSidesGetTheContact) {
  Object* floor = Floor();
  auto* floorLog = floor->AddComponent<HookLog>();
  Object* ball = Object::Create("ball");
  ball->GetTransform().SetPosition({0, 3, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* body = ball->AddComponent<Rigidbody>();
  auto* ballLog = ball->AddComponent<HookLog>();
  // Two seconds are enough to fall from y = 3 and settle with the centre one radius, 0.5, above
  // the floor. The enter must still be logged once, however many steps the ball then rests.
  Run(100);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_EQ(floorLog->Count("collision enter ball"), 1);
  EXPECT_EQ(ballLog->Count("collision enter floor"), 1);
  ASSERT_FALSE(ballLog->normals.empty());
  // The two sides get the same contact with opposite normals, each pointing towards the object
  // that receives it: +y for the ball, -y for the floor.
  EXPECT_NEAR(ballLog->normals[0].y, 1.0f, 1e-2f) << "towards the ball, as the ball sees it";
  ASSERT_FALSE(floorLog->normals.empty());
  EXPECT_NEAR(floorLog->normals[0].y, -1.0f, 1e-2f);

  // Kinematic: it stays where the game puts it.
  body->isKinematic = true;
  // Set while kinematic, so the ball hangs at y = 4 for twenty frames without falling. Leaving the
  // floor this way still has to send the collision exit.
  ball->GetTransform().SetPosition({5, 4, 0});
  Run(20);
  EXPECT_NEAR(ball->GetTransform().Position().y, 4.0f, 1e-4f);
  EXPECT_EQ(ballLog->Count("collision exit floor"), 1);
  body->isKinematic = false;
  // The body has to be non-kinematic again before the push. A velocity change of 10 moves it 10 *
  // 0.02 = 0.2 in one step, above the 0.1 asked for.
  body->AddForce({0, 0, 10}, ForceMode::VelocityChange);
  Run(1);
  EXPECT_GT(ball->GetTransform().Position().z, 0.1f);
}

// A collider keeps the rigid body it found on its object: a body that comes
// later (onto a switched-on object, or onto one switched on afterwards)
// makes it fall, and once that body is destroyed it stands again.
TEST_F(PhysicsObjects, AStandingColliderFollowsARigidBodyThatComesAndGoesLater) {
  Floor();
  // Both passes share one world and the first ball is never destroyed, so the second one is placed
  // at x = 4 to keep clear of it.
  for (const bool comesWhileOff : {false, true}) {
    SCOPED_TRACE(comesWhileOff ? "added while switched off" : "added while on");
    Object* ball = Object::Create("ball");
    ball->GetTransform().SetPosition({comesWhileOff ? 4.0f : 0.0f, 3, 0});
    // One handler goes in before the collider and one after it, so the rigid body added later is
    // not the collider's direct neighbour among the components.
    ball->AddComponent<HookLog>();
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<HookLog>();
    Run(10);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 3.0f) << "no body: it stands";
    if (comesWhileOff) ball->SetActive(false);
    auto* body = ball->AddComponent<Rigidbody>();
    if (comesWhileOff) {
      // Steps pass with the object off and the body already on it, so the collider can learn of
      // the body only when it is switched on again.
      Run(5);
      ball->SetActive(true);
    }
    Run(100);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f) << "it fell onto the floor";
    // Lifted back up while the body still exists. It may fall for the one step before it goes,
    // which is why the height is checked against 2.9 and then remembered, not compared with 3.
    ball->GetTransform().SetPosition({comesWhileOff ? 4.0f : 0.0f, 3, 0});
    Destroy(body);
    Run(1);  // the body goes at the end of the frame
    const float standing = ball->GetTransform().Position().y;
    EXPECT_GT(standing, 2.9f);
    Run(30);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, standing) << "its body gone, it stands again";
  }
}

// Destroys its own object, at once, on its first collision.
class SelfDestroyer : public Component, public ContactHandler {
 public:
  // Frees the component whose hook is running, so nothing may touch this object's members after
  // the call.
  void OnCollisionEnter(const Collision& /*c*/) override { DestroyImmediate(&GetObject()); }
};

// The logger stands between two destroyers. Once the first has run, the delivery must not go on to
// the logger or the second destroyer, because both were freed with the object.
TEST_F(PhysicsObjects, AHandlerDestroyingItsObjectStopsTheDeliveryToIt) {
  Object* floor = Floor();
  auto* floorLog = floor->AddComponent<HookLog>();
  Object* ball = Object::Create("ball");
  ball->GetTransform().SetPosition({0, 1, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<SelfDestroyer>();
  ball->AddComponent<HookLog>();
  ball->AddComponent<SelfDestroyer>();
  Ref<Object> watch = ball;
  Run(60);
  EXPECT_FALSE(watch) << "gone on the first contact";
  // At most one, not exactly one: the ball may be gone before the floor's side is delivered, and
  // the test leaves that order open.
  EXPECT_LE(floorLog->Count("collision enter ball"), 1);
}

// Destroys its own object, at once, when its controller hits something.
class HitDestroyer : public Component, public ContactHandler {
 public:
  // Runs inside the controller's own Move, so the controller is freed while its call is still on
  // the stack.
  void OnControllerHit(const ControllerColliderHit& /*hit*/) override { DestroyImmediate(&GetObject()); }
};

// Moves the controller of its object every frame.
class Walker : public Component {
 public:
  // Looks the controller up again every frame, so no pointer to it is kept that could outlive it.
  void OnFrame() override {
    if (auto* cc = GetComponent<CharacterController>()) cc->Move({0.1f, -0.5f, 0.0f});
  }
};

// The chain under test is step, Walker::OnFrame, Move, OnControllerHit, DestroyImmediate. Each of
// these must return without touching the walker or its components, which are freed at the
// innermost call.
TEST_F(PhysicsObjects, AControllerDestroyedByItsOwnHitEndsTheMoveSafely) {
  Object* floor = Floor();
  Object* walker = Object::Create("walker");
  walker->GetTransform().SetPosition({0, 0.2f, 0});
  walker->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
  walker->AddComponent<HitDestroyer>();
  walker->AddComponent<Walker>();
  Ref<Object> watch = walker;
  Run(10);
  EXPECT_FALSE(watch) << "gone on its first hit";
  EXPECT_TRUE(floor->Alive());
  // Further steps after the destruction, to show that the world kept no trace of the walker that
  // it would still visit.
  Run(2);
}

TEST_F(PhysicsObjects, QueriesFindCollidersOnNamedLayers) {
  Physics& physics = Physics::Current();
  // The name must be set before GetMask is asked for it below.
  physics.Layers().SetLayerName(11, "Characters");
  Floor();
  Object* target = Object::Create("target");
  target->SetLayer(11);
  target->GetTransform().SetPosition({0, 1, 4});
  target->AddComponent<CapsuleCollider>();
  Object* decoy = Object::Create("decoy");
  decoy->GetTransform().SetPosition({0, 1, 2});
  decoy->AddComponent<BoxCollider>();
  // Brings the bodies to the poses of their objects without running a step; the queries below look
  // at the bodies.
  physics.SyncTransforms();

  const LayerMask characters = physics.GetMask({"Characters"});
  Collider* found[4];
  // The sphere covers z from 1.8 to 4.2 and reaches both objects, at z = 2 and z = 4. Its lowest
  // point is y = 0.3, so the floor stays out of both counts.
  ASSERT_EQ(physics.OverlapSphere({0, 1.5f, 3}, 1.2f, found, characters), 1);
  EXPECT_EQ(&found[0]->GetObject(), target);
  EXPECT_EQ(physics.OverlapSphere({0, 1.5f, 3}, 1.2f, found, kAllLayers), 2);
  auto hit = physics.Raycast({0, 1, 0}, {0, 0, 1}, 10, characters);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetObject(), target);
  // The capsule's axis is at z = 4 and its radius is 0.5, so the ray meets it at 3.5. The nearer
  // decoy is skipped because of the mask.
  EXPECT_NEAR(hit->hit.distance, 3.5f, 1e-2f);
  EXPECT_EQ(&physics.Raycast({0, 1, 0}, {0, 0, 1}, 10)->collider->GetObject(), decoy);

  // Moving and rescaling the object moves and resizes its collider.
  target->GetTransform().SetPosition({10, 1, 0});
  target->GetTransform().SetLocalScale({2, 2, 2});
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapSphere({0, 1.5f, 3}, 1.2f, found, characters), 0);
  // At scale 2 the capsule reaches x = 11, and a probe at 10.9 touches it. Unscaled it would end
  // at 10.5 and the probe, reaching down to 10.85, would miss.
  EXPECT_EQ(physics.OverlapSphere({10.9f, 1, 0}, 0.05f, found, characters), 1) << "radius doubled";
}

TEST_F(PhysicsObjects, CopiesGetTheirOwnBodiesAndInactiveObjectsNone) {
  Physics& physics = Physics::Current();
  Object* crate = Object::Create("crate");
  crate->GetTransform().SetPosition({0, 5, 0});
  crate->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  Object* copy = Instantiate(*crate);
  // The boxes are 2 wide, so they span -1 to 1 and 3 to 5 along x. A probe at either centre can
  // find only one of them.
  copy->GetTransform().SetPosition({4, 5, 0});
  physics.SyncTransforms();
  Collider* found[4];
  ASSERT_EQ(physics.OverlapSphere({0, 5, 0}, 0.5f, found), 1);
  EXPECT_EQ(&found[0]->GetObject(), crate);
  ASSERT_EQ(physics.OverlapSphere({4, 5, 0}, 0.5f, found), 1);
  EXPECT_EQ(&found[0]->GetObject(), copy);
  EXPECT_EQ(found[0]->Shape(glm::vec3(1.0f)).size, glm::vec3(2.0f)) << "fields copied";

  copy->SetActive(false);
  // Neither a step nor a sync comes between the switch and the query: SetActive itself must take
  // the body out, and below put it back.
  EXPECT_EQ(physics.OverlapSphere({4, 5, 0}, 0.5f, found), 0);
  copy->SetActive(true);
  EXPECT_EQ(physics.OverlapSphere({4, 5, 0}, 0.5f, found), 1);
  Destroy(copy);
  Run(1);
  EXPECT_EQ(physics.OverlapSphere({4, 5, 0}, 0.5f, found), 0);
}

TEST_F(PhysicsObjects, CopiesKeepEverySettingOfBodiesAndControllers) {
  Object* hero = Object::Create("hero");
  auto* cc = hero->AddComponent<CharacterController>();
  cc->SetTrigger(true);
  cc->SetCenter({0, 1, 0});
  cc->navigationStatic = true;
  // The numbers differ from each other within each component, so a copy that mixed up two fields
  // would show.
  cc->height = 3;
  cc->radius = 0.7f;
  cc->slopeLimit = 30;
  cc->stepOffset = 0.5f;
  cc->skinWidth = 0.1f;
  cc->minMoveDistance = 0.01f;
  Object* crate = Object::Create("crate");
  crate->AddComponent<BoxCollider>()->SetCenter({1, 2, 3});
  auto* rb = crate->AddComponent<Rigidbody>();
  rb->mass = 4;
  rb->drag = 0.5f;
  rb->angularDrag = 0.2f;
  rb->useGravity = false;
  rb->isKinematic = true;

  // Copied and compared without any step, and exactly, since a copied field goes through no
  // arithmetic.
  const auto* c2 = Instantiate(*hero)->GetComponent<CharacterController>();
  ASSERT_NE(c2, nullptr);
  EXPECT_TRUE(c2->IsTrigger() && c2->navigationStatic);
  EXPECT_EQ(c2->Center(), glm::vec3(0, 1, 0));
  EXPECT_EQ(c2->height, 3);
  EXPECT_EQ(c2->radius, 0.7f);
  EXPECT_EQ(c2->slopeLimit, 30);
  EXPECT_EQ(c2->stepOffset, 0.5f);
  EXPECT_EQ(c2->skinWidth, 0.1f);
  EXPECT_EQ(c2->minMoveDistance, 0.01f);
  Object* crate2 = Instantiate(*crate);
  EXPECT_EQ(crate2->GetComponent<BoxCollider>()->Center(), glm::vec3(1, 2, 3));
  const auto* rb2 = crate2->GetComponent<Rigidbody>();
  ASSERT_NE(rb2, nullptr);
  EXPECT_EQ(rb2->mass, 4);
  EXPECT_EQ(rb2->drag, 0.5f);
  EXPECT_EQ(rb2->angularDrag, 0.2f);
  EXPECT_FALSE(rb2->useGravity);
  EXPECT_TRUE(rb2->isKinematic);
}

TEST_F(PhysicsObjects, AnObjectsOwnCollidersNeitherBlockNorPushIt) {
  Floor();
  // A character with a controller and a solid capsule of its own.
  Object* walker = Object::Create("walker");
  walker->GetTransform().SetPosition({0, 0.01f, 0});
  auto* cc = walker->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  // Lies right over the controller's shape. If it counted as an obstacle, the walker would be
  // stuck from the first move instead of covering 10 * 0.1 = 1 unit.
  walker->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
  for (int i = 0; i < 10; ++i) {
    cc->Move({0.1f, -0.05f, 0});
    Run(1);
  }
  EXPECT_NEAR(walker->GetTransform().Position().x, 1.0f, 0.05f);

  // A body with two colliders rests on the floor instead of pushing itself.
  Object* crate = Object::Create("crate");
  crate->GetTransform().SetPosition({5, 0.5f, 0});
  crate->AddComponent<BoxCollider>();
  // Overlaps the box on the same object, and with the centre at y = 0.5 a radius of 0.6 starts 0.1
  // inside the floor. The crate may be lifted that far, hence the wider tolerance on y.
  crate->AddComponent<SphereCollider>()->SetRadius(0.6f);
  crate->AddComponent<Rigidbody>();
  Run(50);
  EXPECT_NEAR(crate->GetTransform().Position().x, 5.0f, 0.05f);
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.1f);
}

TEST_F(PhysicsObjects, ControllerReportsHitsAndStaysGrounded) {
  Floor();
  Object* wall = Object::Create("wall");
  wall->GetTransform().SetPosition({3, 1, 0});
  wall->AddComponent<BoxCollider>()->SetSize({1, 2, 4});
  Object* walker = Object::Create("walker");
  walker->GetTransform().SetPosition({0, 0.01f, 0});
  auto* cc = walker->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  auto* log = walker->AddComponent<HookLog>();
  int callbacks = 0;
  // A second way to hear of hits, next to the OnControllerHit hook of components; the test
  // requires both to fire.
  cc->onHit.Add([&](const ControllerColliderHit&) { ++callbacks; });
  for (int i = 0; i < 40; ++i) {
    // No downward part is given, yet the walker must still count as grounded at the end.
    cc->SimpleMove({5, 0, 0});
    Run(1);
  }
  EXPECT_TRUE(cc->IsGrounded());
  // The wall's near face is at x = 3 - 0.5 = 2.5, and the walker's own width keeps its centre
  // further back than that.
  EXPECT_LT(walker->GetTransform().Position().x, 2.0f);
  EXPECT_GT(log->Count("controller hit wall"), 0);
  EXPECT_GT(callbacks, 0);
  // The speed that was achieved, not the 5 asked for: against the wall it is about zero.
  EXPECT_NEAR(cc->Velocity().x, 0.0f, 0.1f);
}

// On its first hit, adds a hit log to its object or destroys the one given.
class HitRecruiter : public Component, public ContactHandler {
 public:
  // Component to destroy on the first hit; when left null, a logger is added instead.
  Component* victim = nullptr;
  // The logger that was added, so the test can check that it got the very hit during which it was
  // made.
  HookLog* recruit = nullptr;
  bool done = false;
  void OnControllerHit(const ControllerColliderHit& /*hit*/) override {
    // Acts once only, so later steps in the same test do not add more loggers or destroy the
    // victim a second time.
    if (done) return;
    done = true;
    if (victim)
      DestroyImmediate(victim);
    else
      recruit = GetObject().AddComponent<HookLog>();
  }
};

// The handlers are remembered between moves: every change of the object's
// components in between, and any made by a handler during a hit, must reach
// the delivery as a walk of the components at that moment would.
TEST_F(PhysicsObjects, AControllersHitReachesTheHandlersItsObjectHasAtThatMoment) {
  Floor();
  Object* walker = Object::Create("walker");
  walker->GetTransform().SetPosition({0, 0.01f, 0});
  auto* cc = walker->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  auto* first = walker->AddComponent<HookLog>();
  // One move and one frame. Each call gives exactly one floor hit to every handler that is
  // listening, so the counts below go up by one per call.
  const auto step = [&] {
    cc->Move({0.01f, -0.05f, 0});
    Run(1);
  };
  const std::string hit = "controller hit floor";
  step();
  ASSERT_EQ(first->Count(hit), 1);

  auto* second = walker->AddComponent<HookLog>();
  step();
  EXPECT_EQ(first->Count(hit), 2);
  EXPECT_EQ(second->Count(hit), 1) << "a handler added between moves";

  first->SetEnabled(false);
  step();
  EXPECT_EQ(first->Count(hit), 2) << "a switched-off handler";
  EXPECT_EQ(second->Count(hit), 2);

  // Removes an entry ahead of second in the component order, which shifts the places of those
  // behind it. The pointer first is dead from here on.
  DestroyImmediate(first);
  step();
  EXPECT_EQ(second->Count(hit), 3) << "the handler after a destroyed one";

  auto* recruiter = walker->AddComponent<HitRecruiter>();
  step();
  ASSERT_NE(recruiter->recruit, nullptr);
  // Added at the end of the components while the hit is being delivered, and still reached by that
  // same delivery.
  EXPECT_EQ(recruiter->recruit->Count(hit), 1) << "a handler added by an earlier one during the hit";
  EXPECT_EQ(second->Count(hit), 4);

  // The order matters: killer comes before doomed, and last comes behind it, so the delivery has
  // to step over a component that vanished ahead of it.
  auto* killer = walker->AddComponent<HitRecruiter>();
  auto* doomed = walker->AddComponent<HookLog>();
  auto* last = walker->AddComponent<HookLog>();
  killer->victim = doomed;
  Ref<Component> doomedRef = doomed;
  step();
  EXPECT_FALSE(doomedRef) << "destroyed by an earlier handler during the hit";
  EXPECT_EQ(last->Count(hit), 1) << "the handler after the destroyed one still gets the hit";
  // One hit from the step that made it and one from this step. The earlier recruiter is done and
  // adds nothing more.
  EXPECT_EQ(recruiter->recruit->Count(hit), 2);
}

// A component that handles no contact, between the handlers.
class Bystander : public Component {};

// Counts the trigger stays it gets; on the first, adds a counter to its
// object or destroys the component given, when asked to.
class StayCounter : public Component, public ContactHandler {
 public:
  int stays = 0;
  bool recruits = false;
  Component* victim = nullptr;
  StayCounter* recruit = nullptr;
  // Only the first stay has a side effect, later ones just count. The count goes up before
  // anything is added or destroyed, so the stay that triggers the change is included.
  void OnTriggerStay(Collider& /*other*/) override {
    if (stays++ > 0) return;
    if (victim) DestroyImmediate(victim);
    if (recruits) recruit = GetObject().AddComponent<StayCounter>();
  }
};

// The places of the handlers are remembered between steps: every change of
// the object's components in between, and any made by a handler during the
// delivery, must reach it as a walk of the components at that moment would.
TEST_F(PhysicsObjects, AContactReachesTheHandlersItsObjectHasAtThatMoment) {
  Floor();
  Object* zone = Object::Create("zone");
  zone->GetTransform().SetPosition({0, 1, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({4, 2, 4});
  box->SetTrigger(true);
  // First among the handlers and never changed, so its count is the yardstick for the others.
  auto* reference = zone->AddComponent<StayCounter>();
  // Puts a non-handler between the handlers, so a handler's place among the components differs
  // from its place among the handlers.
  zone->AddComponent<Bystander>();
  Object* walker = Object::Create("walker");
  walker->GetTransform().SetPosition({0, 0.01f, 0});
  walker->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
  // More than one step, since the first contact is an enter and stays come after it.
  Run(2);
  ASSERT_GT(reference->stays, 0);
  // Each step, every handler still listening gets as many stays as the first.
  int before = reference->stays;
  // Returns how many stays the yardstick got in this one step. The others are compared with that
  // number, so the test does not depend on how many stays a step sends.
  const auto step = [&] {
    before = reference->stays;
    Run(1);
    return reference->stays - before;
  };

  auto* second = zone->AddComponent<StayCounter>();
  const int first = step();
  EXPECT_EQ(second->stays, first) << "a handler added between steps";

  second->SetEnabled(false);
  step();
  EXPECT_EQ(second->stays, first) << "a switched-off handler";
  second->SetEnabled(true);

  // Added before second is destroyed, so third moves up into a place that was remembered for
  // another handler.
  auto* third = zone->AddComponent<StayCounter>();
  DestroyImmediate(second);
  // EXPECT_EQ takes its arguments by reference, so third->stays is read after step() has run,
  // whichever argument is evaluated first.
  EXPECT_EQ(step(), third->stays) << "the handler after a destroyed one";

  auto* recruiter = zone->AddComponent<StayCounter>();
  recruiter->recruits = true;
  const int withRecruit = step();
  ASSERT_NE(recruiter->recruit, nullptr);
  EXPECT_EQ(recruiter->recruit->stays, withRecruit)
      << "a handler added by an earlier one during the delivery";
  EXPECT_EQ(recruiter->stays, withRecruit);

  auto* killer = zone->AddComponent<StayCounter>();
  auto* doomed = zone->AddComponent<StayCounter>();
  auto* last = zone->AddComponent<StayCounter>();
  killer->victim = doomed;
  Ref<Component> doomedRef = doomed;
  const int withKiller = step();
  EXPECT_FALSE(doomedRef) << "destroyed by an earlier handler during the delivery";
  EXPECT_EQ(last->stays, withKiller) << "the handler after the destroyed one still gets the stay";
  // It got its first stays in the step that created it and more in this one, so the sum shows that
  // no delivery was missed after the destruction.
  EXPECT_EQ(recruiter->recruit->stays, withRecruit + withKiller);
}

}  // namespace
}  // namespace engine
