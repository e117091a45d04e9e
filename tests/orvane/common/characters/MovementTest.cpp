/*
 * Drives real character controllers over boxes in a physics world and checks where they end up and
 * how fast they move. The fixture lays a floor, and each test adds its own obstacles, lets the
 * character settle, sets an input that stays in force until changed, and runs the world in steps
 * of 0.02 seconds. The last test sends characters through a trigger volume to see whom its action
 * runs on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionTrigger.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"

namespace orvane::common {
namespace {

class MovementTest : public ::testing::Test {
 protected:
  // The floor box is 1 thick and centred at -0.5, so its top lies at y = 0, the height the other
  // positions build on.
  MovementTest() : scope_(world_) { Box("floor", {0, -0.5f, 0}, {60, 1, 60}); }
  engine::Object* Box(const char* name, glm::vec3 centre, glm::vec3 size) {
    engine::Object* o = engine::Object::Create(name);
    o->GetTransform().SetPosition(centre);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  // A capsule 2 high standing on the floor, facing +Z turned by yaw degrees.
  CharacterMovementController* Character(float yaw = 0.0f) {
    engine::Object* o = engine::Object::Create("walker");
    // Half of the height of 2 is 1, so the capsule starts 0.01 above the floor. It has to fall
    // that far first, which is why tests run 0.2 seconds before they measure.
    o->GetTransform().SetPosition({0, 1.01f, 0});
    o->GetTransform().SetEulerAngles({0, yaw, 0});
    o->AddComponent<CharacterCache>();
    o->AddComponent<engine::CharacterController>();
    return o->AddComponent<CharacterMovementController>();
  }
  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest whole number of frames. Otherwise a quotient of 9.99 for
    // 0.2 seconds would be cut to 9 frames.
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(0.02f);
  }
  // Leaves out the vertical part, so falling or being pressed to the ground does not count as
  // speed.
  static float Planar(glm::vec3 v) { return glm::length(glm::vec3(v.x, 0.0f, v.z)); }

  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(MovementTest, AcceleratesDeceleratesAndTurnsAtTheirRates) {
  CharacterMovementController* m = Character();
  RunFor(0.2f);
  ASSERT_TRUE(m->IsGrounded());
  m->SetInput(1.0f, 0.0f);
  // Speed grows by 10 a second, so 0.4 seconds give 4. The top speed of 8 is reached after 0.8,
  // before the second reading at 1.0.
  RunFor(0.4f);
  EXPECT_NEAR(Planar(m->Velocity()), 4.0f, 0.25f);
  RunFor(0.6f);
  EXPECT_NEAR(m->Velocity().z, 8.0f, 0.1f);
  m->SetInput(0.0f, 0.0f);
  // Slowing down is twice as fast, 20 a second: 8 falls to 4 in 0.2 seconds and to rest in 0.4,
  // within the 0.5 run here.
  RunFor(0.2f);
  EXPECT_NEAR(Planar(m->Velocity()), 4.0f, 0.45f);
  RunFor(0.3f);
  EXPECT_LT(Planar(m->Velocity()), 0.05f);

  m->SetInput(0.0f, 1.0f);
  RunFor(0.5f);
  // Rotation is a rate in degrees a second and not a heading: 160 held for 0.5 seconds turns the
  // character by 80 degrees, as the angle below confirms.
  EXPECT_FLOAT_EQ(m->Rotation(), 160.0f);
  const glm::vec3 f = m->GetTransform().Forward();
  EXPECT_GT(f.x, 0.9f) << "a positive turn goes right";
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 80.0f, 1.0f);

  // Switched off: no driven motion, but it still falls.
  m->SetMovementEnabled(false);
  EXPECT_FLOAT_EQ(m->ForwardInput(), 0.0f);
  // The value lasts through the frames that follow, so a controller that is switched off does not
  // write its own turn rate over it.
  m->SetRotation(33.0f);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(m->Rotation(), 33.0f);
}

TEST_F(MovementTest, BackwardInputUsesTheBackwardSpeedOnlyPastTheDeadZone) {
  CharacterMovementController* m = Character();
  RunFor(0.2f);
  m->SetInput(-1.0f, 0.0f);
  RunFor(1.0f);
  EXPECT_NEAR(m->Velocity().z, -4.0f, 0.1f);
  // Inside the dead zone the forward speed still applies: 0.005 * 8 = 0.04. The backward speed of
  // 4 would give 0.02, which the tolerance of 0.01 rules out.
  m->SetInput(-0.005f, 0.0f);
  RunFor(1.0f);
  EXPECT_NEAR(m->Velocity().z, -0.04f, 0.01f);
}

TEST_F(MovementTest, ClimbsAStep) {
  // The step spans z = 3 to 6 with its top at y = 0.25, the gain in height expected below.
  Box("step", {0, 0.125f, 4.5f}, {6, 0.25f, 3});
  CharacterMovementController* m = Character();
  RunFor(0.2f);
  // Taken after settling, so the small drop at the start does not enter the difference.
  const float startY = m->GetTransform().Position().y;
  m->SetInput(1.0f, 0.0f);
  RunFor(1.2f);
  const glm::vec3 p = m->GetTransform().Position();
  EXPECT_GT(p.z, 3.5f) << "it went on over the step";
  EXPECT_NEAR(p.y - startY, 0.25f, 0.06f);
  EXPECT_TRUE(m->IsGrounded());
}

TEST_F(MovementTest, SlidesAlongAWall) {
  Box("wall", {2.5f, 1.5f, 0}, {1, 3, 60});
  CharacterMovementController* m = Character(45.0f);  // heading into the wall at x = 2
  RunFor(0.2f);
  m->SetInput(1.0f, 0.0f);
  RunFor(2.0f);
  const glm::vec3 p = m->GetTransform().Position();
  // The face of the wall is at x = 2 and the position is the capsule's centre, so it must stop
  // about its radius short of that.
  EXPECT_LT(p.x, 1.55f) << "it never enters the wall";
  EXPECT_GT(p.x, 1.3f) << "it stays against it";
  EXPECT_GT(p.z, 5.0f) << "it slides along it";
  // Of a speed of 8 at 45 degrees about 5.7 points along the wall, so 3 leaves room for what the
  // contact takes away.
  EXPECT_GT(m->Velocity().z, 3.0f);
}

// Counts the objects it was run on.
class CountTargetsCommand : public Command {
 public:
  // Not owned: the vector has to outlive each run of the command. While it is null nothing is
  // recorded.
  std::vector<std::string>* seen = nullptr;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    if (seen && params->GetTarget())
      seen->push_back(params->GetSource()->Name() + ">" + params->GetTarget()->Name());
  }
};

TEST_F(MovementTest, TriggerVolumeRunsItsActionOnObjectsOfItsLayersThatEnter) {
  engine::Object* holder = engine::Object::Create("holder");
  // The holder is inactive, so the action beneath it serves only as the template that the trigger
  // refers to.
  holder->SetActive(false);
  engine::Object* act = engine::Object::Create("act", &holder->GetTransform());
  auto* action = act->AddComponent<Action>();
  std::vector<std::string> seen;
  act->AddComponent<CountTargetsCommand>()->seen = &seen;

  engine::Object* zone = engine::Object::Create("zone");
  zone->GetTransform().SetPosition({0, 1, 4});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({6, 2, 2});
  box->SetTrigger(true);
  auto* trigger = zone->AddComponent<ActionTrigger>();
  trigger->actionTemplateObject = action;
  // A mask with one bit for each layer: bit 3 alone admits layer 3 and nothing else.
  trigger->triggerLayers = 1u << 3;

  CharacterMovementController* walker = Character();
  walker->GetObject().SetLayer(3);
  CharacterMovementController* ghost = Character();
  ghost->GetObject().SetName("ghost");
  // The zone spans x = -3 to 3, so the ghost at x = 2 crosses it as well, and only its layer can
  // keep it out of the record.
  ghost->GetTransform().SetPosition({2, 1.01f, 0});  // layer 0: not listed
  RunFor(0.2f);
  walker->SetInput(1.0f, 0.0f);
  ghost->SetInput(1.0f, 0.0f);
  RunFor(2.0f);
  // One entry for the whole crossing: the action runs on entering and not on each frame inside.
  // The zone appears as the source and the walker as the target.
  EXPECT_EQ(seen, std::vector<std::string>{"zone>walker"});
  // The test never sets actionSource, so the trigger filled in its own object.
  EXPECT_EQ(trigger->actionSource.Get(), zone);
}

}  // namespace
}  // namespace orvane::common
