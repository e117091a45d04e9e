/*
 * Moves a chat window between its shown and its bottom position and checks where it stands frame
 * by frame. The controller keeps the shown state and starts the animator, and a movement that
 * finishes advances the object switch by one. The tests therefore read the position for the timing
 * and the switch value for the number of finished movements.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orvane/common/application/EaseCurves.hpp"
#include "orvane/game/ui/ChatCanvasController.hpp"
#include "orvane/game/ui/ChatWindowAnimator.hpp"
#include "orvane/game/ui/ObjectSwitch.hpp"

namespace orvane::gralmok {
namespace {

// Frames of 1/16 s: a 0.3 s movement lands on the sixth frame after its
// start, the first one whose progress has passed 1.
constexpr float kFrame = 0.0625f;
const glm::vec2 kDefault{0.0f, 100.0f};
const glm::vec2 kBottom{0.0f, -200.0f};

class ChatWindowTest : public ::testing::Test {
 protected:
  ChatWindowTest() {
    engine::Object* window = engine::Object::Create("ChatWindow");
    rect_ = window->AddComponent<engine::ui::RectTransform>();
    // Only the bottom position is handed to the animator. The shown one is where the rectangle
    // already stands, so it is set before the animator is added.
    rect_->SetAnchoredPosition(kDefault);
    animator_ = window->AddComponent<ChatWindowAnimator>();
    animator_->bottomPosition = kBottom;
    engine::Object* canvas = engine::Object::Create("ChatCanvas");
    // The canvas is inactive until the controller has its window and switch, so it is enabled with
    // both references in place.
    canvas->SetActive(false);
    switch_ = canvas->AddComponent<ObjectSwitch>();
    for (const char* name : {"arrowDown", "arrowUp"})
      switch_->objects.emplace_back(engine::Object::Create(name));
    controller_ = canvas->AddComponent<ChatCanvasController>();
    controller_->chatWindow = animator_;
    controller_->objectSwitch = switch_;
    canvas->SetActive(true);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  glm::vec2 At() const { return rect_->AnchoredPosition(); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  engine::ui::RectTransform* rect_ = nullptr;
  ChatWindowAnimator* animator_ = nullptr;
  ObjectSwitch* switch_ = nullptr;
  ChatCanvasController* controller_ = nullptr;
};

TEST_F(ChatWindowTest, ASecondSwitchStartsWhereTheFirstWasAndOnlyAFinishedMoveAdvancesTheSwitch) {
  controller_->SwitchChatWindowState();
  EXPECT_FALSE(controller_->isWindowShown);
  Frames(2);
  const glm::vec2 reached = At();
  // The first frame of a movement still shows its starting point, so two frames give a progress of
  // 0.0625 / 0.3, not twice that.
  EXPECT_NEAR(reached.y,
              kDefault.y + (kBottom.y - kDefault.y) * common::EaseCurves::EaseOutSine(0.0625f / 0.3f), 1e-3f);
  controller_->SwitchChatWindowState();
  EXPECT_TRUE(controller_->isWindowShown);
  Frames(1);
  EXPECT_EQ(At(), reached) << "the new movement starts from the point reached";
  // This is the fifth frame of the second movement, at 0.25 s of 0.3 s. The sixth is at 0.3125 s
  // and arrives.
  Frames(4);
  EXPECT_NE(At(), kDefault);
  EXPECT_EQ(switch_->Value(), 0);
  Frames(1);
  EXPECT_EQ(At(), kDefault);
  EXPECT_EQ(switch_->Value(), 1) << "once: the interrupted movement never finished";
  Frames(10);
  EXPECT_EQ(switch_->Value(), 1);
}

TEST_F(ChatWindowTest, ShowAndHideMoveOnlyWhenTheyChangeTheStateAndRunOnRealTime) {
  controller_->ShowChatWindow();
  // Neither call starts a movement: the window is already shown, and a hide with false leaves it
  // so.
  controller_->HideChatWindow(false);
  Frames(6);
  EXPECT_EQ(At(), kDefault);
  EXPECT_TRUE(controller_->isWindowShown);
  EXPECT_EQ(switch_->Value(), 0);

  world_.GetTime().timeScale = 0.0f;
  controller_->HideChatWindow(true);
  // The repeated hide finds the window already hidden, so the switch advances once, not twice.
  controller_->HideChatWindow(true);
  Frames(5);
  EXPECT_NE(At(), kBottom);
  Frames(1);
  EXPECT_EQ(At(), kBottom) << "0.3 s of real time with the game stopped";
  EXPECT_EQ(switch_->Value(), 1);

  animator_->animationDelay = 0.25f;
  controller_->ShowChatWindow();
  // The delay of 0.25 s is four frames, so the arrival falls on the tenth frame instead of the
  // sixth.
  Frames(5);
  EXPECT_EQ(At(), kBottom) << "waits out the delay where it is";
  Frames(4);
  EXPECT_NE(At(), kDefault);
  Frames(1);
  EXPECT_EQ(At(), kDefault);
  EXPECT_EQ(switch_->Value(), 0) << "after the last object, the first";

  // Switched off, the panel no longer follows the window.
  controller_->SetEnabled(false);
  controller_->SwitchChatWindowState();
  // Twelve frames cover the delay and the movement, which end on the tenth. The window does
  // arrive, so the unchanged switch value is not a matter of timing.
  Frames(12);
  EXPECT_EQ(At(), kBottom);
  EXPECT_EQ(switch_->Value(), 0);
}

}  // namespace
}  // namespace orvane::gralmok
