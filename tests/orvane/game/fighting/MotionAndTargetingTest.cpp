/*
 * Checks the commands that turn and push a caster, the check that ends a push on a hit, and the
 * ways a target is found, kept and lost. The commands are run by hand on a caster whose mover
 * records what it is fed, so the tests can read the values and their times. Locks are set
 * directly, by a ranged command, or by a separate searcher with a cone of its own. Many results
 * are read straight after a call, before a frame runs, because the first feed or check has to
 * happen inside that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/RangedTargetCommand.hpp"
#include "orvane/game/fighting/SetRotationCommand.hpp"
#include "orvane/game/fighting/SetVelocityCommand.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillControllerSwitchCommand.hpp"
#include "orvane/game/fighting/StopOnTargetHitCommand.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

constexpr int kTargets = 8;  // the layer the searches look at
// Bit 8 alone, since a mask has one bit for each layer while SetLayer takes the layer's number.
constexpr engine::LayerMask kTargetMask = 1u << kTargets;

// Keeps what it is fed, with the time, and moves its object by the velocity
// it was fed, as a mover without friction would.
class FedMover : public engine::Component, public common::IMovementController {
 public:
  // One call to the mover. Only the value that call sets is filled in; the other stays zero, so a
  // test can check both fields whichever command ran.
  struct Feed {
    double time;
    float rotation;
    glm::vec3 velocity;
  };
  glm::vec3 Velocity() const override { return velocity_; }
  void SetVelocity(const glm::vec3& v) override {
    velocity_ = v;
    feeds.push_back({GetWorld().GetTime().time, 0.0f, v});
  }
  bool IsGrounded() const override { return true; }
  // Stopping is not recorded as a feed, so the feed counts hold only values that were set.
  void Stop() override { velocity_ = {}; }
  void SetInput(float, float) override {}
  bool MovementEnabled() const override { return true; }
  void SetMovementEnabled(bool) override {}
  float Speed() const override { return 0; }
  void SetSpeed(float) override {}
  float AngularSpeed() const override { return 0; }
  void SetAngularSpeed(float) override {}
  float ForwardInput() const override { return 0; }
  float RotationInput() const override { return 0; }
  float Rotation() const override { return rotation_; }
  // The angular speed is recorded but the transform is not turned. The caster goes on facing +Z,
  // and the expected values stay the same through a run.
  void SetRotation(float r) override {
    rotation_ = r;
    feeds.push_back({GetWorld().GetTime().time, r, {}});
  }
  void OnFrame() override {
    // At 10 m/s and the usual 0.02 s frame this moves the object 0.2 m.
    GetTransform().SetPosition(GetTransform().Position() + velocity_ * GetWorld().GetTime().deltaTime);
  }

  std::vector<Feed> feeds;

 private:
  glm::vec3 velocity_{0.0f};
  float rotation_ = 0.0f;
};

class MotionAndTargetingTest : public ::testing::Test {
 protected:
  // Checks and feeds run once the game time is under way.
  MotionAndTargetingTest() : scope_(world_) { Frames(10); }

  CharacterCache* Character(glm::vec3 at, bool animal = false, const char* name = "character") {
    engine::Object* o = engine::Object::Create(name);
    o->SetLayer(kTargets);
    o->GetTransform().SetPosition(at);
    // NPCInfo is all that tells an animal from a player here.
    if (animal) o->AddComponent<common::NPCInfo>();
    auto* cache = o->AddComponent<CharacterCache>();
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    o->AddComponent<common::HealthController>();
    return cache;
  }
  // A caster at the origin facing +Z, with a mover and a target controller
  // whose own search stays off (the tests lock by hand).
  CharacterCache* Caster() {
    // The caster is on the target layer as well, so the searches and hit checks have to leave it
    // out themselves.
    CharacterCache* c = Character({0, 0, 0}, false, "caster");
    // mover_ and targets_ point to the latest caster, so a test that makes a new one starts with
    // no feeds and no lock.
    mover_ = c->GetObject().AddComponent<FedMover>();
    targets_ = c->GetObject().AddComponent<TargetController>();
    targets_->checkEnabled = false;
    return c;
  }
  // Puts the command on an object of its own and initialises it by hand. The tests set its fields
  // afterwards, before Execute.
  template <class T>
  T* Command() {
    T* c = engine::Object::Create("command")->AddComponent<T>();
    c->Initialize();
    return c;
  }
  // Without a target the source stands in as its own target.
  common::ActionParamsPtr Params(CharacterCache* source, CharacterCache* target = nullptr) {
    return common::ActionParamsFactory::CreateActionParams(&source->GetObject(),
                                                           &(target ? target : source)->GetObject());
  }
  // A character of its own searching a cone 10 m long ahead of it; the cone
  // is built when the controller is created, from its fields.
  TargetController* Searcher() {
    engine::Object* searcher = engine::Object::Create("searcher");
    // Inactive while the fields are set, so that the cone is built from these values on activation
    // and not from the defaults.
    searcher->SetActive(false);
    searcher->AddComponent<CharacterCache>();
    auto* targets = searcher->AddComponent<TargetController>();
    targets->targetLayerMask.bits = kTargetMask;
    targets->coneCheckLength = 10.0f;
    targets->coneCheckAngle = 45.0f;
    targets->coneCheckBaseRadius = 0.5f;
    searcher->SetActive(true);
    return targets;
  }
  // With the default step, 50 frames make one second.
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }

  engine::World world_;
  // Declared after world_, so it is built from a finished world and ends before that world is
  // destroyed.
  engine::World::Scope scope_;
  FedMover* mover_ = nullptr;
  TargetController* targets_ = nullptr;
};

TEST_F(MotionAndTargetingTest, MotionIsFedTenTimesATenthApartTheFirstAtOnce) {
  struct Case {
    const char* name;
    RotationDirection rotation;
    bool velocity;
    float expectedRotation;
    glm::vec3 expectedVelocity;
  };
  const Case cases[] = {{"turn right", RotationDirection::Right, false, 100.0f, {}},
                        {"turn left", RotationDirection::Left, false, -100.0f, {}},
                        {"push backward", RotationDirection::Left, true, 0.0f, {0, 0, -10}}};
  // The rotation in the push row is not used, because velocity selects the other command.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CharacterCache* caster = Caster();
    const double start = world_.GetTime().time;
    if (k.velocity) {
      auto* push = Command<SetVelocityCommand>();
      push->velocityDirection = VelocityDirection::Backward;
      push->Execute(Params(caster), true);
    } else {
      auto* turn = Command<SetRotationCommand>();
      turn->rotationDirection = k.rotation;
      turn->Execute(Params(caster), true);
    }
    // Two seconds, about twice the time ten feeds take (0 to 0.9 s), so an eleventh would be
    // counted.
    Frames(100);
    ASSERT_EQ(mover_->feeds.size(), 10u);
    EXPECT_DOUBLE_EQ(mover_->feeds[0].time, start) << "the first at once";
    for (std::size_t i = 0; i < mover_->feeds.size(); ++i) {
      // A feed can only fall on a frame, so it may be one 0.02 s step off its nominal time.
      EXPECT_NEAR(mover_->feeds[i].time - start, 0.1 * static_cast<double>(i), 0.021);
      EXPECT_FLOAT_EQ(mover_->feeds[i].rotation, k.expectedRotation);
      EXPECT_NEAR(glm::length(mover_->feeds[i].velocity - k.expectedVelocity), 0.0f, 1e-4f);
    }
    engine::DestroyImmediate(&caster->GetObject());
  }
}

TEST_F(MotionAndTargetingTest, TurningTowardALockedTargetSlowsAsTheCasterFacesIt) {
  struct Case {
    const char* name;
    glm::vec3 at;
    float factor;
  };
  // The factor is the sine of the angle from the caster's facing to the target on the ground
  // plane: {3, 0, 3} is 45 degrees, giving 0.7071 and a rotation of 70.71. The height in {0, 2, 4}
  // does not count. A target on the caster has no direction, and must give 0 and not the NaN of a
  // normalised zero vector.
  const Case cases[] = {{"to the right", {5, 0, 0}, 1.0f},
                        {"45 degrees right", {3, 0, 3}, 0.7071f},
                        {"straight ahead", {0, 2, 4}, 0.0f},
                        {"to the left", {-2, 0, 0}, -1.0f},
                        {"on the caster", {0, 0, 0}, 0.0f}};
  CharacterCache* caster = Caster();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CharacterCache* target = Character(k.at, true);
    targets_->SetTarget(target);
    ASSERT_EQ(targets_->LockedTarget(), target);
    auto* turn = Command<SetRotationCommand>();
    turn->rotationDirection = RotationDirection::LockedTarget;
    turn->Execute(Params(caster), true);
    EXPECT_NEAR(mover_->Rotation(), 100.0f * k.factor, 0.01f);
    EXPECT_FALSE(std::isnan(mover_->Rotation()));
    // Stopped before its target is destroyed, because the same caster and mover serve the next
    // case.
    turn->StopAndReset();
    engine::DestroyImmediate(&target->GetObject());
  }
  targets_->RemoveTarget();
  auto* turn = Command<SetRotationCommand>();
  turn->rotationDirection = RotationDirection::LockedTarget;
  turn->Execute(Params(caster), true);
  EXPECT_FLOAT_EQ(mover_->Rotation(), 0.0f) << "no lock, no turn";
}

TEST_F(MotionAndTargetingTest, APushHeadsForTheLockedTargetWhereverItGoes) {
  CharacterCache* caster = Caster();
  CharacterCache* target = Character({0, 0, 10}, true);
  targets_->SetTarget(target);
  auto* push = Command<SetVelocityCommand>();
  // An axis unlike the direction to the target, so the velocity shows which of the two was used.
  push->velocityDirection = VelocityDirection::Right;
  push->Execute(Params(caster), true);
  EXPECT_NEAR(mover_->Velocity().z, 10.0f, 1e-4f) << "the lock wins over the configured axis";
  target->GetTransform().SetPosition(caster->GetTransform().Position() + glm::vec3(-10, 0, 0));
  // 0.12 s, just past the second feed. By then the caster has gone about 1 m along +Z, so the way
  // to the target is close to (-10, 0, -1), whose dot product with -X is about 0.995.
  Frames(6);
  EXPECT_NEAR(glm::length(mover_->Velocity()), 10.0f, 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(mover_->Velocity()), glm::vec3(-1, 0, 0)), 0.99f)
      << "toward where it went";
}

// A push and the check that can end it, sharing one object. The check looks for colliders in a
// sphere carried ahead of the caster, and found_ collects what it reports.
class StopOnHitTest : public MotionAndTargetingTest {
 protected:
  StopOnHitTest() {
    caster_ = Caster();
    push_ = Command<SetVelocityCommand>();
    // The push keeps to its configured axis whatever the target controller holds.
    push_->useLockedTarget = false;
    stop_ = push_->GetObject().AddComponent<StopOnTargetHitCommand>();
    stop_->Initialize();
    stop_->velocityCommand = push_;
    stop_->layerMask.bits = kTargetMask;
    // Centred 0.5 ahead with radius 0.6, the sphere spans z from -0.1 to 1.1. It overlaps the
    // caster's own 0.4 collider, so the caster would be found if it were not left out.
    stop_->sphereRadius = 0.6f;
    stop_->hitCheckOffset = {0, 0, 0.5f};
    stop_->OnTargetFound.Add([&](engine::Object* o) { found_.push_back(o); });
  }
  void Push() {
    // Both commands get the same parameters, as parts of one action with one source.
    auto params = Params(caster_);
    push_->Execute(params, true);
    stop_->Execute(params, true);
  }

  CharacterCache* caster_ = nullptr;
  SetVelocityCommand* push_ = nullptr;
  StopOnTargetHitCommand* stop_ = nullptr;
  std::vector<engine::Object*> found_;
};

TEST_F(StopOnHitTest, TheCheckSphereSitsAlongTheAttachPointsAxes) {
  // The caster stands unturned at the origin, so its axes are the world's and the expected centre
  // equals the offset.
  stop_->hitCheckOffset = {0, 0.5f, 1};
  Push();
  EXPECT_NEAR(glm::length(stop_->Centre() - glm::vec3(0, 0.5f, 1)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(stop_->Duration(), 1.0f) << "the push's time and delay";
}

TEST_F(StopOnHitTest, APushThroughEmptySpaceRunsItsFullTimeAndTheCasterNeverCounts) {
  Push();
  Frames(100);
  EXPECT_EQ(mover_->feeds.size(), 10u);
  EXPECT_TRUE(found_.empty());
}

TEST_F(StopOnHitTest, APushIntoAWallReportsItAndEndsThere) {
  engine::Object* wall = engine::Object::Create("wall");
  wall->SetLayer(kTargets);
  wall->GetTransform().SetPosition({0, 0, 3});
  // Its near face is at z = 2.75. The sphere reaches 1.1 ahead, so it touches with the caster at
  // 1.65, about 0.165 s into a push at 10 m/s. That allows two or three feeds instead of ten.
  wall->AddComponent<engine::BoxCollider>()->SetSize({10, 4, 0.5f});
  Frames(1);
  Push();
  Frames(100);
  // One entry only: the wall is reported once, though the frames run on for two seconds.
  EXPECT_EQ(found_, std::vector<engine::Object*>{wall});
  EXPECT_LT(mover_->feeds.size(), 5u) << "the push stopped at the wall";
}

TEST_F(StopOnHitTest, WithoutASourceItSaysSoAndChecksNothing) {
  // Made before Execute, so that it is already listening when the message is logged.
  logging::Capture capture;
  auto params = std::make_shared<common::ActionParams>();
  stop_->Execute(params, true);
  Frames(5);
  EXPECT_TRUE(found_.empty());
  EXPECT_TRUE(capture.Contains("No Source is setup for orvane::gralmok::StopOnTargetHitCommand"));
}

// Runs the ranged command, which searches a cone once for each execution and locks what it picks
// on the caster's target controller.
class RangedTest : public MotionAndTargetingTest {
 protected:
  RangedTest() {
    caster_ = Caster();
    ranged_ = Command<RangedTargetCommand>();
    ranged_->targetLayers.bits = kTargetMask;
    // The name under which Search stores the number; the two must match for the range to reach the
    // cone.
    ranged_->rangeParameterName = "Range";
    ranged_->OnTargetFound.Add([&](engine::Object* o) { found_.push_back(o); });
  }
  // Past the interval of the check, which carries over between executions.
  void Search(float range) {
    Frames(6);
    // The command checks inside Execute, so the colliders must already be where the test has put
    // their objects.
    engine::Physics::Current().SyncTransforms();
    auto params = Params(caster_);
    auto numbers = std::make_shared<common::SkillParameters>();
    numbers->Set("Range", range);
    params->Set(common::ActionParams::SKILL_CONFIG_PARAMETERS,
                std::shared_ptr<const common::SkillParameters>(numbers));
    ranged_->Execute(params, true);
  }

  CharacterCache* caster_ = nullptr;
  RangedTargetCommand* ranged_ = nullptr;
  std::vector<engine::Object*> found_;
};

TEST_F(RangedTest, TheConePrefersAheadSkipsTheDeadAndFavoursPlayers) {
  struct Case {
    const char* name;
    glm::vec3 chosenAt;
    bool chosenAnimal;
    glm::vec3 otherAt;
    bool otherAnimal;
    bool otherDead;
  };
  const float d = 5.0f;
  const float r = glm::radians(40.0f);
  // Each pair differs in what is tested. At 40 degrees the other stands at about (3.21, 0, 3.83),
  // also 5 away, so only the angle decides. The dead one is nearer, 2 against 6, and would win on
  // distance. The player and the animal mirror each other at x = 1 and -1, so only their kind
  // decides.
  const Case cases[] = {
      {"ahead over 40 degrees", {0, 0, d}, true, {d * std::sin(r), 0, d * std::cos(r)}, true, false},
      {"the living over a nearer dead one", {0, 0, 6}, true, {0, 0, 2}, true, true},
      {"a player over an animal", {1, 0, 4}, false, {-1, 0, 4}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    found_.clear();
    // The lock from the case before would otherwise still be held when this search starts.
    targets_->RemoveTarget();
    CharacterCache* other = Character(k.otherAt, k.otherAnimal, "other");
    if (k.otherDead) other->GetCachedComponent<common::HealthController>()->Damage(1000.0f);
    CharacterCache* chosen = Character(k.chosenAt, k.chosenAnimal, "chosen");
    Search(12.0f);
    EXPECT_EQ(targets_->LockedTarget(), chosen);
    EXPECT_EQ(found_, std::vector<engine::Object*>{&chosen->GetObject()});
    ranged_->StopAndReset();
    engine::DestroyImmediate(&other->GetObject());
    engine::DestroyImmediate(&chosen->GetObject());
  }
}

TEST_F(RangedTest, TheRangeParameterSetsTheConeLength) {
  // Inside a cone of 12 and outside one of 8, even allowing for its radius of 0.4.
  CharacterCache* far = Character({0, 0, 11}, true);
  Search(12.0f);
  EXPECT_EQ(targets_->LockedTarget(), far);
  ranged_->StopAndReset();
  // Without this the first search's lock could still stand, and the null result would say nothing
  // about the shorter cone.
  targets_->RemoveTarget();
  Search(8.0f);
  EXPECT_EQ(targets_->LockedTarget(), nullptr) << "out of an 8 long cone";
}

TEST_F(MotionAndTargetingTest, ALockedTargetThatDiesGivesWayToTheNextBestAtOnce) {
  auto* targets = Searcher();
  CharacterCache* first = Character({0, 0, 3}, true, "first");
  // About 18 degrees off the axis and farther away, so it is the second choice but still inside
  // the cone.
  CharacterCache* second = Character({2, 0, 6}, true, "second");
  int lost = 0;
  targets->OnLockTargetLost().Add([&] { ++lost; });
  Frames(1);
  targets->StartCheckForTarget();
  ASSERT_EQ(targets->LockedTarget(), first);
  // The death is handled inside this call: the loss is counted and the next target locked before
  // another frame runs.
  first->GetCachedComponent<common::HealthController>()->Damage(1000.0f);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(targets->LockedTarget(), second) << "jumps to the next within the frame";
  // Moved behind the searcher. With the first one dead nobody is left in the cone, so the next
  // pass can only drop the lock.
  second->GetTransform().SetPosition({0, 0, -5});
  Frames(20);
  EXPECT_EQ(targets->LockedTarget(), nullptr) << "dropped once it left the cone";
  EXPECT_EQ(lost, 2);
}

TEST_F(MotionAndTargetingTest, SearchesStartedWhileOneRunsCheckAtOnceButDoNotAddPasses) {
  auto* targets = Searcher();
  targets->refreshRate = 1.0f;  // a pass a second
  CharacterCache* target = Character({0, 0, 3}, true, "target");
  Frames(1);
  targets->StartCheckForTarget();  // passes at 0, 1, 2 ...
  ASSERT_EQ(targets->LockedTarget(), target);
  Frames(25);
  targets->StartCheckForTarget();  // at 0.5: a pass now, no second routine at 1.5, 2.5 ...
  EXPECT_EQ(targets->LockedTarget(), target);
  Frames(30);  // 1.1 s
  // Moved just after the pass at 1 s. If the second start had added a routine of its own, its pass
  // at 1.5 s would have dropped the lock before the check at 1.6 s.
  target->GetTransform().SetPosition({0, 0, -5});
  Frames(25);  // 1.6 s
  EXPECT_EQ(targets->LockedTarget(), target) << "no pass between 1 s and 2 s";
  Frames(25);  // 2.1 s
  EXPECT_EQ(targets->LockedTarget(), nullptr);
}

// The registry is heard from the first lock on; a departure lets go of the
// locked character only, however many locks came before, and a controller
// that is gone hears nothing.
TEST_F(MotionAndTargetingTest, ALockedTargetThatLeavesTheRegistryIsLetGo) {
  CharacterCache* caster = Caster();
  CharacterCache* a = Character({0, 0, 3}, true, "a");
  CharacterCache* b = Character({0, 0, 5}, true, "b");
  Frames(1);
  int lost = 0;
  targets_->OnLockTargetLost().Add([&] { ++lost; });
  // Six locks in turn. The first replaces nothing and each of the other five lets go of the one
  // before, hence five losses.
  for (int i = 0; i < 3; ++i) {
    targets_->SetTarget(a);
    targets_->SetTarget(b);
  }
  EXPECT_EQ(lost, 5);
  // Deactivating a character takes it out of the registry. This one was locked three times before
  // but is not locked now.
  a->GetObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(targets_->LockedTarget(), b) << "another's departure leaves the lock";
  b->GetObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(targets_->LockedTarget(), nullptr);
  EXPECT_EQ(lost, 6);

  CharacterCache* c = Character({0, 0, 4}, true, "c");
  Frames(1);
  targets_->SetTarget(c);
  // The controller goes while it still holds c, so c's departure is one it would have acted on.
  engine::DestroyImmediate(&caster->GetObject());
  c->GetObject().SetActive(false);
  Frames(1);
  SUCCEED() << "the destroyed controller was not called";
}

TEST_F(MotionAndTargetingTest, SkillsAreSwitchedForANetworkedCharacterOnly) {
  for (bool networked : {true, false}) {
    SCOPED_TRACE(networked);
    engine::Object* o = engine::Object::Create("character");
    // Both branches give a CharacterCache pointer, so the rest of the loop is the same for either
    // kind.
    CharacterCache* cache =
        networked ? o->AddComponent<common::NetworkCharacterCache>() : o->AddComponent<CharacterCache>();
    auto* skills = o->AddComponent<SkillController>();
    auto* off = Command<SkillControllerSwitchCommand>();
    off->switchType = common::SwitchType::Disable;
    off->Execute(Params(cache), true);
    // False for the networked character; the other one ignores the command and keeps its skills
    // on.
    EXPECT_EQ(skills->skillsEnabled, !networked);
    auto* on = Command<SkillControllerSwitchCommand>();
    // switchType is left at its default, which is expected to turn the skills back on.
    on->Execute(Params(cache), true);
    EXPECT_TRUE(skills->skillsEnabled);
  }
}

}  // namespace
}  // namespace orvane::gralmok
