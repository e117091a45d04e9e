/*
 * Spins an object with RotateTransform at 90 degrees per second and checks its heading while the
 * component is on, off and on again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orvane/common/movement/RotateTransform.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

float Heading(const engine::Transform& t) {
  const glm::vec3 f = t.Forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

TEST(RotateTransform, TurnsAQuarterASecondAndNotWhileDisabled) {
  testing::MovementScene scene;
  auto* o = engine::Object::Create("marker");
  auto* spin = o->AddComponent<RotateTransform>();
  spin->speed = {0, 90, 0};
  scene.Step(50);  // one second
  EXPECT_NEAR(Heading(o->GetTransform()), 90.0f, 0.5f);
  spin->SetEnabled(false);
  scene.Step(25);
  EXPECT_NEAR(Heading(o->GetTransform()), 90.0f, 0.5f);
  spin->SetEnabled(true);
  // Half a second adds 45 to the held 90; catching up on the time spent disabled would give 180.
  scene.Step(25);
  EXPECT_NEAR(Heading(o->GetTransform()), 135.0f, 0.5f);
}

}  // namespace
}  // namespace orvane::common
