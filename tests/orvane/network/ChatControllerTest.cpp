#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/network/ChatController.hpp"

namespace orvane::network {

// The chat panel's button as the controller sees it, recording when it is
// locked and unlocked on the game clock.
class FakeSendButton : public engine::Component, public IChatSendButton {
 public:
  void DisableSendButton() override { locks.push_back(engine::World::Get().GetTime().time); }
  void EnableSendButton() override { unlocks.push_back(engine::World::Get().GetTime().time); }
  std::vector<double> locks, unlocks;
  ENGINE_FIELDS(FakeSendButton)
};
ENGINE_TYPE(FakeSendButton);

namespace {

class ChatControllerTest : public ::testing::Test {
 protected:
  ChatControllerTest() {
    engine::Object* o = engine::Object::Create("chat");
    button_ = o->AddComponent<FakeSendButton>();
    chat_ = o->AddComponent<ChatController>();
    chat_->chatCanvasController.Set(button_);
    world_.Step(kDt);
  }
  static constexpr float kDt = 0.01f;

  void StepSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) world_.Step(kDt);
  }
  // Sends after `pause` seconds of the button being usable; gives how long
  // the button then stays locked.
  double SendAfter(double pause) {
    StepSeconds(pause);
    const std::size_t before = button_->unlocks.size();
    chat_->SendChatMessage("");
    for (int i = 0; i < 5000 && button_->unlocks.size() == before; ++i) world_.Step(kDt);
    return button_->unlocks.back() - button_->locks.back();
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  FakeSendButton* button_ = nullptr;
  ChatController* chat_ = nullptr;
};

TEST_F(ChatControllerTest, SendingAgainAtOnceDoublesTheLevelAndEachPauseHalvesIt) {
  const struct {
    double pause;
    double lock;
  } sends[] = {
      {0.0, 0.5},                          // the first line after start
      {0.0, 2.0}, {0.5, 3.5}, {0.9, 6.5},  // levels 1, 2, 4
      {1.5, 3.5}, {1.5, 2.0},              // halved to 2, then 1
      {1.5, 0.5},                          // 1 / 2 is 0
      {0.0, 2.0},
  };
  for (const auto& s : sends) EXPECT_NEAR(SendAfter(s.pause), s.lock, 0.02) << "after a pause of " << s.pause;
}

TEST_F(ChatControllerTest, ALineSubmittedWhileLockedChangesNothing) {
  chat_->SendChatMessage("first");
  EXPECT_FALSE(chat_->CanSend());
  StepSeconds(0.2);
  chat_->SendChatMessage("while locked");
  EXPECT_EQ(button_->locks.size(), 1u);
  StepSeconds(0.4);
  EXPECT_TRUE(chat_->CanSend());
  EXPECT_EQ(button_->unlocks.size(), 1u);
  // Still level 1 next, as if the locked submit had never been.
  EXPECT_NEAR(SendAfter(0.0), 2.0, 0.02);
}

}  // namespace
}  // namespace orvane::network
