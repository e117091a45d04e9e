/*
 * Plays the shipped Arena scene with scripted axes, keys and swipes and checks what reaches the
 * player, the camera and the skills. For each test the fixture loads the scene into a fresh world,
 * lets it settle, then looks up the player and the input controller that the tests work through.
 * Time moves on when a test steps frames of 0.02 s, so 50 frames make one second. The later tests
 * use the looked-up pointers unchecked, so a failure of the wiring test should be read first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/cameras/FirstPersonCameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/input/GameplayInputController.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {
namespace {

// The shipped Arena scene, played through its input object.
class ArenaInputTest : public ::testing::Test {
 protected:
  // Component types and project settings go in before the scene: its objects are built from the
  // registered types and take their layers from the settings.
  ArenaInputTest() : scope_(world_), script_(world_) {
    EnsureFightingComponents();
    engine::RegisterRenderComponents();
    engine::ProjectSettings::Load(world_);
    engine::Scenes::Of(world_).Load("Arena");
    // Five frames, 0.1 s in all, let the loaded objects start before they are looked up.
    Frames(5);
    player_ = engine::FindObject("Player");
    input_ = engine::FindFirst<common::GameplayInputController>();
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  common::ThirdPersonCameraController* Camera() { return input_->cameraController.Get(); }
  float Yaw(const engine::Object* o) { return o->GetTransform().EulerAngles().y; }
  // Smallest angle between two yaws, in degrees. Yaws of 350 and 10 differ by 340, which folds to
  // 20; without the fold a turn across zero would read as almost a full circle.
  static float Apart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }

  // Declared before the scope and the script, which are built from it and must be gone before it
  // is.
  engine::World world_;
  engine::World::Scope scope_;
  engine::ScriptedInput script_;
  engine::Object* player_ = nullptr;
  common::GameplayInputController* input_ = nullptr;
};

TEST_F(ArenaInputTest, TheSceneIsWiredAndItsLayersAndAxesComeFromTheProjectSettings) {
  ASSERT_NE(player_, nullptr);
  ASSERT_NE(input_, nullptr);
  ASSERT_NE(Camera(), nullptr);
  EXPECT_EQ(input_->Player(), player_);
  ASSERT_NE(Camera()->target.Get(), nullptr);
  EXPECT_EQ(Camera()->target->GetObject().Name(), "Camera Handle");
  EXPECT_EQ(Camera()->target->Parent(), &player_->GetTransform());
  EXPECT_EQ(Camera()->obstacleLayers.bits, world_.Layers().GetMask({"Obstacles", "Ground"}));
  // The equality above would also hold if neither layer name were known and both masks were empty.
  EXPECT_NE(Camera()->obstacleLayers.bits, 0u);
  EXPECT_EQ(engine::FindObject("Floor")->Layer(), world_.Layers().NameToLayer("Ground"));
  EXPECT_EQ(engine::Camera::Main()->GetTransform().Parent(), &Camera()->GetTransform());
  auto* firstPerson = engine::FindFirst<common::FirstPersonCameraController>();
  ASSERT_NE(firstPerson, nullptr);
  EXPECT_FALSE(firstPerson->Enabled());
  EXPECT_TRUE(engine::Input::Of(world_).HasAxis("Skill4"));
}

TEST_F(ArenaInputTest, HoldingVerticalWalksThePlayerForwardWithTheCameraBehind) {
  const glm::vec3 start = player_->GetTransform().Position();
  script_.HoldAxis("Vertical", 1.0f);
  Frames(100);
  script_.ReleaseAxis("Vertical");
  Frames(50);
  const glm::vec3 end = player_->GetTransform().Position();
  EXPECT_GT(end.z - start.z, 3.0f);
  EXPECT_NEAR(end.x, start.x, 0.1f);
  const glm::vec3 camera = engine::Camera::Main()->GetTransform().Position();
  EXPECT_LT(camera.z, end.z - 3.0f) << "behind";
  EXPECT_GT(camera.y, end.y + 1.0f) << "above";
}

TEST_F(ArenaInputTest, ASwipeTurnsTheCameraUntilTheNextStickMove) {
  auto* bindings = engine::FindFirst<common::InputBindings>();
  ASSERT_NE(bindings, nullptr);
  bindings->SwipeStart();
  for (int i = 0; i < 20; ++i) {
    bindings->Swipe({10, 0});  // 50 degrees per second of yaw
    Frame();
  }
  bindings->SwipeEnd();
  Frames(20);
  // The swipe ran for 20 frames, 0.4 s, and 0.4 × 50 gives the 20 degrees.
  EXPECT_NEAR(Apart(Yaw(&Camera()->GetObject()), Yaw(player_)), 20.0f, 0.5f) << "it stays turned";
  script_.HoldAxis("Vertical", 1.0f);
  Frames(100);
  EXPECT_LT(Apart(Yaw(&Camera()->GetObject()), Yaw(player_)), 0.5f) << "it swings back behind";
}

TEST_F(ArenaInputTest, KeyTwoHealsTheDamagedPlayerUnlessSkillsAreOff) {
  auto* health = player_->GetComponent<common::HealthController>();
  auto* skills = player_->GetComponent<SkillController>();
  ASSERT_TRUE(health && skills);
  int used = 0;
  // Slots count from zero, so key two is slot 1. Another slot adds 100, which lets one number show
  // both a wrong slot and a repeated use.
  skills->OnSkillUsed.Add([&](SkillController*, Skill*, int slot) { used += slot == 1 ? 1 : 100; });
  health->Damage(50.0f);
  skills->skillsEnabled = false;
  script_.Press(engine::Key::Alpha2);
  Frames(10);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 50.0f);
  EXPECT_EQ(used, 0);
  skills->skillsEnabled = true;
  script_.Press(engine::Key::Alpha2);
  Frames(10);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 80.0f) << "30% of the maximum at level 1";
  EXPECT_EQ(used, 1);
}

}  // namespace
}  // namespace orvane::gralmok
