/*
 * Checks that world poses read from a Transform stay right after writes to it, to its ancestors or
 * to the hierarchy. Each round reads the poses first, so that kept values exist, then makes one
 * change and compares every transform with a pose multiplied out afresh from the local values. The
 * fixture's small tree is shared by the rounds of a test, and its changes add up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

// Named: in a unity build it shares a unit with other tests of the same helpers.
namespace transform_world_pose_test {

using engine::Object;
using engine::Transform;

// The world matrix worked out afresh from the local poses, as nothing kept.
glm::mat4 Chain(const Transform& t) {
  // The parent's matrix stands on the left, so a point passes through the local pose first and the
  // root's last.
  return t.Parent() ? Chain(*t.Parent()) * t.LocalMatrix() : t.LocalMatrix();
}
glm::quat RotationChain(const Transform& t) {
  return t.Parent() ? RotationChain(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
glm::vec3 ScaleChain(const Transform& t) {
  // Multiplies component by component and leaves rotation out, so a turned child under an uneven
  // scale still gets the plain product.
  return t.Parent() ? ScaleChain(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// The references point into objects of this world, so the world and scope come first, and each
// parent is declared before its children.
struct WorldPoseFixture : ::testing::Test {
  engine::World world;
  engine::World::Scope scope{world};
  // root > middle > leaf, and a sibling of the leaf.
  Transform& root = Object::Create("root")->GetTransform();
  Transform& middle = Object::Create("middle", &root)->GetTransform();
  Transform& leaf = Object::Create("leaf", &middle)->GetTransform();
  Transform& sibling = Object::Create("sibling", &middle)->GetTransform();
  Transform& elsewhere = Object::Create("elsewhere")->GetTransform();

  // Turns at several levels and the uneven scale of middle make the order of multiplication
  // matter, so a pose combined in the wrong order would not match.
  WorldPoseFixture() {
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalEulerAngles({0, 30, 0});
    middle.SetLocalPosition({0, 1, 2});
    middle.SetLocalScale({2, 1, 0.5f});
    leaf.SetLocalPosition({3, 0, 1});
    leaf.SetLocalEulerAngles({10, 0, 20});
    elsewhere.SetLocalPosition({-4, 0, 0});
    elsewhere.SetLocalEulerAngles({0, 0, 45});
  }
  // Asks every world pose the moves can touch, so that each is kept: the
  // matrices too, or only the rotations and scales (kept on their own).
  void ReadAll(bool matrices = true) {
    // A write of each root as it stands drops whatever the last checks kept.
    if (!matrices)
      for (Transform* t : {&root, &middle, &leaf, &sibling, &elsewhere})
        if (!t->Parent()) t->SetLocalPosition(t->LocalPosition());
    // Reading the rotation and scale without the matrices leaves a different set of kept values,
    // which a later write must also drop.
    for (const Transform* t : {&root, &middle, &leaf, &sibling, &elsewhere}) {
      if (matrices) {
        (void)t->Position();
        (void)t->WorldToLocal();
      }
      (void)t->Rotation();
      (void)t->LossyScale();
    }
  }
  // Compares exactly, without a tolerance, so the transform has to reach its results by the same
  // arithmetic as the chains above.
  static void ExpectFresh(const Transform& t, const char* move) {
    EXPECT_EQ(t.LocalToWorld(), Chain(t)) << move;
    EXPECT_EQ(t.WorldToLocal(), glm::inverse(Chain(t))) << move;
    // The parent's matrix is applied to the local position, with w = 1 so that its translation
    // counts. A root has no matrix to apply, and its local position is the answer.
    const glm::vec3 fresh =
        t.Parent() ? glm::vec3(Chain(*t.Parent()) * glm::vec4(t.LocalPosition(), 1.0f)) : t.LocalPosition();
    EXPECT_EQ(t.Position(), fresh) << move;
    EXPECT_EQ(t.Rotation(), RotationChain(t)) << move;
    EXPECT_EQ(t.LossyScale(), ScaleChain(t)) << move;
  }
};

TEST_F(WorldPoseFixture, AWorldPoseReadBeforeAWriteToItOrAnAncestorIsWorkedOutAgain) {
  // The order of the entries matters, since each starts from what the earlier ones left: elsewhere
  // is the leaf's grandparent only once middle has moved under it, and the sibling's angles matter
  // to the leaf only after the leaf has become its child.
  const struct {
    const char* move;
    std::function<void()> apply;
  } moves[] = {
      {"its local position", [&] { leaf.SetLocalPosition(glm::vec3(1, 0, 0)); }},
      {"its local rotation", [&] { leaf.SetLocalRotation(glm::quat(0, 0, 1, 0)); }},
      {"its local scale", [&] { leaf.SetLocalScale(glm::vec3(2, 2, 2)); }},
      {"its world position", [&] { leaf.SetPosition(glm::vec3(0, 4, 0)); }},
      {"its world rotation", [&] { leaf.SetEulerAngles(glm::vec3(10, 0, 0)); }},
      {"a local turn", [&] { leaf.Rotate(glm::vec3(0, 5, 0)); }},
      {"a step", [&] { leaf.Translate(glm::vec3(0, 0, 1)); }},
      {"its parent's position", [&] { middle.SetLocalPosition(glm::vec3(0, 1, 0)); }},
      {"its parent's world position", [&] { middle.SetPosition(glm::vec3(5, 1, 0)); }},
      {"its grandparent's rotation", [&] { root.SetEulerAngles(glm::vec3(0, 90, 0)); }},
      {"its grandparent's scale", [&] { root.SetLocalScale(glm::vec3(3, 1, 1)); }},
      {"its parent moved to a new parent", [&] { middle.SetParent(&elsewhere); }},
      {"the new grandparent's position", [&] { elsewhere.SetLocalPosition(glm::vec3(0, 0, 9)); }},
      {"a new parent, world pose kept", [&] { leaf.SetParent(&sibling); }},
      {"the new parent's angles", [&] { sibling.SetLocalEulerAngles(glm::vec3(0, 60, 0)); }},
      {"a new parent, local pose kept", [&] { leaf.SetParent(&root, false); }},
      {"taken out of the hierarchy", [&] { leaf.SetParent(nullptr); }},
  };
  // The second pass goes on from the hierarchy the first one left, with middle under elsewhere and
  // leaf a root.
  for (const bool matrices : {true, false}) {
    SCOPED_TRACE(matrices ? "matrices read" : "rotations and scales read alone");
    for (const auto& m : moves) {
      ReadAll(matrices);
      m.apply();
      // All five are checked after each move, so a stale value in a relative of the moved
      // transform shows up too.
      for (const Transform* t : {&root, &middle, &leaf, &sibling, &elsewhere}) ExpectFresh(*t, m.move);
    }
  }
}

TEST_F(WorldPoseFixture, AChildMadeUnderAReadParentAndItsOwnChildrenReadTheirOwnPoses) {
  // The parent's pose is already kept when the child is made, so the child must start without a
  // valid kept pose of its own.
  ReadAll();
  Transform& child = Object::Create("child", &leaf)->GetTransform();
  child.SetLocalPosition({0, 0, 2});
  ExpectFresh(child, "a new child");
  Transform& grandchild = Object::Create("grandchild", &child)->GetTransform();
  grandchild.SetLocalEulerAngles({0, 45, 0});
  ExpectFresh(grandchild, "a new grandchild");
  // The grandchild lies four levels below the root and was just read by ExpectFresh, so the move
  // has to reach a kept pose at that depth.
  root.SetLocalPosition({7, 7, 7});
  ExpectFresh(grandchild, "after the root moved");
  ExpectFresh(sibling, "the sibling after the root moved");
}

}  // namespace transform_world_pose_test
