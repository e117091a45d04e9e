/*
 * Builds a small on-screen keyboard and types on it through simulated pointer events, so a press
 * takes the same road as a finger: event system, button, key, then the shared string builder. The
 * builder holds the typed text, the shift state and the caret, and writes the line that the tests
 * read back. Keys follow the builder in turn, as their labels change when shift does. Time matters
 * for held keys and the caret, so those tests step the world frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/KeyboardKey.hpp"
#include "orvane/game/ui/KeyboardStringBuilder.hpp"
#include "tests/platform/engine/ui/UiFixture.hpp"

namespace orvane::gralmok {
namespace {

namespace ui = engine::ui;

// A keyboard on an 800 by 600 screen: a line, and keys in a row pressed
// with the pointer as a finger would.
class OnScreenKeyboardTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Object* o = Control("Keyboard", {0, 200}, {400, 50});
    line_ = o->AddComponent<ui::Text>();
    builder_ = o->AddComponent<KeyboardStringBuilder>();
    builder_->uiInput = line_;
    builder_->OnSubmit.Add([this](const std::string& s) { submitted_.push_back(s); });
  }
  // Keys sit 60 pixels apart along a row below the line.
  KeyboardKey* Key(const std::string& key, SpecialKey special = SpecialKey::none, bool hold = false) {
    // The place follows from how many keys exist: the first sits at x = -300, the third at -300 +
    // 2 * 60 = -180. Keys are 50 wide, which leaves a gap of 10, so a click on one centre cannot
    // hit its neighbour.
    const glm::vec2 at{-300.0f + 60.0f * static_cast<float>(keys_.size()), 0.0f};
    engine::Object* o = Control(key.c_str(), at, {50, 50});
    // The object stays off until its fields are set, so the key first wakes with its builder, text
    // and kind in place.
    o->SetActive(false);
    o->AddComponent<ui::Button>();
    auto* label = engine::Object::Create("Label", &o->GetTransform())->AddComponent<ui::Text>();
    // A marker text: if it is still there after waking, the key left its label alone.
    label->text = "template";
    auto* k = o->AddComponent<KeyboardKey>();
    k->stringBuilder = builder_;
    k->key = key;
    k->isSpecialKey = special != SpecialKey::none;
    k->specialKeyType = special;
    k->sendOnPressAndHold = hold;
    o->SetActive(true);
    keys_.push_back(k);
    return k;
  }
  glm::vec2 Where(const KeyboardKey* k) const {
    glm::vec2 p;
    EXPECT_TRUE(ui::EventSystem::ScreenCenterOf(k->GetObject(), p));
    return p;
  }
  void Press(const KeyboardKey* k) { ui::EventSystem::Of(world).Click(Where(k)); }
  static std::string Label(const KeyboardKey* k) { return k->GetComponentInChildren<ui::Text>()->text; }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 1.0f / 60.0f) world.Step(1.0f / 60.0f);
  }

  ui::Text* line_ = nullptr;
  KeyboardStringBuilder* builder_ = nullptr;
  std::vector<KeyboardKey*> keys_;
  std::vector<std::string> submitted_;
};

TEST_F(OnScreenKeyboardTest, ShiftRaisesOneLetterAndTheLettersFollowIt) {
  KeyboardKey* a = Key("a");
  KeyboardKey* b = Key("b");
  KeyboardKey* shift = Key("shift", SpecialKey::shift);
  KeyboardKey* ok = Key("ok", SpecialKey::ok);
  EXPECT_EQ(Label(a), "a");
  EXPECT_EQ(Label(shift), "template") << "special keys keep their own label";
  Press(shift);
  EXPECT_TRUE(builder_->ShiftOn());
  EXPECT_EQ(Label(a), "A");
  EXPECT_EQ(Label(b), "B");
  // The first letter uses up the shift, so the second comes out small: "Ab".
  Press(a);
  Press(b);
  EXPECT_FALSE(builder_->ShiftOn());
  EXPECT_EQ(Label(a), "a");
  EXPECT_EQ(builder_->TypedText(), "Ab");
  // rfind with position 0 can match only at the very start, which makes it a "starts with" test
  // and lets a caret follow.
  EXPECT_EQ(line_->text.rfind("Ab", 0), 0u) << "the line shows what was typed, with or without the caret";
  Press(ok);
  Press(ok);
  EXPECT_EQ(submitted_, (std::vector<std::string>{"Ab", ""})) << "OK with nothing typed hands out \"\"";
}

TEST_F(OnScreenKeyboardTest, TheLimitCountsCharactersAndDelClearAndOkStillWork) {
  KeyboardKey* k = Key("k");
  // One character, but two bytes in UTF-8, so it tells a limit in characters from a limit in
  // bytes.
  KeyboardKey* e = Key("\xC3\xA9");
  KeyboardKey* dotCom = Key(".com");
  KeyboardKey* del = Key("del", SpecialKey::del);
  KeyboardKey* clear = Key("clear", SpecialKey::clear);
  for (int i = 0; i < 35; ++i) Press(k);
  EXPECT_EQ(builder_->TypedText(), std::string(30, 'k'));
  // From 30 characters, del leaves 29, the accented letter fills the line to 30 again and the next
  // k is refused.
  Press(del);
  Press(e);
  Press(k);
  EXPECT_EQ(builder_->TypedText(), std::string(29, 'k') + "\xC3\xA9");
  Press(del);
  EXPECT_EQ(builder_->TypedText(), std::string(29, 'k')) << "del takes the whole character";
  // Two more dels leave 27. A key's text goes in whole or not at all: 27 + 4 = 31 is over 30,
  // while after one more del 26 + 4 = 30 fits.
  Press(del);
  Press(del);
  Press(dotCom);
  EXPECT_EQ(builder_->TypedText(), std::string(27, 'k')) << "four characters do not fit in three";
  Press(del);
  Press(dotCom);
  EXPECT_EQ(builder_->TypedText(), std::string(26, 'k') + ".com");
  Press(clear);
  EXPECT_EQ(builder_->TypedText(), "");
  for (int i = 0; i < 30; ++i) Press(e);
  Press(k);
  EXPECT_EQ(builder_->TypedText().size(), 60u) << "thirty two-byte characters fill the line";
}

TEST_F(OnScreenKeyboardTest, AHeldKeyRepeatsAfterHalfASecondUntilReleasedOrLeft) {
  KeyboardKey* k = Key("k", SpecialKey::none, true);
  auto& events = ui::EventSystem::Of(world);
  events.PointerDown(Where(k));
  EXPECT_EQ(builder_->TypedText(), "k");
  Seconds(1.0f);
  events.PointerUp(Where(k));
  const std::size_t held = builder_->TypedText().size();
  // The press itself types one letter, and the half second left after the delay adds 9 to 11 more,
  // about one per 0.05 s. The range leaves room for frame rounding.
  EXPECT_GE(held, 10u);
  EXPECT_LE(held, 12u);
  Seconds(1.0f);
  EXPECT_EQ(builder_->TypedText().size(), held);

  Press(Key("clear", SpecialKey::clear));
  events.PointerDown(Where(k));
  Seconds(0.7f);
  // No PointerUp is sent, so leaving the key must be enough to end the repeat.
  events.PointerMove({780, 580});  // the finger slides off the key
  const std::size_t slid = builder_->TypedText().size();
  EXPECT_GT(slid, 1u);
  Seconds(1.0f);
  EXPECT_EQ(builder_->TypedText().size(), slid);
}

TEST_F(OnScreenKeyboardTest, TheCaretBlinksEveryHalfSecondAndSymbolsSwitchPages) {
  // Nothing typed: the line is the caret alone, shown and hidden in turn.
  std::vector<std::string> lines;
  std::vector<double> at;
  // 100 frames of 0.025 s cover 2.5 s. A line is recorded only when it differs from the one
  // before, together with the time of the change.
  for (int i = 0; i < 100; ++i) {
    world.Step(0.025f);
    if (lines.empty() || line_->text != lines.back()) {
      lines.push_back(line_->text);
      at.push_back(world.GetTime().time);
    }
  }
  ASSERT_GE(lines.size(), 4u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], lines[i - 1] == "|" ? "" : "|") << i;
    // The first entry is simply the first line seen, not a blink, so intervals count from the
    // second change on. The tolerance of 0.03 is just over one frame.
    if (i >= 2) {
      EXPECT_NEAR(at[i] - at[i - 1], 0.5, 0.03) << i;
    }
  }

  engine::Object* letters = engine::Object::Create("Letters");
  engine::Object* symbols = engine::Object::Create("Symbols");
  symbols->SetActive(false);
  builder_->lettersTab = {letters};
  builder_->symbolsTab = {symbols};
  KeyboardKey* page = Key("symbols", SpecialKey::symbols);
  // The same key switches both ways, and the two pages swap together.
  Press(page);
  EXPECT_TRUE(symbols->ActiveSelf());
  EXPECT_FALSE(letters->ActiveSelf());
  Press(page);
  EXPECT_FALSE(symbols->ActiveSelf());
  EXPECT_TRUE(letters->ActiveSelf());
}

}  // namespace
}  // namespace orvane::gralmok
