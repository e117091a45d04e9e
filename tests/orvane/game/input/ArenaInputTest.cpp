#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/cameras/FirstPersonCameraController.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/game/animals/SpawnerObject.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::gralmok {
namespace {

// The shipped Arena scene, played through its input object.
class ArenaInputTest : public ::testing::Test {
 protected:
  ArenaInputTest() : scope_(world_), script_(world_) {
    EnsureGameInputComponents();
    engine::RegisterRenderComponents();
    engine::ProjectSettings::Load(world_);
    engine::Scenes::Of(world_).Load("Arena");
    Frames(5);
    player_ = engine::FindObject("Player");
    input_ = engine::FindFirst<CharacterInputController>();
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  common::ThirdPersonCameraController* Camera() {
    return engine::FindFirst<common::ThirdPersonCameraController>();
  }
  float Yaw(const engine::Object* o) { return o->GetTransform().EulerAngles().y; }
  static float Apart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }

  engine::World world_;
  engine::World::Scope scope_;
  engine::ScriptedInput script_;
  engine::Object* player_ = nullptr;
  CharacterInputController* input_ = nullptr;
};

TEST_F(ArenaInputTest, TheSceneIsWiredAndItsLayersAndAxesComeFromTheProjectSettings) {
  ASSERT_NE(player_, nullptr);
  ASSERT_NE(input_, nullptr);
  ASSERT_NE(Camera(), nullptr);
  ASSERT_NE(input_->CharacterCache(), nullptr) << "the player set-up handed it over";
  EXPECT_EQ(&input_->CharacterCache()->GetObject(), player_);
  ASSERT_NE(Camera()->target.Get(), nullptr);
  EXPECT_EQ(Camera()->target->GetObject().Name(), "Camera Handle");
  EXPECT_EQ(Camera()->target->Parent(), &player_->GetTransform());
  EXPECT_EQ(Camera()->obstacleLayers.bits, world_.Layers().GetMask({"Obstacles", "Ground"}));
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
  skills->SkillActivated.Add([&](SkillController*, Skill*, int slot) { used += slot == 1 ? 1 : 100; });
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

TEST_F(ArenaInputTest, KeyOneHitsTheWolfBesideThePlayer) {
  engine::Object* wolf = engine::FindObject("Wolf");
  ASSERT_NE(wolf, nullptr);
  auto* health = wolf->GetComponent<common::HealthController>();
  wolf->GetTransform().SetPosition(player_->GetTransform().Position() + glm::vec3(0, 0, 1.5f));
  Frames(2);
  const float before = health->CurrentHealth();
  script_.Press(engine::Key::Alpha1);
  Frames(30);
  EXPECT_LT(health->CurrentHealth(), before) << "the sphere found it and the hit landed";
}

class ArenaTeleportTest : public ArenaInputTest {
 protected:
  SpawnerObject* Area() { return engine::FindFirst<SpawnerObject>(); }
  void Teleport() {
    engine::FindFirst<TeleportController>()->Teleport(TeleportKind::Den, &Area()->GetTransform(), player_);
  }
  float FlatDistanceToArea() {
    glm::vec3 d = player_->GetTransform().Position() - Area()->GetTransform().Position();
    d.y = 0.0f;
    return glm::length(d);
  }
};

TEST_F(ArenaTeleportTest, ATeleportLandsInTheSpawnAreaUnlessThePlayerMoves) {
  ASSERT_NE(Area(), nullptr);
  Teleport();
  Frames(60);
  EXPECT_LE(FlatDistanceToArea(), Area()->spawnRadius + 0.3f);

  const glm::vec3 here = player_->GetTransform().Position();
  Teleport();
  Frames(10);
  input_->OnJoystickMove({0.0f, 0.0f});
  Frames(60);
  EXPECT_LT(glm::length(player_->GetTransform().Position() - here), 0.5f) << "moving broke it off";
}

TEST_F(ArenaTeleportTest, AFullSpawnAreaUsesItsRaisedPosition) {
  engine::Object* crowd = engine::Object::Create("Crowd");
  crowd->SetLayer(world_.Layers().NameToLayer("Obstacles"));
  crowd->GetTransform().SetPosition(Area()->GetTransform().Position());
  crowd->AddComponent<engine::BoxCollider>()->size = {12.0f, 0.4f, 12.0f};
  Frames(2);
  const glm::vec3 raised = Area()->GetTransform().Position() + glm::vec3(0, Area()->spawnBaseYOffset, 0);
  EXPECT_EQ(Area()->GetSpawnPosition(0.6f), raised);
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

TEST_F(ArenaInputTest, TheAutomaticAttackKillsTheLockedWolf) {
  engine::Object* wolf = engine::FindObject("Wolf");
  ASSERT_TRUE(player_ && wolf);
  auto* skills = player_->GetComponent<GralSkillController>();
  auto* targets = player_->GetComponent<TargetController>();
  auto* health = wolf->GetComponent<common::HealthController>();
  ASSERT_TRUE(skills && targets && health);
  // Face the wolf from a step away; with a reach of 0 only contact would do.
  const glm::vec3 at = wolf->GetTransform().Position();
  player_->GetTransform().SetPosition(at - glm::vec3(0.0f, 0.0f, 1.6f));
  player_->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  skills->attackRange = 1.0f;
  targets->SetTarget(wolf->GetComponent<common::CharacterCache>());
  for (int i = 0; i < 3000 && health->IsAlive(); ++i) {
    wolf->GetTransform().SetPosition(at);
    Frame();
  }
  EXPECT_FALSE(health->IsAlive());
  EXPECT_EQ(targets->LockedTarget(), nullptr) << "the dead wolf is let go";
}

}  // namespace
}  // namespace orvane::gralmok
