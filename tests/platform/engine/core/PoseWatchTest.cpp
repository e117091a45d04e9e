#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

// Named: in a unity build it shares a unit with other tests of the same helpers.
namespace pose_watch_test {

using engine::Object;
using engine::PoseWatch;
using engine::Transform;

struct PoseWatchFixture : ::testing::Test {
  engine::World world;
  engine::World::Scope scope{world};
  // root > middle > leaf, and a sibling of the leaf.
  Transform& root = Object::Create("root")->GetTransform();
  Transform& middle = Object::Create("middle", &root)->GetTransform();
  Transform& leaf = Object::Create("leaf", &middle)->GetTransform();
  Transform& sibling = Object::Create("sibling", &middle)->GetTransform();
  Transform& elsewhere = Object::Create("elsewhere")->GetTransform();
};

TEST_F(PoseWatchFixture, EveryWriteToTheWatchedTransformOrAnAncestorCountsAsAMove) {
  const struct {
    const char* move;
    std::function<void()> apply;
  } moves[] = {
      {"its local position", [&] { leaf.SetLocalPosition(glm::vec3(1, 0, 0)); }},
      {"its local rotation", [&] { leaf.SetLocalRotation(glm::quat(0, 0, 1, 0)); }},
      {"its local scale", [&] { leaf.SetLocalScale(glm::vec3(2, 2, 2)); }},
      {"its local angles", [&] { leaf.SetLocalEulerAngles(glm::vec3(0, 30, 0)); }},
      {"its world position", [&] { leaf.SetPosition(glm::vec3(0, 4, 0)); }},
      {"its world rotation", [&] { leaf.SetEulerAngles(glm::vec3(10, 0, 0)); }},
      {"a local turn", [&] { leaf.Rotate(glm::vec3(0, 5, 0)); }},
      {"a world turn", [&] { leaf.Rotate(glm::vec3(0, 5, 0), true); }},
      {"a step", [&] { leaf.Translate(glm::vec3(0, 0, 1)); }},
      {"a look", [&] { leaf.LookAt(glm::vec3(5, 0, 5)); }},
      {"the same position written again", [&] { leaf.SetLocalPosition(leaf.LocalPosition()); }},
      {"its parent's position", [&] { middle.SetLocalPosition(glm::vec3(0, 1, 0)); }},
      {"its grandparent's rotation", [&] { root.SetEulerAngles(glm::vec3(0, 90, 0)); }},
      {"its grandparent's scale", [&] { root.SetLocalScale(glm::vec3(3, 1, 1)); }},
      {"its parent moved to a new parent", [&] { middle.SetParent(&elsewhere); }},
      {"a new parent, world pose kept", [&] { leaf.SetParent(&elsewhere); }},
      {"a new parent, local pose kept", [&] { leaf.SetParent(&root, false); }},
      {"taken out of the hierarchy", [&] { leaf.SetParent(nullptr); }},
  };
  for (const auto& m : moves) {
    PoseWatch watch;
    watch.Note(leaf);
    ASSERT_TRUE(watch.Unchanged(leaf)) << m.move;
    m.apply();
    EXPECT_FALSE(watch.Unchanged(leaf)) << m.move;
    watch.Note(leaf);
    EXPECT_TRUE(watch.Unchanged(leaf)) << "noted again after " << m.move;
  }
}

// What places a standing character writes the pose it already has every
// frame; a rotation or world pose written as it already is changes nothing,
// so the kept world matrices stay.
TEST_F(PoseWatchFixture, AWorldPoseOrRotationWrittenAsItIsIsNoMove) {
  root.SetPosition(glm::vec3(3, 1, 2));
  root.SetEulerAngles(glm::vec3(0, 37, 0));
  middle.SetLocalPosition(glm::vec3(0.1f, 0.7f, 0.3f));
  middle.SetEulerAngles(glm::vec3(11, 0, 5));
  leaf.SetLocalScale(glm::vec3(2, 1, 1));
  const struct {
    const char* write;
    Transform& at;
    std::function<void()> apply;
  } writes[] = {
      {"its local rotation", leaf, [&] { leaf.SetLocalRotation(leaf.LocalRotation()); }},
      {"its local angles", leaf, [&] { leaf.SetLocalEulerAngles(glm::vec3(0, 0, 0)); }},
      {"a local turn by nothing", leaf, [&] { leaf.Rotate(glm::vec3(0, 0, 0)); }},
      {"a root's world position", root, [&] { root.SetPosition(root.Position()); }},
      {"a root's world rotation", root, [&] { root.SetRotation(root.Rotation()); }},
      {"a parent's local rotation", middle, [&] { middle.SetLocalRotation(middle.LocalRotation()); }},
  };
  for (const auto& w : writes) {
    const glm::mat4 before = leaf.LocalToWorld();
    PoseWatch watch;
    watch.Note(leaf);
    const std::uint32_t version = w.at.Version();
    w.apply();
    EXPECT_TRUE(watch.Unchanged(leaf)) << w.write;
    EXPECT_EQ(w.at.Version(), version) << w.write;
    EXPECT_EQ(leaf.LocalToWorld(), before) << w.write;
  }
  // A world write under a parent is turned into a local pose: whether it
  // changes anything is decided there, on the bits it would store.
  PoseWatch watch;
  watch.Note(leaf);
  const glm::vec3 local = leaf.LocalPosition();
  leaf.SetPosition(leaf.Position());
  EXPECT_EQ(watch.Unchanged(leaf), leaf.LocalPosition() == local);
  // Compared bit for bit: minus zero is another value.
  leaf.SetLocalRotation(glm::quat(1, 0, 0, 0));
  watch.Note(leaf);
  leaf.SetLocalRotation(glm::quat(1, -0.0f, 0, 0));
  EXPECT_FALSE(watch.Unchanged(leaf));
}

TEST_F(PoseWatchFixture, ReadsAndMovesOutsideItsLineLeaveItUnchanged) {
  PoseWatch watch;
  watch.Note(leaf);
  (void)leaf.Position();
  (void)leaf.Rotation();
  (void)leaf.LocalToWorld();
  sibling.SetLocalPosition(glm::vec3(7, 0, 0));
  elsewhere.SetEulerAngles(glm::vec3(0, 45, 0));
  Object::Create("new child", &leaf);
  EXPECT_TRUE(watch.Unchanged(leaf));
}

// After a walk up found nothing moved the watch answers from the kept world
// matrix: a write up the line must still count, even when the world pose was
// worked out again since, and whether or not it was kept when noted.
TEST_F(PoseWatchFixture, AnswersFromTheKeptWorldMatrixStillSeeEveryWriteUpTheLine) {
  for (const bool keptWhenNoted : {false, true}) {
    SCOPED_TRACE(keptWhenNoted);
    const std::function<void()> writes[] = {
        [&] { leaf.Root().SetLocalPosition(leaf.Root().LocalPosition() + glm::vec3(1, 0, 0)); },
        [&] { middle.SetLocalScale(middle.LocalScale() * 2.0f); },
        [&] { middle.SetParent(middle.Parent() == &root ? &elsewhere : &root); },
        [&] { leaf.Rotate(glm::vec3(0, 5, 0)); },
    };
    for (const auto& write : writes) {
      SCOPED_TRACE(&write - writes);  // which write
      PoseWatch watch;
      if (keptWhenNoted) (void)leaf.LocalToWorld();
      watch.Note(leaf);
      for (int ask = 0; ask < 3; ++ask) ASSERT_TRUE(watch.Unchanged(leaf)) << "ask " << ask;
      write();
      (void)leaf.LocalToWorld();  // worked out and kept again
      EXPECT_FALSE(watch.Unchanged(leaf));
      EXPECT_FALSE(watch.Unchanged(leaf)) << "asked again";
    }
  }
}

TEST_F(PoseWatchFixture, AWatchNeverNotedForgottenOrAskedOfAnotherTransformAnswersMoved) {
  PoseWatch watch;
  EXPECT_FALSE(watch.Unchanged(leaf)) << "never noted";
  watch.Note(leaf);
  EXPECT_FALSE(watch.Unchanged(sibling)) << "another transform of the same parent";
  EXPECT_FALSE(watch.Unchanged(middle)) << "its parent";
  watch.Forget();
  EXPECT_FALSE(watch.Unchanged(leaf)) << "forgotten";
}

TEST_F(PoseWatchFixture, ItHoldsTheNotedTransformAndItsAncestorsOnly) {
  PoseWatch watch;
  EXPECT_FALSE(watch.Holds(leaf)) << "never noted";
  watch.Note(leaf);
  EXPECT_TRUE(watch.Holds(leaf));
  EXPECT_TRUE(watch.Holds(middle));
  EXPECT_TRUE(watch.Holds(root));
  EXPECT_FALSE(watch.Holds(sibling));
  EXPECT_FALSE(watch.Holds(elsewhere));
}

TEST_F(PoseWatchFixture, AHierarchyDeeperThanTheWatchHoldsAlwaysCountsAsMoved) {
  std::vector<Transform*> line{&root};
  while (line.size() < PoseWatch::kMaxDepth)
    line.push_back(&Object::Create("link", line.back())->GetTransform());
  PoseWatch watch;
  watch.Note(*line.back());
  EXPECT_TRUE(watch.Unchanged(*line.back())) << "as deep as it holds";
  Transform& deeper = Object::Create("one more", line.back())->GetTransform();
  watch.Note(deeper);
  EXPECT_FALSE(watch.Unchanged(deeper)) << "one deeper";
}

}  // namespace pose_watch_test
