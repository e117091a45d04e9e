/*
 * Feeds scripted keys, axes and raw touches to a World's Input and reads them back frame by frame.
 * Each event goes in before a world.Step and is checked after it, so adding or moving a Step
 * shifts every expected phase.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"

namespace {

TEST(Input, ScriptedPressIsDownForOneFrameAndAxesFollowKeys) {
  engine::World world;
  engine::ScriptedInput script(world);
  auto& in = engine::Input::Of(world);
  script.Press(engine::Key::Space);
  world.Step(0.02f);
  EXPECT_TRUE(in.GetKeyDown(engine::Key::Space));
  EXPECT_TRUE(in.GetButtonDown("Jump"));
  // Nothing releases the key here: a Press ends by itself on the next step, which is also the
  // single frame that reports GetKeyUp.
  world.Step(0.02f);
  EXPECT_FALSE(in.GetKey(engine::Key::Space));
  EXPECT_TRUE(in.GetKeyUp(engine::Key::Space));
  world.Step(0.02f);
  EXPECT_FALSE(in.GetKeyUp(engine::Key::Space));

  script.Hold(engine::Key::D);
  world.Step(0.02f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
  script.HoldAxis("Skill1", 1.0f);
  script.Hold(engine::Key::A);  // both keys: they cancel out
  world.Step(0.02f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(in.GetButton("Skill1"));
  EXPECT_EQ(in.GetAxis("NoSuchAxis"), 0.0f);
}

TEST(Input, TouchPhasesAcrossFrames) {
  engine::World world;
  auto& in = engine::Input::Of(world);
  in.TouchDown(3, {10, 10});
  world.Step(0.02f);
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  in.TouchMove(3, {15, 10});
  world.Step(0.02f);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Moved);
  // 15 - 10 = 5, measured from the previous frame's position.
  EXPECT_EQ(in.GetTouch(0).deltaPosition.x, 5.0f);
  world.Step(0.02f);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Stationary);
  // A lifted finger still counts for one frame, as Ended, and is dropped on the next.
  in.TouchUp(3);
  world.Step(0.02f);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  world.Step(0.02f);
  EXPECT_EQ(in.TouchCount(), 0);
}

}  // namespace
