/*
 * Drives the third- and first-person camera rigs frame by frame and checks where they put the
 * render camera. A rig is a pivot that follows a target and carries the camera as its child, so
 * the tests read the camera's local position for zoom and obstacles and the pivot's rotation for
 * turning. Zoom and Rotate are inputs to repeat in each frame while held, and the effect appears
 * with the next frame. Many checks allow hundreds of frames because the camera glides to its
 * place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/cameras/FirstPersonCameraController.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"

namespace orvane::common {
namespace {

// Rigs get a mask with only this bit set and walls are put on this layer, so nothing else counts
// as an obstacle.
constexpr int kWallLayer = 10;

// Degrees a (0..360) and b apart, the short way.
float AngleApart(float a, float b) {
  // For 350 and 10 the difference is 340, and the other way round the circle gives 20. Without
  // this, angles on either side of zero would look far apart.
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : scope_(world_) {
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    camera_ = cam->AddComponent<engine::Camera>();
  }
  // The object stays inactive until the target, the layers and the enabled flag are set, because
  // the rig picks up its target and the camera when it is activated.
  template <class T>
  T* Rig(engine::Transform* target = nullptr, bool enabled = true) {
    engine::Object* o = engine::Object::Create("Rig");
    o->SetActive(false);
    T* rig = o->AddComponent<T>();
    rig->target = target;
    rig->obstacleLayers = engine::LayerSet{engine::LayerMask{1} << kWallLayer};
    rig->SetEnabled(enabled);
    o->SetActive(true);
    return rig;
  }
  engine::Object* Target(glm::vec3 euler = glm::vec3(0.0f)) {
    engine::Object* t = engine::Object::Create("Target");
    t->GetTransform().SetEulerAngles(euler);
    return t;
  }
  // A wall across z whose face towards the origin is at faceZ.
  engine::Object* Wall(float faceZ) {
    engine::Object* w = engine::Object::Create("Wall");
    w->SetLayer(kWallLayer);
    // The box is one unit thick and placed by its centre, half a unit behind the face: a face at
    // -1.2 puts the centre at -1.7, and one at 3 puts it at 3.5.
    const float centre = faceZ + (faceZ < 0 ? -0.5f : 0.5f);
    w->GetTransform().SetPosition({0, 0, centre});
    w->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 1});
    return w;
  }
  glm::vec3 CameraLocal() const { return camera_->GetTransform().LocalPosition(); }
  // Fifty of these make one second, which is the base for the timings in the tests.
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Compares the distance between the two points, not the single coordinates.
  static void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(a - b), tolerance) << a.x << "," << a.y << "," << a.z;
  }

  engine::World world_;
  engine::World::Scope scope_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(CameraTest, ThirdPersonPlacesTheCameraBetweenItsOffsetsByZoom) {
  auto* rig = Rig<ThirdPersonCameraController>();
  EXPECT_EQ(camera_->GetTransform().Parent(), &rig->GetTransform());
  ExpectNear(CameraLocal(), {0, 3.5f, -5.5f});
  struct Case {
    float zoom;
    glm::vec3 place;
  };
  // Zoom 1 is the close offset and zoom 0 the far one. Halfway, the height is (1 + 6) / 2 = 3.5
  // and the depth (-2 - 9) / 2 = -5.5, which is also where a new rig starts.
  for (const Case& c : {Case{1.0f, {0, 1, -2}}, Case{0.0f, {0, 6, -9}}, Case{0.5f, {0, 3.5f, -5.5f}}}) {
    rig->ZoomToInstant(c.zoom);
    ExpectNear(rig->DesiredLocalPosition(), c.place);
    ExpectNear(CameraLocal(), c.place);
  }
  // It looks at the pivot.
  ExpectNear(camera_->GetTransform().Forward(), glm::normalize(glm::vec3(0, -3.5f, 5.5f)));
}

TEST_F(CameraTest, ZoomStrengthIsClampedAndAHeldZoomReturnsWhenLetGo) {
  auto* rig = Rig<ThirdPersonCameraController>();
  for (auto [in, out] : {std::pair{1.7f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.5f, 0.5f}}) {
    rig->SetZoomStrength(in);
    EXPECT_FLOAT_EQ(rig->ZoomStrength(), out);
  }
  Frame();
  for (int i = 0; i < 15; ++i) {  // 0.3 s
    // A held zoom adds one per second to the resting strength: 15 frames of 0.02 s lift 0.5 to
    // 0.8.
    rig->Zoom(1.0f);
    Frame();
  }
  EXPECT_NEAR(rig->CurrentZoom(), 0.8f, 1e-4f);
  const float heldZ = CameraLocal().z;
  Frame();
  // The zoom value falls back in the first frame without input, while the camera's position takes
  // time to follow.
  EXPECT_FLOAT_EQ(rig->CurrentZoom(), 0.5f);
  EXPECT_LT(CameraLocal().z, heldZ) << "it glides back out";
  EXPECT_GT(CameraLocal().z, -5.5f);
  Frames(300);
  ExpectNear(CameraLocal(), {0, 3.5f, -5.5f}, 1e-3f);
}

TEST_F(CameraTest, DraggingPitchStopsAtTheLookUpLimitAndNeedsATarget) {
  auto* lonely = Rig<ThirdPersonCameraController>();
  Frame();
  lonely->Rotate({0, 100});
  EXPECT_FALSE(lonely->IsRotating()) << "no target, no turn";

  auto* rig = Rig<ThirdPersonCameraController>(&Target()->GetTransform());
  Frame();
  for (int i = 0; i < 50; ++i) {  // 100 degrees per second for a second
    rig->Rotate({0, 100});
    Frame();
  }
  // One second at this speed asks for 100 degrees, but the pitch stops at 40.
  EXPECT_FLOAT_EQ(rig->ManualRotation().x, 40.0f);
  EXPECT_NEAR(AngleApart(rig->GetTransform().EulerAngles().x, 40.0f), 0.0f, 1e-3f);
  rig->RotateEnd();
  Frame();
  EXPECT_EQ(rig->ManualRotation(), glm::vec3(0.0f)) << "the follow takes over again";
}

TEST_F(CameraTest, PivotPitchStaysWithinItsDifferenceFromTheTarget) {
  struct Case {
    float targetPitch, pivotPitch;
  };
  // At 330 the target is tilted 30 degrees from level and the pivot follows until it is 20 away,
  // at 350. At 345 the tilt is only 15, within that difference, so the pivot stays level.
  for (const Case& c : {Case{330.0f, 350.0f}, Case{345.0f, 0.0f}}) {
    engine::Object* target = Target({c.targetPitch, 0, 0});
    auto* rig = Rig<ThirdPersonCameraController>(&target->GetTransform());
    Frames(200);
    EXPECT_NEAR(AngleApart(rig->GetTransform().EulerAngles().x, c.pivotPitch), 0.0f, 0.05f) << c.targetPitch;
    engine::DestroyImmediate(&rig->GetObject());
  }
}

TEST_F(CameraTest, FollowingCanBeSwitchedOffForPositionOrYaw) {
  engine::Object* target = Target({0, 90, 0});
  auto* rig = Rig<ThirdPersonCameraController>(&target->GetTransform());
  rig->followPosition = false;
  rig->followRotation = false;
  target->GetTransform().SetPosition({5, 0, 0});
  target->GetTransform().SetEulerAngles({0, 180, 0});
  Frames(50);
  ExpectNear(rig->GetTransform().Position(), {0, 0, 0});
  // No frame ran before the target turned to 180, so the 90 kept here was taken over when the rig
  // was activated.
  EXPECT_NEAR(AngleApart(rig->GetTransform().EulerAngles().y, 90.0f), 0.0f, 1e-3f);
  rig->followPosition = rig->followRotation = true;
  Frames(200);
  ExpectNear(rig->GetTransform().Position(), {5, 0, 0}, 1e-3f);
  EXPECT_NEAR(AngleApart(rig->GetTransform().EulerAngles().y, 180.0f), 0.0f, 0.05f);
}

TEST_F(CameraTest, AnObstacleEnteringPullsTheCameraInAtOnceAndItGlidesOutAfter) {
  auto* rig = Rig<ThirdPersonCameraController>();  // no target: the pivot stays at the origin
  Frames(2);
  ExpectNear(CameraLocal(), {0, 3.5f, -5.5f});
  engine::Object* wall = Wall(-1.2f);
  Frame();
  // The value is a position along z, negative behind the pivot, and keeps 0.2 clear of the wall's
  // face at -1.2.
  EXPECT_NEAR(rig->ObstacleDistance(), -1.0f, 1e-3f);
  // The near offset is (0, 1, -2); at half the depth its height halves too, which keeps the camera
  // on the same line from the pivot.
  ExpectNear(CameraLocal(), {0, 0.5f, -1.0f}, 1e-3f);  // the near offset scaled down
  engine::DestroyImmediate(wall);
  Frame();
  EXPECT_LT(CameraLocal().z, -1.0f);
  EXPECT_GT(CameraLocal().z, -1.5f) << "a receding obstacle lets it glide";
  Frames(300);
  ExpectNear(CameraLocal(), {0, 3.5f, -5.5f}, 1e-3f);
}

TEST_F(CameraTest, AFarOffsetNearerThanTheCloseOneIsCorrectedInTheNextFrame) {
  auto* rig = Rig<ThirdPersonCameraController>();
  rig->SetMaxZoomOffset({0, 4, -1});
  EXPECT_EQ(rig->FarOffset(), glm::vec3(0, 4, -1)) << "set at once";
  // The setter accepts the offset as given; the correction comes with the frame, so a reader in
  // between still sees -1.
  Frame();
  EXPECT_FLOAT_EQ(rig->MaxZoomOffset().z, -2.0f);
  for (float zoom : {0.0f, 0.5f, 1.0f}) {
    rig->ZoomToInstant(zoom);
    // The height is corrected along with the depth, from 4 to 1. Both offsets are now equal and
    // zoom no longer changes the place.
    ExpectNear(rig->DesiredLocalPosition(), {0, 1, -2});
  }
}

TEST_F(CameraTest, FirstPersonRestsOnThePivotAndAWallHoldsItBack) {
  auto* rig = Rig<FirstPersonCameraController>();
  ExpectNear(CameraLocal(), {0, 0, 0});
  ExpectNear(camera_->GetTransform().Forward(), rig->GetTransform().Forward());
  Frame();
  for (int i = 0; i < 25; ++i) {  // 0.5 s
    rig->Zoom(1.0f);
    Frame();
  }
  // Half a second of input gives zoom 0.5, which asks for 5 units ahead; strength 0.8 further down
  // asks for 8.
  EXPECT_NEAR(rig->CurrentZoom(), 0.5f, 1e-4f);
  EXPECT_GT(CameraLocal().z, 0.5f) << "gliding towards 5 ahead";
  Frames(300);
  ExpectNear(CameraLocal(), {0, 0, 0}, 1e-3f);

  Wall(3.0f);
  rig->zoomStrength = 0.8f;  // asks for 8 ahead
  Frames(300);
  // The same 0.2 clearance as behind the pivot: a face at 3.0 holds the camera at 2.8 instead of
  // 8.
  EXPECT_NEAR(rig->ObstacleDistance(), 2.8f, 0.01f);
  EXPECT_NEAR(CameraLocal().z, 2.8f, 0.01f);
}

TEST_F(CameraTest, FirstPersonTurnsThePitchTheOtherWay) {
  engine::Object* target = Target();
  auto* third = Rig<ThirdPersonCameraController>(&target->GetTransform());
  // Created disabled so that the two rigs do not compete for the camera; Rotate still records its
  // turn.
  auto* first = Rig<FirstPersonCameraController>(&target->GetTransform(), false);
  Frame();
  third->Rotate({0, 50});
  first->Rotate({0, 50});
  EXPECT_GT(third->ManualRotation().x, 0.0f);
  EXPECT_LT(first->ManualRotation().x, 0.0f);
}

TEST_F(CameraTest, UseTakesTheRenderCameraToItsOwnPivot) {
  engine::Object* target = Target();
  auto* third = Rig<ThirdPersonCameraController>(&target->GetTransform());
  auto* first = Rig<FirstPersonCameraController>(&target->GetTransform(), false);
  EXPECT_EQ(camera_->GetTransform().Parent(), &third->GetTransform());
  // Use enables this rig, disables the one that held the camera and moves the camera over, all
  // before the next frame. It returns the rig it was called on.
  EXPECT_EQ(first->Use(), first);
  EXPECT_FALSE(third->Enabled());
  EXPECT_EQ(camera_->GetTransform().Parent(), &first->GetTransform());
  ExpectNear(CameraLocal(), {0, 0, 0});
  third->Use();
  EXPECT_FALSE(first->Enabled());
  EXPECT_EQ(camera_->GetTransform().Parent(), &third->GetTransform());
}

TEST_F(CameraTest, WithoutARenderCameraItLogsOnceAndKeepsGoing) {
  // Removed before the rig exists, so the rig finds no camera when it starts. From here on camera_
  // dangles and CameraLocal() must not be called.
  engine::DestroyImmediate(&camera_->GetObject());
  logging::Capture capture;
  engine::Object* target = Target();
  auto* rig = Rig<ThirdPersonCameraController>(&target->GetTransform());
  // A wall within reach takes the frames through the obstacle handling as well, where a missing
  // camera could matter.
  Wall(-1.2f);
  Frames(5);
  rig->Zoom(1);
  rig->Rotate({10, 10});
  rig->ZoomToInstant(1);
  Frames(2);
  // The capture began before the rig was made, so the count covers startup, seven frames and the
  // calls in between.
  EXPECT_EQ(capture.Count("has no render camera"), 1u);
}

}  // namespace
}  // namespace orvane::common
