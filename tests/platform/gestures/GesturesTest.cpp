/*
 * Feeds touches into a world's input and steps the world, so that the gesture recogniser turns
 * them into callbacks. The fixture's handlers append a word for each callback to one list, and the
 * tests compare that list to check both which gestures fired and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "gestures/Gestures.hpp"

namespace {

struct GestureFixture : ::testing::Test {
  engine::World world;
  // Both references come from the world, so the world has to be declared before them.
  engine::Input& input = engine::Input::Of(world);
  gestures::Gestures& g = gestures::Gestures::Of(world);
  std::vector<std::string> seen;
  void SetUp() override {
    g.onSimpleTap.Add([this](const gestures::TapGesture&) { seen.push_back("tap"); });
    g.onDoubleTap.Add([this](const gestures::TapGesture&) { seen.push_back("double"); });
    g.onLongTap.Add([this](const gestures::TapGesture&) { seen.push_back("long"); });
    g.onSwipeStart.Add([this](const gestures::MoveGesture&) { seen.push_back("swipeStart"); });
    g.onSwipeEnd.Add([this](const gestures::MoveGesture&) { seen.push_back("swipeEnd"); });
    g.onPinch.Add([this](const gestures::PinchGesture& p) {
      seen.push_back(p.deltaPinch > 0 ? "pinchOut" : "pinchIn");
    });
    g.onPinchEnd.Add([this] { seen.push_back("pinchEnd"); });
  }
  void Frame() { world.Step(0.05f); }
};

TEST_F(GestureFixture, TapsDoubleTapsAndLongTaps) {
  input.TouchDown(0, {100, 100});
  Frame();
  input.TouchUp(0);
  Frame();
  // The second touch lands 5 units from the first and one frame after its release, so it counts as
  // a double tap and adds no second "tap".
  input.TouchDown(0, {105, 100});
  Frame();
  input.TouchUp(0);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"tap", "double"}));
  seen.clear();
  input.TouchDown(1, {300, 300});
  // 25 frames of 0.05 s hold the finger for 1.25 s; the release must then add no simple tap.
  for (int i = 0; i < 25; ++i) Frame();
  input.TouchUp(1);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"long"}));
}

TEST_F(GestureFixture, SwipeAndPinch) {
  float swiped = 0.0f;
  g.onSwipe.Add([&](const gestures::MoveGesture& m) { swiped += m.delta.x; });
  input.TouchDown(0, {100, 100});
  Frame();
  // Ten moves of 10 each, from 100 to 200, so the deltas add up to 100 with none lost at the start
  // of the swipe.
  for (int x = 110; x <= 200; x += 10) {
    input.TouchMove(0, {static_cast<float>(x), 100});
    Frame();
  }
  input.TouchUp(0);
  Frame();
  EXPECT_EQ(seen.front(), "swipeStart");
  EXPECT_EQ(seen.back(), "swipeEnd");
  EXPECT_FLOAT_EQ(swiped, 100.0f);
  seen.clear();
  input.TouchDown(0, {100, 100});
  input.TouchDown(1, {200, 100});
  Frame();
  Frame();
  // The fingers go from 100 apart to 150 apart, a positive pinch delta.
  input.TouchMove(1, {250, 100});
  Frame();
  input.TouchUp(1);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"pinchOut", "pinchEnd"}));
}

}  // namespace
