#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/input/GameplayInputController.hpp"
#include "orvane/common/input/ISkillController.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/input/InputComponents.hpp"

namespace orvane::common {
namespace {

// The camera, counting the zoom and rotation requests it gets.
class SpyCamera : public ThirdPersonCameraController {
 public:
  std::vector<float> zooms;
  std::vector<glm::vec2> rotations;
  int rotateEnds = 0;
  void Zoom(float speed) override {
    zooms.push_back(speed);
    ThirdPersonCameraController::Zoom(speed);
  }
  void Rotate(glm::vec2 d) override {
    rotations.push_back(d);
    ThirdPersonCameraController::Rotate(d);
  }
  void RotateEnd() override {
    ++rotateEnds;
    ThirdPersonCameraController::RotateEnd();
  }
};

class FakeSkills : public engine::Component, public ISkillController {
 public:
  std::vector<int> used;
  bool enabled = true;
  // The slot is recorded before the answer is given, so a refused use shows up in the list too.
  bool UseSkill(int slot) override {
    used.push_back(slot);
    return enabled;
  }
  bool SkillsEnabled() const override { return enabled; }
  void SetSkillsEnabled(bool e) override { enabled = e; }
};

class GameplayInputTest : public ::testing::Test {
 protected:
  // The scope is opened in the initializer, before the body creates any object. The world is
  // declared ahead of it and therefore already exists.
  GameplayInputTest() : scope_(world_) {
    EnsureInputComponents();
    engine::Object* floor = engine::Object::Create("Floor");
    // The box is 1 high and centred at -0.5, which puts the top of the floor at height 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    camera_ = engine::Object::Create("Rig")->AddComponent<SpyCamera>();
    engine::Object* input = engine::Object::Create("Input");
    // Kept inactive while its components are added and linked, so the camera and controller
    // references are in place by the time the object becomes active.
    input->SetActive(false);
    controller_ = input->AddComponent<GameplayInputController>();
    controller_->cameraController = camera_;
    bindings_ = input->AddComponent<InputBindings>();
    bindings_->inputController = controller_;
    input->SetActive(true);
  }
  // A player character with two children named "Camera Handle" (the first
  // one counts).
  engine::Object* SpawnPlayer() {
    engine::Object* o = engine::Object::Create("Player");
    o->GetTransform().SetPosition({0, 1.05f, 0});
    o->AddComponent<NetworkCharacterCache>();
    o->AddComponent<engine::CharacterController>();
    movement_ = o->AddComponent<CharacterMovementController>();
    skills_ = o->AddComponent<FakeSkills>();
    engine::Object::Create("Head", &o->GetTransform());
    handle_ = engine::Object::Create("Camera Handle", &o->GetTransform());
    handle_->GetTransform().SetLocalPosition({0, 1.6f, 0});
    // This second handle is not stored. A camera that follows handle_ has therefore picked the
    // first.
    engine::Object::Create("Camera Handle", &o->GetTransform());
    return o;
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  engine::World world_;
  engine::World::Scope scope_;
  SpyCamera* camera_ = nullptr;
  GameplayInputController* controller_ = nullptr;
  InputBindings* bindings_ = nullptr;
  CharacterMovementController* movement_ = nullptr;
  FakeSkills* skills_ = nullptr;
  engine::Object* handle_ = nullptr;
};

TEST_F(GameplayInputTest, APlayerSpawnedLateIsFoundAndItsFirstCameraHandleFollowed) {
  Frames(3);
  EXPECT_EQ(controller_->Player(), nullptr) << "it keeps searching";
  bindings_->Button1Down();  // nothing to act on yet
  engine::Object* player = SpawnPlayer();
  // Gives the controller a few frames to find the new player, as nothing tells it about the spawn
  // directly.
  Frames(3);
  EXPECT_EQ(controller_->Player(), player);
  EXPECT_EQ(camera_->target.Get(), &handle_->GetTransform());
  bindings_->Button1Down();
  bindings_->Button2Down();
  // Button 1 uses slot 0 and button 2 slot 1. The press made before the player existed was dropped
  // and not saved up, or a second 0 would be listed.
  EXPECT_EQ(skills_->used, (std::vector<int>{0, 1}));
}

TEST_F(GameplayInputTest, StickMovesTheCharacterAndBackwardsZoomsOut) {
  SpawnPlayer();
  Frames(3);
  struct Case {
    glm::vec2 stick;
    float forward, rotation;
    bool zooms;
  };
  // The stick's y becomes the forward input and its x the rotation. Only the case with negative y
  // also zooms, by a single request of -4.
  for (const Case& c : {Case{{0.2f, -0.5f}, -0.5f, 0.2f, true}, Case{{0.2f, 0.5f}, 0.5f, 0.2f, false}}) {
    camera_->zooms.clear();
    bindings_->JoystickMove(c.stick);
    EXPECT_FLOAT_EQ(movement_->ForwardInput(), c.forward);
    EXPECT_FLOAT_EQ(movement_->RotationInput(), c.rotation);
    EXPECT_EQ(camera_->zooms, c.zooms ? std::vector<float>{-4.0f} : std::vector<float>{});
  }
  // The position passed along with the release is ignored: both inputs go to zero although the
  // stick still reads 0.2, 0.5.
  bindings_->JoystickMoveEnd({0.2f, 0.5f});
  EXPECT_FLOAT_EQ(movement_->ForwardInput(), 0.0f);
  EXPECT_FLOAT_EQ(movement_->RotationInput(), 0.0f);
}

TEST_F(GameplayInputTest, ButtonThreeHeldZoomsEveryFrameAndItsDownDoesNothing) {
  SpawnPlayer();
  Frames(3);
  // Drops requests recorded so far, so that only those from the button are compared.
  camera_->zooms.clear();
  bindings_->Button3Down();
  for (int i = 0; i < 10; ++i) {
    bindings_->Button3Pressed();
    Frame();
  }
  bindings_->Button3Up();
  // Ten held frames give ten requests of 1. One more entry would mean that pressing or releasing
  // the button zooms too.
  EXPECT_EQ(camera_->zooms, std::vector<float>(10, 1.0f));
}

TEST_F(GameplayInputTest, SwipesTurnThePinchZoomsAndTheNextStickMoveEndsTheTurn) {
  SpawnPlayer();
  Frames(3);
  bindings_->SwipeStart();
  bindings_->Swipe({2, 1});
  ASSERT_EQ(camera_->rotations.size(), 1u);
  // The swipe is scaled by 5 before it reaches the camera: 2, 1 becomes 10, 5.
  EXPECT_EQ(camera_->rotations[0], glm::vec2(10, 5));
  bindings_->JoystickMove({0, 1});
  EXPECT_EQ(camera_->rotateEnds, 0) << "not while swiping";
  bindings_->SwipeEnd();
  // The same stick move as before, but the swipe is now over, so this one ends the turn.
  bindings_->JoystickMove({0, 1});
  EXPECT_EQ(camera_->rotateEnds, 1);

  Frame();  // a frame of 0.02 s
  // Read after the frame, so only the pinch lies between the two readings.
  const float before = camera_->ZoomStrength();
  bindings_->Pinch(30);
  EXPECT_NEAR(camera_->ZoomStrength(), before + 0.06f, 1e-5f);
}

TEST_F(GameplayInputTest, WithoutACameraItLogsOnceAndStillMoves) {
  logging::Capture capture;
  // Removed before any frame runs, so the controller works without a camera from the start.
  controller_->cameraController = nullptr;
  SpawnPlayer();
  Frames(3);
  // A backward move, which would normally zoom as well. With the swipe, the held button and the
  // pinch that makes four requests needing the camera, yet the message is logged once and the
  // movement still arrives.
  bindings_->JoystickMove({0, -1});
  bindings_->Swipe({1, 1});
  bindings_->Button3Pressed();
  bindings_->Pinch(5);
  EXPECT_FLOAT_EQ(movement_->ForwardInput(), -1.0f);
  EXPECT_EQ(capture.Count("has no camera controller"), 1u);
}

}  // namespace
}  // namespace orvane::common
