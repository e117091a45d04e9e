/*
 * Checks how input reaches an InputController: by direct calls on InputBindings, or from scripted
 * keys, axes and fingers that a keyboard or touch receiver picks up. The bindings hold the
 * controller, and the one used here writes its events down as strings. A test changes the script,
 * steps the world a frame and compares the strings, in order where order matters. Taking the
 * events also empties the list, so where the Frame and Take calls stand decides which events a
 * comparison sees.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "gestures/Gestures.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/input/InputController.hpp"
#include "orvane/common/input/KeyboardInputReceiver.hpp"
#include "orvane/common/input/TouchInputReceiver.hpp"

namespace orvane::common {
namespace {

// Writes down every event it receives, vectors with two decimals.
class RecordingController : public InputController {
 public:
  std::vector<std::string> events;
  void OnJoystickMove(glm::vec2 v) override { Vec("move", v); }
  void OnJoystickMoveStart(glm::vec2 v) override { Vec("start", v); }
  void OnJoystickMoveEnd(glm::vec2 v) override { Vec("end", v); }
  void OnSwipe(glm::vec2 v) override { Vec("swipe", v); }
  void OnSwipeStart(glm::vec2) override { events.push_back("swipeStart"); }
  void OnSwipeEnd(glm::vec2) override { events.push_back("swipeEnd"); }
  void OnPinch(float) override { events.push_back("pinch"); }
  void OnPinchEnd() override { events.push_back("pinchEnd"); }
  void OnTap(glm::vec2) override { events.push_back("tap"); }
  void OnDoubleTap(glm::vec2) override { events.push_back("doubleTap"); }
  void OnLongTap(glm::vec2) override { events.push_back("longTap"); }
  void OnButton1Down() override { events.push_back("1down"); }
  void OnButton1Pressed() override { events.push_back("1pressed"); }
  void OnButton1Up() override { events.push_back("1up"); }
  void OnButton3Down() override { events.push_back("3down"); }
  void OnButtonADown() override { events.push_back("Adown"); }

 private:
  // Two decimals hide small differences: 0.7071 is written as 0.71 and 0.0001 as 0.00, so expected
  // strings must be rounded the same way.
  void Vec(const char* name, glm::vec2 v) {
    events.push_back(fmt::format("{}({:.2f},{:.2f})", name, v.x, v.y));
  }
};

class InputTest : public ::testing::Test {
 protected:
  // The scope must enter the world before the body creates objects in it, so world_, scope_ and
  // script_ have to stay declared in this order. Controller and bindings share one object and are
  // joined by hand here.
  InputTest() : scope_(world_), script_(world_) {
    engine::Object* o = engine::Object::Create("Input");
    controller_ = o->AddComponent<RecordingController>();
    bindings_ = o->AddComponent<InputBindings>();
    bindings_->inputController = controller_;
  }
  void Frame() { world_.Step(0.02f); }
  // Swapping with an empty vector hands over the events and clears the recorder in one go, so a
  // later comparison sees nothing from before this call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(controller_->events);
    return out;
  }
  // The receiver goes on the bindings' own object. Its button is an axis name, and that axis is
  // defined here with the key Alpha1, so a test presses button 1 by holding that key.
  KeyboardInputReceiver* Keyboard() {
    auto* k = bindings_->GetObject().AddComponent<KeyboardInputReceiver>();
    k->button1Axis = "Skill1";
    engine::Input::Of(world_).DefineAxis({"Skill1", engine::Key::None, engine::Key::Alpha1});
    return k;
  }

  engine::World world_;
  engine::World::Scope scope_;
  engine::ScriptedInput script_;
  RecordingController* controller_ = nullptr;
  InputBindings* bindings_ = nullptr;
};

TEST_F(InputTest, BindingsScaleLongSticksAndTheLockZeroesOnlyStickEvents) {
  struct Case {
    glm::vec2 in;
    const char* out;
  };
  // (3,4) has length 5 and is scaled to (0.60,0.80), while (0.3,0.4) has length 0.5 and passes as
  // it is. A vector with a NaN or infinite part arrives as zero, since dividing by its length
  // would give no usable direction.
  const Case cases[] = {{{3, 4}, "move(0.60,0.80)"},
                        {{0.3f, 0.4f}, "move(0.30,0.40)"},
                        {{1, 0}, "move(1.00,0.00)"},
                        {{NAN, 1}, "move(0.00,0.00)"},
                        {{INFINITY, 0}, "move(0.00,0.00)"}};
  for (const Case& c : cases) {
    bindings_->JoystickMove(c.in);
    EXPECT_EQ(Take(), std::vector<std::string>{c.out}) << c.in.x << "," << c.in.y;
  }

  // The lock zeroes the vector but keeps the event, so start, move and end still arrive in order.
  // The swipe (2,1) is longer than 1 and comes through unscaled, unlike a stick vector.
  controller_->SetLockAxis(true);
  bindings_->JoystickMoveStart({0.5f, 0.5f});
  bindings_->JoystickMove({3, 4});
  bindings_->JoystickMoveEnd({1, 0});
  bindings_->Swipe({2, 1});
  bindings_->Pinch(3);
  bindings_->Tap({5, 5});
  bindings_->Button1Down();
  EXPECT_EQ(Take(), (std::vector<std::string>{"start(0.00,0.00)", "move(0.00,0.00)", "end(0.00,0.00)",
                                              "swipe(2.00,1.00)", "pinch", "tap", "1down"}));
  // Handlers the controller does not override do nothing.
  bindings_->Button4Down();
  bindings_->Twist(10);
  EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, BindingsWithoutAControllerLogOnceAndDeliverNothing) {
  logging::Capture capture;
  // The recorder itself lives on, so Take can still prove that neither call reached it. Two calls
  // share one log entry.
  bindings_->inputController = nullptr;
  bindings_->JoystickMove({1, 0});
  bindings_->Button1Down();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(capture.Count("have no input controller"), 1u);
}

TEST_F(InputTest, KeyboardStickStartsMovesAndEndsAtRest) {
  Keyboard();
  // One frame at rest first: it must produce nothing, so the first event in the list is the start.
  Frame();
  script_.HoldAxis("Horizontal", 1.0f);
  // Three held frames give one start and two moves. The release frame gives the end, and the frame
  // after it adds nothing.
  for (int i = 0; i < 3; ++i) Frame();
  script_.ReleaseAxis("Horizontal");
  Frame();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"start(1.00,0.00)", "move(1.00,0.00)", "move(1.00,0.00)",
                                              "end(0.00,0.00)"}));
  // The smallest deflection counts; only both axes at exactly zero end it.
  script_.HoldAxis("Vertical", 0.0001f);
  // This start is recorded as (0.00,0.00) because 0.0001 is lost in the rounding, yet it shows
  // that the stick has left rest.
  Frame();
  script_.HoldAxis("Vertical", 0.0f);
  // Both axes change between two frames, so the receiver meets (-1,0) without a rest in between
  // and sends a move, not an end and a new start.
  script_.HoldAxis("Horizontal", -1.0f);
  Frame();
  script_.HoldAxis("Horizontal", 0.0f);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"start(0.00,0.00)", "move(-1.00,0.00)", "end(0.00,0.00)"}));
  // A diagonal arrives at length 1.
  script_.HoldAxis("Horizontal", 1.0f);
  script_.HoldAxis("Vertical", 1.0f);
  // (1,1) has length 1.41, and 1 / 1.41 gives 0.71 on both axes.
  Frame();
  EXPECT_EQ(Take(), std::vector<std::string>{"start(0.71,0.71)"});
}

TEST_F(InputTest, KeyboardButtonsGoDownHeldAndUpAndWipingStopsThem) {
  KeyboardInputReceiver* keyboard = Keyboard();
  Frame();
  script_.Hold(engine::Key::Alpha1);
  // The first held frame is the down and the next two are pressed. The up comes in the release
  // frame, and the extra frame shows that it is not repeated.
  for (int i = 0; i < 3; ++i) Frame();
  script_.Release(engine::Key::Alpha1);
  Frame();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"1down", "1pressed", "1pressed", "1up"}));

  // Wiped while held: no up, ever; the stick goes on.
  script_.Hold(engine::Key::Alpha1);
  Frame();
  // One down has been sent by now. After the wipe the key is neither reported as pressed nor as
  // up, while the vertical axis gives a start and two moves in the three frames that follow.
  keyboard->WipeButtons();
  script_.HoldAxis("Vertical", 1.0f);
  Frame();
  script_.Release(engine::Key::Alpha1);
  Frame();
  Frame();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"1down", "start(0.00,1.00)", "move(0.00,1.00)", "move(0.00,1.00)"}));
  // Wiping leaves the held flag as it was, even though the key has since been released.
  EXPECT_TRUE(keyboard->button1Held);
}

TEST_F(InputTest, KeyboardWithoutButtonAxesSendsNoButtonsAndAMissingAxisReadsZero) {
  logging::Capture capture;
  auto* keyboard = bindings_->GetObject().AddComponent<KeyboardInputReceiver>();
  // The key is down, but with no axis name set there is nothing for the receiver to read.
  script_.Hold(engine::Key::Alpha1);
  Frame();
  Frame();
  EXPECT_TRUE(Take().empty());
  keyboard->button1Axis = "NoSuchAxis";
  Frame();
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(capture.Count("NoSuchAxis"), 1u) << "reported once";
}

TEST_F(InputTest, KeyboardFindsTheScenesBindingsWhenNoneIsSet) {
  engine::Object* other = engine::Object::Create("Keys");
  auto* keyboard = other->AddComponent<KeyboardInputReceiver>();
  // No frame has run, so the bindings on the other object must be found while the component is
  // being added.
  EXPECT_EQ(keyboard->inputBindings.Get(), bindings_);
}

class TouchTest : public InputTest {
 protected:
  TouchInputReceiver* Touch(bool drag) {
    engine::Object* o = engine::Object::Create("Touch");
    // The object is inactive while the component is added, so that dragEnabled is set before the
    // receiver is switched on.
    o->SetActive(false);
    auto* t = o->AddComponent<TouchInputReceiver>();
    t->dragEnabled = drag;
    o->SetActive(true);
    return t;
  }
  // One finger from (100, 100) to the right, step by step, then up.
  void Drag(int steps) {
    // Takes steps + 2 frames: one for the touch, one for each move of 10 to the right and one for
    // the lift. Ten steps end at x = 200.
    script_.TouchDown(0, {100, 100});
    Frame();
    for (int i = 1; i <= steps; ++i) {
      script_.TouchMove(0, {100.0f + 10.0f * static_cast<float>(i), 100});
      Frame();
    }
    script_.TouchUp(0);
    Frame();
  }
  static bool Has(const std::vector<std::string>& v, const std::string& e) {
    return std::find(v.begin(), v.end(), e) != v.end();
  }
};

TEST_F(TouchTest, DragsOrSwipesByTheSettingBecomeSwipes) {
  for (bool drag : {true, false}) {
    TouchInputReceiver* touch = Touch(drag);
    gestures::Gestures& g = gestures::Gestures::Of(world_);
    float seen = 0.0f;
    // Listens to the same gesture event the receiver is expected to forward, to have a sum to
    // compare the recorded swipes with.
    auto& moves = drag ? g.onDrag : g.onSwipe;
    const auto id = moves.Add([&](const gestures::MoveGesture& m) { seen += m.delta.x; });
    Drag(10);
    // The handler refers to the local seen, so it must go before this round ends.
    moves.Remove(id);
    const std::vector<std::string> events = Take();
    ASSERT_FALSE(events.empty()) << drag;
    EXPECT_EQ(events.front(), "swipeStart") << drag;
    EXPECT_EQ(events.back(), "swipeEnd") << drag;
    float swiped = 0.0f;
    // The bracket in the prefix leaves out swipeStart and swipeEnd. From "swipe(10.00,0.00)" the
    // text after six characters is read up to the comma, giving 10.
    for (const std::string& e : events)
      if (e.rfind("swipe(", 0) == 0) swiped += std::stof(e.substr(6));
    EXPECT_NEAR(swiped, seen, 0.01f) << "the package's movement passes unchanged";
    // The receiver has to be gone before the next round, or two of them would listen in the same
    // world with different settings.
    engine::DestroyImmediate(&touch->GetObject());
  }
}

TEST_F(TouchTest, PinchesAndTapsArriveAndNothingOnceDisabled) {
  TouchInputReceiver* touch = Touch(false);
  script_.TouchDown(0, {100, 100});
  script_.TouchDown(1, {200, 100});
  Frame();
  Frame();
  // The fingers go from 100 to 160 apart. Just the presence of the pinch events is checked, as
  // other gestures may come along with them.
  script_.TouchMove(1, {260, 100});
  Frame();
  script_.TouchUp(0);
  script_.TouchUp(1);
  Frame();
  Frame();
  std::vector<std::string> events = Take();
  EXPECT_TRUE(Has(events, "pinch"));
  EXPECT_TRUE(Has(events, "pinchEnd"));

  for (int i = 0; i < 20; ++i) Frame();  // past the double-tap time
  script_.TouchDown(0, {50, 50});
  Frame();
  script_.TouchUp(0);
  Frame();
  // The second touch is 2 units away and comes two frames, 0.04 s, after the first. The first tap
  // is reported at once, not held back until the second is ruled out.
  script_.TouchDown(0, {52, 50});
  Frame();
  script_.TouchUp(0);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"tap", "doubleTap"}));

  touch->SetEnabled(false);
  // These 0.4 s keep the next touch from being joined to the taps above, so silence afterwards is
  // due to the disabled receiver.
  for (int i = 0; i < 20; ++i) Frame();
  script_.TouchDown(0, {50, 50});
  Frame();
  script_.TouchUp(0);
  Frame();
  Drag(10);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace orvane::common
