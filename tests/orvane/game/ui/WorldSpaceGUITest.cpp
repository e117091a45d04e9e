/*
 * Checks how a panel hanging over a character follows the main camera: when it is in range, how it
 * fades, and how it is turned and scaled. The tests move the character or the camera, step the
 * world and read the result from the CanvasGroup, the UIRoot and the panel's transform. Opacity
 * changes by 10 a second, so a step of 0.1 s completes a fade and shorter steps catch it halfway.
 * The last test asks PanelCamera directly, without a panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIRoot.hpp"
#include "orvane/game/ui/PanelCamera.hpp"
#include "orvane/game/ui/WorldSpaceGUI.hpp"

namespace orvane::gralmok {
namespace {

// A camera at the origin and an overhead panel on a canvas in the world,
// hanging on a character.
class WorldSpaceGUITest : public ::testing::Test {
 protected:
  WorldSpaceGUITest() {
    camera_ = engine::Object::Create("Camera");
    camera_->SetTag(engine::Camera::kMainCameraTag);
    camera_->AddComponent<engine::Camera>();
    character_ = engine::Object::Create("Animal");
    engine::Object* panel = engine::Object::Create("OverheadGUI", &character_->GetTransform());
    panel->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::CanvasRenderMode::World;
    group_ = panel->AddComponent<engine::ui::CanvasGroup>();
    root_ = panel->AddComponent<engine::ui::UIRoot>();
    gui_ = panel->AddComponent<WorldSpaceGUI>();
  }
  // Moves the character; the panel sits at its origin unless a test nudges it, so the camera's
  // distance to both is the same.
  void PlaceAt(const glm::vec3& p) { character_->GetTransform().SetPosition(p); }
  engine::Transform& Panel() { return gui_->GetTransform(); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  engine::Object* camera_ = nullptr;
  engine::Object* character_ = nullptr;
  engine::ui::CanvasGroup* group_ = nullptr;
  engine::ui::UIRoot* root_ = nullptr;
  WorldSpaceGUI* gui_ = nullptr;
};

TEST_F(WorldSpaceGUITest, ThePanelShowsOnlyBetweenTheNearAndTheFarLimit) {
  struct Case {
    float distance;
    // Both limits are themselves out of range: 2.0 and 20.0 hide the panel, 2.5 and 19.9 show it.
    bool inRange;
  } cases[] = {{1.5f, false}, {2.0f, false}, {2.5f, true}, {19.9f, true}, {20.0f, false}, {35.0f, false}};
  for (const Case& c : cases) {
    PlaceAt({0, 0, c.distance});
    world_.Step(0.1f);  // a long frame: the opacity reaches its target at once
    EXPECT_EQ(gui_->InRange(), c.inRange) << c.distance;
    EXPECT_FLOAT_EQ(group_->alpha, c.inRange ? 1.0f : 0.0f) << c.distance;
    EXPECT_EQ(root_->IsOn(), c.inRange) << c.distance;
  }
}

TEST_F(WorldSpaceGUITest, ItFadesInFromTransparentAndIsDrawnOnceAboveATenth) {
  // Full opacity is set on purpose: the first step must start from 0 all the same, or the panel
  // would flash up before its fade.
  group_->SetAlpha(1.0f);
  PlaceAt({0, 0, 8});
  world_.Step(1.0f / 120.0f);
  // 10 / 120 = 0.083 stays below the tenth at which the root switches on; the second step brings
  // 0.167 and passes it.
  EXPECT_NEAR(group_->alpha, 1.0f / 12.0f, 1e-5f) << "every panel starts transparent";
  EXPECT_FALSE(root_->IsOn());
  world_.Step(1.0f / 120.0f);
  EXPECT_GT(group_->alpha, 0.1f);
  EXPECT_TRUE(root_->IsOn());
}

TEST_F(WorldSpaceGUITest, ItFacesAwayFromTheCameraAndKeepsItsWorldSizeOnAScaledCharacter) {
  camera_->GetTransform().SetPosition({0, 1, 0});
  PlaceAt({8, 1, 0});
  world_.Step(0.1f);
  EXPECT_NEAR(glm::dot(Panel().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(Panel().Up(), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
  EXPECT_NEAR(Panel().LocalScale().x, 0.005f, 1e-6f);
  // The scale grows with the square root of the distance, 0.005 being its value at 8: a distance
  // of 2 is a quarter of that and gives half the scale, 18 is 2.25 times as far and gives 1.5
  // times the scale.
  EXPECT_FLOAT_EQ(gui_->GetScaleForDistance(2), 0.0025f);
  EXPECT_FLOAT_EQ(gui_->GetScaleForDistance(18), 0.0075f);

  character_->GetTransform().SetLocalScale(glm::vec3(2.0f));
  world_.Step(0.1f);
  // The character's scale of 2 is divided out of the local scale, so the size in the world stays
  // 0.005.
  EXPECT_NEAR(Panel().LocalScale().y, 0.0025f, 1e-6f);
  EXPECT_NEAR(Panel().LossyScale().z, 0.005f, 1e-6f);
}

TEST_F(WorldSpaceGUITest, AHiddenPanelFadesOutAndKeepsItsLastTurnAndScale) {
  PlaceAt({0, 0, 8});
  world_.Step(0.1f);
  const glm::quat rotation = Panel().Rotation();
  const glm::vec3 scale = Panel().LocalScale();
  gui_->hidden = true;
  // At distance 12 the panel would be in range and would turn to +x, so what follows is the work
  // of the hidden flag alone. Turn and scale are compared exactly, since a fading panel must not
  // be posed at all.
  PlaceAt({12, 0, 0});
  world_.Step(1.0f / 60.0f);
  EXPECT_NEAR(group_->alpha, 1.0f - 1.0f / 6.0f, 1e-5f);
  EXPECT_FALSE(gui_->InRange());
  world_.Step(0.1f);
  EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
  EXPECT_FALSE(root_->IsOn());
  EXPECT_EQ(Panel().Rotation(), rotation);
  EXPECT_EQ(Panel().LocalScale(), scale);
  gui_->hidden = false;
  world_.Step(0.1f);
  EXPECT_TRUE(root_->IsOn());
  EXPECT_NEAR(glm::dot(Panel().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
}

// The panel is posed again only in frames where something moved: after each
// kind of move it must face the camera, as upright as the camera, at the
// world size of its new distance.
TEST_F(WorldSpaceGUITest, ItIsPosedAgainAfterEveryKindOfMoveOfTheCharacterOrTheCamera) {
  PlaceAt({0, 0, 8});
  world_.Step(0.1f);
  engine::Transform& character = character_->GetTransform();
  engine::Transform& camera = camera_->GetTransform();
  engine::Object* rig = engine::Object::Create("CameraRig");
  // The moves add up: a case starts from the scene the one before it left, so their order matters.
  // The first makes no move and checks that a frame without a new pose still leaves a correct one.
  const struct {
    const char* move;
    std::function<void()> apply;
  } moves[] = {
      {"nothing", [] {}},
      {"the character turned", [&] { character.SetEulerAngles(glm::vec3(0, 90, 0)); }},
      {"the character moved", [&] { character.SetPosition(glm::vec3(5, 0, 5)); }},
      {"the character grew", [&] { character.SetLocalScale(glm::vec3(1.5f)); }},
      {"the panel was nudged", [&] { Panel().SetLocalPosition(glm::vec3(0, 0.5f, 0)); }},
      {"the camera moved", [&] { camera.SetPosition(glm::vec3(0, 2, -2)); }},
      {"the camera rolled", [&] { camera.SetEulerAngles(glm::vec3(0, 0, 30)); }},
      {"the camera's rig moved it",
       [&] {
         // From here on the camera moves through its parent, with its own local values left alone,
         // so a check of local values would miss it.
         camera.SetParent(&rig->GetTransform());
         rig->GetTransform().SetPosition(glm::vec3(-3, 0, 1));
       }},
      {"its scale setting changed", [&] { gui_->scale = 0.004f; }},
      {"the character went out of range, then the range grew to it",
       [&] {
         // The step at distance 30 leaves the old pose in place. Afterwards no transform moves,
         // just the limit, and the panel must still be posed when it comes into range. The ASSERT
         // inside leaves the lambda, not the test.
         character.SetPosition(glm::vec3(0, 0, 30));
         world_.Step(0.1f);
         ASSERT_FALSE(gui_->InRange());
         gui_->maxDistance = 40.0f;
       }},
  };
  for (const auto& m : moves) {
    m.apply();
    world_.Step(0.1f);
    ASSERT_TRUE(gui_->InRange()) << m.move;
    const glm::vec3 fromCamera = Panel().Position() - camera.Position();
    const glm::vec3 along = glm::normalize(fromCamera);
    EXPECT_NEAR(glm::dot(Panel().Forward(), along), 1.0f, 1e-5f)
        << "faces away from the camera after " << m.move;
    // A panel that faces along the line of sight can match the camera's Up just in the part square
    // to that line, and the product of the two equals the length of that part. Seen from 45
    // degrees above it is about 0.71, so a plain comparison with 1 would be wrong.
    EXPECT_NEAR(glm::dot(Panel().Up(), camera.Up()),
                glm::length(camera.Up() - glm::dot(camera.Up(), along) * along), 1e-4f)
        << "as upright as the camera after " << m.move;
    EXPECT_NEAR(Panel().LossyScale().x, gui_->GetScaleForDistance(glm::length(fromCamera)), 1e-6f)
        << "sized for its distance after " << m.move;
  }
}

// The panels' shared reading of the camera is what the camera reads at the
// moment it is asked: worked out again after any move of the camera or of a
// parent, in another frame, or for another camera.
TEST(PanelCameraTest, ReadsTheCameraAsItStandsWhenAsked) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* rig = engine::Object::Create("Rig");
  engine::Object* camera = engine::Object::Create("Camera", &rig->GetTransform());
  engine::Object* other = engine::Object::Create("Other");
  camera->GetTransform().SetLocalPosition({0.0f, 2.0f, -5.0f});
  other->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  PanelCamera panels;
  // Compares the shared view with what the transform itself reports at that moment; the trace
  // names the case that failed.
  const auto expectReads = [&](const engine::Transform& t, std::uint64_t frame, const char* when) {
    SCOPED_TRACE(when);
    const PanelCamera::View& v = panels.Of(t, frame);
    EXPECT_EQ(v.position, t.Position());
    EXPECT_EQ(v.up, t.Up());
  };
  expectReads(camera->GetTransform(), 1, "first ask");
  expectReads(camera->GetTransform(), 1, "asked again");
  // The frame number stays 1 and the camera's local values do not change, so a reading kept by
  // frame or by local position would now be stale.
  rig->GetTransform().SetRotation(glm::angleAxis(0.7f, glm::vec3(1.0f, 0.0f, 0.0f)));
  expectReads(camera->GetTransform(), 1, "after the parent turned");
  camera->GetTransform().SetLocalPosition({1.0f, 2.0f, -5.0f});
  expectReads(camera->GetTransform(), 1, "after the camera moved");
  expectReads(other->GetTransform(), 1, "another camera");
  expectReads(camera->GetTransform(), 2, "the next frame");
}

}  // namespace
}  // namespace orvane::gralmok
