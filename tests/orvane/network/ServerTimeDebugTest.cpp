/*
 * Checks that the debug text shows the clock and the groups in a scene where the test makes no
 * group manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/network/ServerTimeDebug.hpp"

namespace orvane::network {
namespace {

TEST(ServerTimeDebugTest, ShowsTheClockAndTheGroupsEveryFrameWithoutMakingAGroupManager) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* o = engine::Object::Create("debug");
  auto* text = o->AddComponent<engine::ui::Text>();
  o->AddComponent<ServerTimeDebug>();
  // 65 steps of one second give the 1m 5.0s in the text.
  for (int i = 0; i < 65; ++i) world.Step(1.0f);
  EXPECT_EQ(text->text, "0d 0h 1m 5.0s\nGroup: 0\nVisible groups: \n");
}

}  // namespace
}  // namespace orvane::network
