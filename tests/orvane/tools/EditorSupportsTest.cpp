/*
 * Checks two small editor helpers: the static pointer to a window's settings, and the circle drawn
 * around an object. The circle test reads back the lines recorded for its own world, so it needs a
 * build that keeps debug lines and is skipped in others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/DebugDraw.hpp"
#include "orvane/common/core/EditorWindowSetting.hpp"
#include "orvane/tools/CircleGizmosDrawer.hpp"

namespace orvane::tools {
namespace {

struct WindowSettings : common::EditorWindowSetting<WindowSettings> {};

TEST(EditorWindowSetting, InstanceIsWhatTheWindowSetAndNothingIsMade) {
  EXPECT_EQ(WindowSettings::Instance(), nullptr);
  WindowSettings settings;
  WindowSettings::instance = &settings;
  EXPECT_EQ(WindowSettings::Instance(), &settings);
  // The pointer is static and settings is a local, so it must be cleared before the test returns.
  WindowSettings::instance = nullptr;
}

TEST(CircleGizmosDrawer, DrawsAClosedCircleOfItsRadiusAroundTheObject) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* object = engine::Object::Create("SpawnArea");
  object->GetTransform().SetPosition({4.0f, 1.0f, -2.0f});
  auto* drawer = object->AddComponent<CircleGizmosDrawer>();
  EXPECT_EQ(drawer->radius, 10.0f);
  drawer->radius = 3.0f;

  drawer->DrawGizmos();
  if (!engine::DebugDraw::kKept) GTEST_SKIP() << "this build drops debug lines";
  const auto& lines = engine::DebugDraw::Of(world).Shapes();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(CircleGizmosDrawer::kSegments));
  const glm::vec3 center{4.0f, 1.0f, -2.0f};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(glm::length(lines[i].a - center), 3.0f, 1e-4f) << i;
    EXPECT_EQ(lines[i].a.y, center.y) << "flat, at the object's height";
    // The index wraps, so the last line's end is held against the first line's start and a gap
    // there fails too.
    EXPECT_NEAR(glm::length(lines[i].b - lines[(i + 1) % lines.size()].a), 0.0f, 1e-4f) << "joined up";
  }
}

}  // namespace
}  // namespace orvane::tools
