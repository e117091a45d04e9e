/*
 * Puts a chat view with a few text slots into a stepped world and checks which lines it shows as
 * messages arrive and time passes. Lines go in through Say or Addtext, the clock moves only
 * through Seconds, and Shown reads the slots back without their markup. The view ages its lines on
 * a rhythm of its own, so the tests place each message relative to ticks that fall every thirty
 * seconds from the view's start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/ChatView.hpp"

namespace orvane::gralmok {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

class ChatViewTest : public ::testing::Test {
 protected:
  // The object stays inactive while the slots are made, so the view is switched on with its list
  // already complete.
  ChatView* View(int slots, int fontSize = 0) {
    engine::Object* o = engine::Object::Create("Chat");
    o->SetActive(false);
    auto* view = o->AddComponent<ChatView>();
    for (int i = 0; i < slots; ++i) {
      auto* slot = engine::Object::Create("Line", &o->GetTransform())->AddComponent<engine::ui::Text>();
      slot->fontSize = fontSize;
      view->chatLines.emplace_back(slot);
    }
    o->SetActive(true);
    return view;
  }
  static std::vector<std::string> Shown(const ChatView* view) {
    std::vector<std::string> out;
    for (const auto& slot : view->chatLines) out.push_back(engine::ui::RichText::Strip(slot->text));
    return out;
  }
  static void Say(ChatView* view, const char* line) { view->Addtext(line, kRed, "", kBlue, false); }
  void Seconds(float s) {
    // A quarter second is exact in binary, so the steps add up without drift: 20.5 s is exactly 82
    // steps.
    for (float t = 0.0f; t < s; t += 0.25f) world_.Step(0.25f);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(ChatViewTest, LinesFillUpwardsAndABurstPushesTheOldestOut) {
  ChatView* view = View(3);
  EXPECT_EQ(view->newestLine, -1);
  for (const char* line : {"A", "B", "C", "D"}) Say(view, line);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(view->newestLine, 2);
  EXPECT_TRUE(view->recentlyActive);
}

TEST_F(ChatViewTest, LinesAgeAwayOnTheThirtySecondRhythmOnceTheChatFallsQuiet) {
  ChatView* view = View(3);
  Seconds(10.0f);
  Say(view, "A");
  Say(view, "B");
  // The clock reaches 30.5 s, just past the tick at 30 s.
  Seconds(20.5f);  // the rhythm's first tick: the last line is only 20 s old
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"A", "B", ""}));
  Seconds(30.0f);  // the next tick finds the chat quiet
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"B", "", ""}));
  // One tick removes one line, the oldest. B moves down into slot 0 and newestLine goes from 1 to
  // 0.
  EXPECT_EQ(view->newestLine, 0);
  Seconds(30.0f);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(view->newestLine, -1);
  Seconds(30.0f);
  EXPECT_EQ(view->newestLine, -1) << "an empty view stays empty";
  Say(view, "C");
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"C", "", ""}));
}

TEST_F(ChatViewTest, ALineTwentyNineSecondsAfterTheLastKeepsTheViewFromAgeing) {
  ChatView* view = View(3);
  Seconds(1.0f);
  Say(view, "A");
  Seconds(28.0f);
  Say(view, "B");  // 29 s after A, just before the first tick
  // The clock now stands at 58 s, 29 s after B. Two seconds later it is 31 s after B and the flag
  // has dropped.
  Seconds(29.0f);  // past the tick at 30 s and the DisableWait of A
  EXPECT_TRUE(view->recentlyActive);
  EXPECT_EQ(Shown(view), (std::vector<std::string>{"A", "B", ""}));
  Seconds(2.0f);
  EXPECT_FALSE(view->recentlyActive);
}

TEST_F(ChatViewTest, EachPartIsTaggedWithItsSlotsSizeAndColourAndTheNameAndSuffixAreBold) {
  ChatView* sized = View(1, 18);
  sized->Addtext("ann: ", kRed, "hi", kBlue, true, " joined", engine::Color{});
  EXPECT_EQ(sized->chatLines[0]->text,
            "<b><color=#FF0000><size=18>ann: </size></color></b>"
            "<b><color=#0000FF><size=18>hi</size></color></b>"
            "<b><color=#FFFFFF><size=18> joined</size></color></b>");
  ChatView* unsized = View(1, 0);
  unsized->Addtext("ann: ", kRed, "hi", kBlue, false);
  // A font size of 0 leaves the size tag out, and the omitted suffix still adds its empty tagged
  // pair.
  EXPECT_EQ(unsized->chatLines[0]->text,
            "<b><color=#FF0000>ann: </color></b><color=#0000FF>hi</color><b><color=#FFFFFF></color></b>");
}

TEST_F(ChatViewTest, AViewWithoutSlotsDropsLines) {
  ChatView* view = View(0);
  Say(view, "A");
  // Runs past a tick as well, because ageing must also cope with an empty slot list.
  Seconds(31.0f);
  EXPECT_EQ(view->newestLine, -1);
}

}  // namespace
}  // namespace orvane::gralmok
