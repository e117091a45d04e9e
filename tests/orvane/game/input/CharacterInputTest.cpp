/*
 * Drives the input controller's handlers directly, with no real touch events, and reads the effect
 * on a player's movement, target lock, teleport, portal opening and camera. The fixture builds a
 * small world by hand and assigns one player to the input before each test. The tests then call
 * joystick, button, pinch and swipe handlers in the order a gesture would raise them, since some
 * effects, such as dropping a lock, depend on which handler comes first.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

// Players from the shipped template on a floor, the scene's teleport and
// portal controllers (their actions take a second), a camera and the input.
class CharacterInputTest : public ::testing::Test {
 protected:
  CharacterInputTest() : scope_(world_) {
    // Runs before the rest of the setup, which adds these components and instantiates a template
    // that uses them.
    EnsureGameInputComponents();
    engine::Object* floor = engine::Object::Create("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    // A box one unit high centred at -0.5 has its top at y = 0, so players placed at y = 0.05
    // start just above the floor.
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    teleports_ = engine::Object::Create("teleports")->AddComponent<TeleportController>();
    teleports_->denTeleportAction = "Actions/TeleportToSpawnArea";
    portals_ = engine::Object::Create("portals")->AddComponent<TeamPortalController>();
    // Opening a portal borrows the teleport's action template, so neither action can finish within
    // the few frames a test runs.
    portals_->openPortalActionPrefab = "Actions/TeleportToSpawnArea";
    camera_ = engine::Object::Create("rig")->AddComponent<common::CameraController>();
    input_ = engine::Object::Create("input")->AddComponent<CharacterInputController>();
    player_ = Player({0, 0.05f, 0});
    input_->SetCharacterCache(player_);
    Frames(2);
  }
  // Creates one more character from the same template, used both for players and for the wolf that
  // serves as a target. The template has to carry a CharacterCache and a TargetController, as both
  // are dereferenced straight away.
  CharacterCache* Player(glm::vec3 at) {
    engine::Object* o = engine::InstantiateTemplate("Characters/Player");
    o->GetTransform().SetPosition(at);
    auto* cache = o->GetComponent<CharacterCache>();
    // The lock is set by hand here; the controller's own passes stay off.
    cache->GetCachedComponent<TargetController>()->checkEnabled = false;
    return cache;
  }
  common::CharacterMovementController* Mover(CharacterCache* c) {
    return c->GetCachedComponent<common::CharacterMovementController>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.02f);
  }

  engine::World world_;
  // Must stay below world_: members are built in declaration order and destroyed in reverse, so
  // the scope opens on a finished world and closes before that world goes away.
  engine::World::Scope scope_;
  TeleportController* teleports_ = nullptr;
  TeamPortalController* portals_ = nullptr;
  common::CameraController* camera_ = nullptr;
  CharacterInputController* input_ = nullptr;
  CharacterCache* player_ = nullptr;
};

TEST_F(CharacterInputTest, TheStickFeedsForwardFromItsVerticalAndTurnFromItsHorizontal) {
  // The two axes differ in size and sign, so swapped or inverted axes would show: y = -0.8 has to
  // arrive as forward input and x = 0.6 as rotation.
  input_->OnJoystickMoveStart({0.6f, -0.8f});
  input_->OnJoystickMove({0.6f, -0.8f});
  EXPECT_FLOAT_EQ(Mover(player_)->ForwardInput(), -0.8f);
  EXPECT_FLOAT_EQ(Mover(player_)->RotationInput(), 0.6f);
  input_->OnJoystickMoveEnd({0.0f, 0.0f});
  EXPECT_FLOAT_EQ(Mover(player_)->ForwardInput(), 0.0f);
  EXPECT_FLOAT_EQ(Mover(player_)->RotationInput(), 0.0f);
}

TEST_F(CharacterInputTest, ALockIgnoresMovesUntilTheNextStickStartDropsIt) {
  CharacterCache* wolf = Player({0, 0.05f, 5});
  auto* targets = player_->GetCachedComponent<TargetController>();
  targets->SetTarget(wolf);
  // Confirms that the input sees the lock set on the character's own TargetController; otherwise
  // the ignored move below would prove nothing.
  ASSERT_TRUE(input_->LockTargetActive());
  input_->OnJoystickMove({0.0f, 1.0f});
  EXPECT_FLOAT_EQ(Mover(player_)->ForwardInput(), 0.0f) << "ignored while locked";
  // Ending the stick and starting it again is what releases the lock. The move above left it in
  // place, so a stick held while the lock is taken does not break it.
  input_->OnJoystickMoveEnd({0.0f, 0.0f});
  input_->OnJoystickMoveStart({0.0f, 1.0f});
  EXPECT_EQ(targets->LockedTarget(), nullptr);
  EXPECT_FALSE(input_->LockTargetActive());
  input_->OnJoystickMove({0.0f, 1.0f});
  EXPECT_FLOAT_EQ(Mover(player_)->ForwardInput(), 1.0f);
}

TEST_F(CharacterInputTest, ASkillButtonUsesItsSlotThenBreaksOffTeleportAndPortal) {
  auto* skills = player_->GetCachedComponent<SkillController>();
  int usedSlot = -1;
  // The slot starts at -1, which no button stands for, so a skill that never fires fails the
  // check. Slots count from zero: button 3 reports slot 2.
  skills->SkillActivated.Add([&](SkillController*, Skill*, int slot) { usedSlot = slot; });
  teleports_->Teleport(TeleportDestinationType::Den, nullptr, &player_->GetObject());
  portals_->OpenPortalAction(player_);
  // Both actions must be running first, or the false results after the button press would hold
  // without anything being broken off.
  ASSERT_TRUE(teleports_->IsTeleporting(&player_->GetObject()));
  ASSERT_TRUE(portals_->IsOpening(player_));
  input_->OnButton3Down();
  EXPECT_EQ(usedSlot, 2);
  EXPECT_FALSE(teleports_->IsTeleporting(&player_->GetObject()));
  EXPECT_FALSE(portals_->IsOpening(player_));

  // Moving breaks them off as well, at every move event.
  teleports_->Teleport(TeleportDestinationType::Den, nullptr, &player_->GetObject());
  // No stick start comes before this move, so the move event alone has to cancel the teleport.
  input_->OnJoystickMove({0.0f, 1.0f});
  EXPECT_FALSE(teleports_->IsTeleporting(&player_->GetObject()));
}

TEST_F(CharacterInputTest, AReassignedCharacterLeavesTheOldLockBehind) {
  CharacterCache* first = player_;
  CharacterCache* second = Player({5, 0.05f, 0});
  CharacterCache* wolf = Player({0, 0.05f, 5});
  input_->SetCharacterCache(second);
  // The lock is set after the input has moved on to the second character, so the first one holds a
  // live target while the input must report none.
  first->GetCachedComponent<TargetController>()->SetTarget(wolf);
  EXPECT_FALSE(input_->LockTargetActive()) << "the old character's lock is not this one's";
  input_->OnJoystickMove({0.0f, 1.0f});
  EXPECT_FLOAT_EQ(Mover(second)->ForwardInput(), 1.0f);
  EXPECT_FLOAT_EQ(Mover(first)->ForwardInput(), 0.0f);
  // The same target on the current character does count, which shows that the lock is read from
  // whichever character is assigned.
  second->GetCachedComponent<TargetController>()->SetTarget(wolf);
  EXPECT_TRUE(input_->LockTargetActive());
}

TEST_F(CharacterInputTest, APinchZoomsByFrameTimeAndSwipesHoldTheCamera) {
  camera_->SetZoomStrength(0.5f);
  input_->OnPinch(30.0f);
  // Added to the starting strength of 0.5, the step of 0.06 gives 0.56. The 0.02 s is the length
  // of the frames stepped in the fixture.
  EXPECT_NEAR(camera_->ZoomStrength(), 0.56f, 1e-5f) << "30 × 0.02 s × 0.1";
  input_->OnSwipeStart({});
  EXPECT_FALSE(input_->SwipeEnd());
  // The end of the pinch alone turns the flag back on; no swipe end is sent in between.
  input_->OnPinchEnd();
  EXPECT_TRUE(input_->SwipeEnd());
}

TEST_F(CharacterInputTest, WithNoCharacterTheHandlersReachNothing) {
  auto* bare = engine::Object::Create("bare input")->AddComponent<CharacterInputController>();
  // The running teleport on the fixture's player acts as a witness: a button or move that reached
  // this player through the bare input would break it off.
  teleports_->Teleport(TeleportDestinationType::Den, nullptr, &player_->GetObject());
  bare->OnButton1Down();
  bare->OnJoystickMove({0.0f, 1.0f});
  bare->OnJoystickMoveEnd({});
  EXPECT_TRUE(teleports_->IsTeleporting(&player_->GetObject()));
  EXPECT_FLOAT_EQ(Mover(player_)->ForwardInput(), 0.0f);
}

}  // namespace
}  // namespace orvane::gralmok
