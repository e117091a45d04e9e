/*
 * Stands a local player on a floor, puts another character's trigger capsule at a chosen distance
 * along +z, and checks when the handler starts and stops blocking movement towards it. With two
 * radii of 0.5, the overlap is 1 minus the distance, and 0.25 is the depth that separates touching
 * from blocking. A collider moves through two lists: touching while the overlap is shallow,
 * applied once it is deeper. Stepping the world produces the trigger events, and the velocity is
 * corrected when the mover fires its before-move event.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/movement/CustomCollisionHandler.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

using namespace testing;

// The local player (controller radius 0.5) at the origin and another
// character's trigger capsule (radius 0.5) on the trigger layer.
class CustomCollisionHandlerTest : public MovementScene, public ::testing::Test {
 protected:
  CustomCollisionHandlerTest() {
    Floor();
    engine::Object* p = engine::Object::Create("player");
    p->SetLayer(kCharacterLayer);
    p->GetTransform().SetPosition({0, 1.01f, 0});
    p->AddComponent<CharacterCache>();
    p->AddComponent<engine::CharacterController>();
    mover_ = p->AddComponent<CharacterMovementController>();
    handler_ = p->AddComponent<CustomCollisionHandler>();
    handler_->affectingLayers.bits = 1u << kTriggerLayer;
    handler_->penetrationDepth = 0.25f;
  }
  // The trigger sits on a child object and the position on its parent, which is why MoveOther goes
  // through the collider's parent. Called without a layer, it yields a collider the handler reacts
  // to.
  engine::CapsuleCollider* Other(float distance, int layer = kTriggerLayer) {
    engine::Object* o = engine::Object::Create("other");
    o->GetTransform().SetPosition({0, 1.01f, distance});
    engine::Object* t = engine::Object::Create("trigger");
    t->SetLayer(layer);
    t->GetTransform().SetParent(&o->GetTransform(), false);
    auto* c = t->AddComponent<engine::CapsuleCollider>();
    c->SetTrigger(true);
    return c;
  }
  void MoveOther(engine::CapsuleCollider* c, float distance) {
    c->GetTransform().Parent()->SetPosition({0, 1.01f, distance});
  }
  // Fires the before-move event by hand and reads the velocity back without a world step, so the
  // result shows the handler's correction alone, with no movement or physics mixed in.
  glm::vec3 Corrected(glm::vec3 v) {
    mover_->SetVelocity(v);
    mover_->OnBeforeMove.Invoke();
    return mover_->Velocity();
  }

  CharacterMovementController* mover_ = nullptr;
  CustomCollisionHandler* handler_ = nullptr;
};

// At 0.6 the overlap would be 0.4, well beyond the depth of 0.25, so the layer is what keeps this
// collider out of both lists.
TEST_F(CustomCollisionHandlerTest, CollidersOfOtherLayersAreIgnored) {
  engine::CapsuleCollider* c = Other(0.6f, kCharacterLayer + 4);
  c->SetTrigger(true);
  Step(3);
  EXPECT_TRUE(handler_->TouchingColliders().empty());
  EXPECT_TRUE(handler_->AppliedColliders().empty());
  EXPECT_EQ(Corrected({0, 0, 5}), glm::vec3(0, 0, 5));
}

// The comparison is strict: 1 - 0.75 = 0.25 equals the depth and leaves the collider merely
// touching.
TEST_F(CustomCollisionHandlerTest, AnOverlapBeyondTheDepthBlocksAndEqualToItDoesNot) {
  engine::CapsuleCollider* c = Other(0.75f);  // overlap exactly 0.25
  Step(3);
  ASSERT_EQ(handler_->TouchingColliders().size(), 1u);
  EXPECT_TRUE(handler_->AppliedColliders().empty());
  handler_->OnTriggerEnter(*c);
  EXPECT_EQ(handler_->TouchingColliders().size(), 1u) << "a second enter adds nothing";

  MoveOther(c, 0.7f);  // 0.3: deeper, caught by the per-frame check
  // A collider is held in one list at a time, so the step that promotes it to applied also takes
  // it out of touching.
  Step();
  EXPECT_TRUE(handler_->TouchingColliders().empty());
  EXPECT_EQ(handler_->AppliedColliders().size(), 1u);
}

TEST_F(CustomCollisionHandlerTest, OnlyTheVelocityTowardsABlockerIsRemoved) {
  Other(0.7f);
  Step(3);
  ASSERT_EQ(handler_->AppliedColliders().size(), 1u);
  struct Case {
    glm::vec3 in, out;
  };
  // The blocker lies towards +z. Forward speed of 5 is dropped while sideways 3 and falling -20
  // survive; the last case moves away at -5 and keeps its whole velocity.
  for (const Case c : {Case{{0, 0, 5}, {0, 0, 0}}, Case{{3, -20, 5}, {3, -20, 0}}, Case{{4, 0, 0}, {4, 0, 0}},
                       Case{{1, 0, -5}, {1, 0, -5}}}) {
    const glm::vec3 v = Corrected(c.in);
    EXPECT_NEAR(glm::distance(v, c.out), 0.0f, 1e-4f) << c.in.x << "," << c.in.y << "," << c.in.z;
  }
}

TEST_F(CustomCollisionHandlerTest, SeparationEndsTheBlock) {
  engine::CapsuleCollider* c = Other(0.7f);
  Step(3);
  ASSERT_EQ(handler_->AppliedColliders().size(), 1u);
  MoveOther(c, 1.2f);  // no overlap left
  // No step runs between the move and this call, so the handler has to measure the overlap again
  // during the before-move event rather than rely on a trigger exit.
  EXPECT_EQ(Corrected({0, 0, 5}), glm::vec3(0, 0, 5));
  EXPECT_TRUE(handler_->AppliedColliders().empty());
  EXPECT_TRUE(handler_->TouchingColliders().empty()) << "tracked again only after a new enter";
}

TEST_F(CustomCollisionHandlerTest, ThePlayerDoesNotWalkIntoTheOther) {
  engine::CapsuleCollider* c = Other(2.0f);
  mover_->SetInput(1.0f, 0.0f);
  RunFor(1.0f);
  // Blocking should set in at a gap of 1 - 0.25 = 0.75. The bounds leave room for the distance
  // covered in a frame before the overlap is noticed.
  const float gap = c->GetTransform().Position().z - mover_->GetTransform().Position().z;
  EXPECT_GT(gap, 0.6f) << "stopped about the depth into the other";
  EXPECT_LT(gap, 0.8f);
}

// The NPCInfo marks the animal as no local player. Its handler is gone after one step, not at the
// moment it is added.
TEST_F(CustomCollisionHandlerTest, OnlyTheLocalPlayerKeepsIt) {
  engine::Object* animal = engine::Object::Create("animal");
  animal->AddComponent<NPCInfo>();
  animal->AddComponent<CharacterCache>();
  animal->AddComponent<engine::CharacterController>();
  animal->AddComponent<CharacterMovementController>();
  animal->AddComponent<CustomCollisionHandler>();
  Step();
  EXPECT_EQ(animal->GetComponent<CustomCollisionHandler>(), nullptr);
  EXPECT_NE(mover_->GetObject().GetComponent<CustomCollisionHandler>(), nullptr);
}

}  // namespace
}  // namespace orvane::common
