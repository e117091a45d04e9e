/*
 * Loads the Arena scene into a world of its own and proves the chat wiring by using it instead of
 * only inspecting references. The single test goes from the transport and the chat controller to
 * the keyboard and canvas that the controller refers to, sends a letter from the keyboard, and
 * watches the send lock close and open again. It ends at the view, where one message shows how
 * typed markup is displayed.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/audio/AudioComponents.hpp"
#include "orvane/game/ui/ChatCanvasController.hpp"
#include "orvane/game/ui/ChatMediator.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/game/ui/FeedController.hpp"
#include "orvane/game/ui/KeyboardStringBuilder.hpp"
#include "orvane/network/ChatController.hpp"
#include "orvane/network/NetworkChatManager.hpp"
#include "orvane/network/PingChecker.hpp"

namespace orvane::gralmok {
namespace {

TEST(ArenaChatTest, TheArenasKeyboardSendButtonAndTransportAreWiredToTheChatController) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::RegisterComponents();
  common::EnsureAudioComponents();
  engine::ProjectSettings::Load(world);
  engine::Scenes::Of(world).Load("Arena");
  world.Step(0.02f);

  EXPECT_NE(engine::FindFirst<network::PingChecker>(), nullptr);
  auto* transport = engine::FindFirst<network::NetworkChatManager>();
  ASSERT_NE(transport, nullptr);
  EXPECT_GE(transport->chatViewId, 1);
  EXPECT_LE(transport->chatViewId, 100) << "scene views take the fixed ids 1 to 100";
  auto* chat = engine::FindFirst<network::ChatController>();
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(chat->stringBuilder.Result(), nullptr);
  ASSERT_NE(chat->chatCanvasController.Result(), nullptr);
  EXPECT_NE(chat->sound.Get(), nullptr);

  // The casts go from the component behind each reference to the concrete type, whose keys and
  // buttons the test then drives.
  auto* keyboard = dynamic_cast<KeyboardStringBuilder*>(chat->stringBuilder.Component());
  auto* panel = dynamic_cast<ChatCanvasController*>(chat->chatCanvasController.Component());
  ASSERT_NE(panel->sendButton.Get(), nullptr);
  ASSERT_NE(panel->chatWindow.Get(), nullptr);
  ASSERT_NE(panel->objectSwitch.Get(), nullptr);
  EXPECT_EQ(panel->objectSwitch->objects.size(), 2u);
  ASSERT_NE(panel->windowToggleButton.Get(), nullptr);
  panel->windowToggleButton->Press();
  EXPECT_FALSE(panel->isWindowShown) << "the toggle's click slides the window down";
  panel->windowToggleButton->Press();
  EXPECT_TRUE(panel->isWindowShown);
  EXPECT_NE(engine::FindFirst<FeedController>(), nullptr);
  keyboard->AddChar("h");
  keyboard->AddSpecialKey(SpecialKey::ok);
  EXPECT_FALSE(chat->CanSend());
  EXPECT_FALSE(panel->sendButton->interactable);
  // Thirty steps of 0.02 s pass 0.6 s of world time, within which the lock that the sent "h" put
  // on the controller and its button has to end.
  for (int i = 0; i < 30; ++i) world.Step(0.02f);
  EXPECT_TRUE(chat->CanSend());
  EXPECT_TRUE(panel->sendButton->interactable);

  auto* view = engine::FindFirst<ChatView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->chatLines.size(), 6u);
  // Strip removes formatting tags, so tags that took effect would leave "ann: hi". The tags
  // surviving it proves that they reached the line as plain characters.
  ChatMediator::Instance()->SendChatData("ann", "<b>hi</b>", Team::none);
  ASSERT_NE(view->chatLines[0].Get(), nullptr);
  EXPECT_EQ(engine::ui::RichText::Strip(view->chatLines[0]->text), "ann: <b>hi</b>")
      << "what a player typed shows as typed";
}

}  // namespace
}  // namespace orvane::gralmok
