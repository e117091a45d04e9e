/*
 * Checks a highlight that sweeps over a text, first as plain markup and then in motion. Compose is
 * compared with strings built by Grey and White; the fixture then steps a world and records a
 * shown text, with its time, when it differs from the one before. The sweep tests read that
 * record, so they fix the order of the texts and the rests, not the exact frame of a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/TextBlinkEffect.hpp"

namespace orvane::gralmok {
namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhiteColor{1.0f, 1.0f, 1.0f, 1.0f};

// Grey is 0.5 a channel: 0.5 * 255 = 127.5 is cut to 127, hence 7F, where rounding up would give
// 80.
std::string Grey(const char* c) { return std::string("<color=#7F7F7F>") + c + "</color>"; }
std::string White(const char* c) { return std::string("<color=#FFFFFF>") + c + "</color>"; }

std::string Compose(std::string_view text, int position, int g) {
  std::string out;
  TextBlinkEffect::Compose(text, position, g, kGrey, kWhiteColor, out);
  return out;
}

TEST(TextBlinkEffect, TheHighlightWrapsTheWindowAroundItsCentreAndLeavesTheRestPlain) {
  // The window is lopsided: with g = 1 the character left of the centre still gets a tag, in the
  // base grey, while the one to the right stays plain. Position 3 would thus still tag the C, and
  // 4 is the first past the text.
  EXPECT_EQ(Compose("ABC", 1, 1), Grey("A") + White("B") + "C");
  EXPECT_EQ(Compose("ABC", -1, 1), "ABC");
  EXPECT_EQ(Compose("ABC", 4, 1), "ABC");
  EXPECT_EQ(Compose("", 0, 5), "");
  // g = 5 at the first character: five wrapped, fading 1, 0.8 ... 0.2.
  const std::string five = Compose("ABCDEFGH", 0, 5);
  EXPECT_EQ(five.rfind(White("A"), 0), 0u);
  EXPECT_EQ(five.substr(five.size() - 3), "FGH");
  std::size_t tags = 0;
  for (std::size_t at = five.find("<color="); at != std::string::npos; at = five.find("<color=", at + 1))
    ++tags;
  EXPECT_EQ(tags, 5u);
}

// Runs frames of 0.05 s and keeps each new text the element shows, with
// the time it appeared.
class BlinkRun : public ::testing::Test {
 protected:
  BlinkRun() {
    engine::Object* o = engine::Object::Create("Title");
    // Switched off before the effect is added, so that a test can still set pingPong before the
    // sweep begins.
    o->SetActive(false);
    text_ = o->AddComponent<engine::ui::Text>();
    blink_ = o->AddComponent<TextBlinkEffect>();
    blink_->blinkingText = "ABC";
    blink_->gradientLength = 1;
    blink_->blinkTime = 0.1f;
    blink_->sleepTime = 1.0f;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      world_.Step(0.05f);
      // The first frame is kept even with an empty text, hence the "" that opens the expected
      // lists. A rest adds no entry and shows up as a gap between two times in at_.
      if (shown_.empty() || text_->text != shown_.back()) {
        shown_.push_back(text_->text);
        at_.push_back(world_.GetTime().time);
      }
    }
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  engine::ui::Text* text_ = nullptr;
  TextBlinkEffect* blink_ = nullptr;
  std::vector<std::string> shown_;
  std::vector<double> at_;
};

const std::string kP0 = White("A") + "BC";
const std::string kP1 = Grey("A") + White("B") + "C";
const std::string kP2 = "A" + Grey("B") + White("C");
const std::string kP3 = "AB" + Grey("C");

TEST_F(BlinkRun, ASweepJumpsBackToTheLeftAfterItsRestAndShowsThePlainTextFirst) {
  blink_->GetObject().SetActive(true);
  Run(2.2f);
  const std::vector<std::string> expected = {"", kP0, kP1, kP2, kP3, "ABC", kP0};
  ASSERT_GE(shown_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown_[i], expected[i]) << i;
  EXPECT_GE(at_[5] - at_[4], 1.0) << "the rest at the end of the sweep";
}

TEST_F(BlinkRun, PingPongTurnsAtTheRightAfterItsRestAndAtTheLeftWithout) {
  blink_->pingPong = true;
  blink_->GetObject().SetActive(true);
  Run(3.0f);
  const std::vector<std::string> expected = {"",  kP0, kP1, kP2,   kP3, "ABC", kP3,
                                             kP2, kP1, kP0, "ABC", kP0, kP1};
  ASSERT_GE(shown_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown_[i], expected[i]) << i;
  EXPECT_GE(at_[5] - at_[4], 1.0);
  // Entry 10 is the plain text at the left end, 11 the first step to the right; a rest would put 1
  // s between them.
  EXPECT_LT(at_[11] - at_[10], 0.5) << "no rest at the left end";
}

TEST_F(BlinkRun, ASweepResumesWhereItStoppedAndAZeroGradientIsRepaired) {
  blink_->GetObject().SetActive(true);
  Run(0.25f);
  ASSERT_EQ(shown_.back(), kP1);
  blink_->GetObject().SetActive(false);
  Run(1.0f);
  EXPECT_EQ(shown_.back(), kP1);
  blink_->GetObject().SetActive(true);
  Run(0.15f);
  EXPECT_EQ(shown_.back(), kP2);

  logging::Capture capture;
  // Set in mid-sweep: the effect puts 1 back and goes on to kP3 instead of starting over.
  blink_->gradientLength = 0;
  Run(0.15f);
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "GradientLength cannot be zero!"));
  EXPECT_EQ(blink_->gradientLength, 1);
  EXPECT_EQ(shown_.back(), kP3);
}

}  // namespace
}  // namespace orvane::gralmok
