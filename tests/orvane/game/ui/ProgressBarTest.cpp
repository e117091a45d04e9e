/*
 * Exercises two bars that show a value as a share of a maximum: ProgressBar writes the share into
 * an image's fill amount, WidthProgressBar into the right anchor of a rect. Tests set the maximum
 * and the value, then read back the image, text or rect the bar was given. Setter results show at
 * once, while the trailing image and a value written straight into the field need a world step.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/DoubleStatView.hpp"
#include "orvane/game/ui/ProgressBar.hpp"
#include "orvane/game/ui/WidthProgressBar.hpp"

namespace orvane::gralmok {
namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  ProgressBarTest() {
    engine::Object* o = engine::Object::Create("Health");
    fill_ = o->AddComponent<engine::ui::Image>();
    bar_ = o->AddComponent<ProgressBar>();
    bar_->image = fill_;
  }
  engine::World world_;
  // Must stay below world_: members are built in declaration order, so the scope gets a finished
  // world and ends before that world is destroyed. Both exist before the constructor body creates
  // its first object.
  engine::World::Scope scope_{world_};
  engine::ui::Image* fill_ = nullptr;
  ProgressBar* bar_ = nullptr;
};

TEST_F(ProgressBarTest, TheValueIsKeptWithinTheMaximumAndFillsItsShare) {
  struct Case {
    float max, value, stored, fill;
  } cases[] = {{100, 50, 50, 0.5f},
               {100, 150, 100, 1},
               {100, -5, 0, 0},
               {100, 0, 0, 0},
               // No maximum (an empty level table): an empty bar, not 0 / 0.
               {0, 10, 0, 0},
               {-3, 10, 0, 0}};
  for (const Case& c : cases) {
    bar_->SetMax(c.max);
    bar_->SetValue(c.value);
    EXPECT_FLOAT_EQ(bar_->Value(), c.stored) << c.max << " " << c.value;
    EXPECT_FLOAT_EQ(fill_->FillAmount(), c.fill) << c.max << " " << c.value;
    // In the rows with maximum 100 this clamps to 100, so the rows that expect 0 have to come down
    // from a full bar.
    bar_->SetValue(1e6f);  // away from the next case's value
  }
  // A clamped value stays clamped when the maximum grows.
  bar_->SetMax(50);
  // 80 is cut to 50 on entry and the excess is forgotten, so raising the maximum to 100 gives 50 /
  // 100 = 0.5, not 0.8.
  bar_->SetValue(80);
  bar_->SetMax(100);
  EXPECT_FLOAT_EQ(bar_->Value(), 50);
  EXPECT_FLOAT_EQ(fill_->FillAmount(), 0.5f);
}

TEST_F(ProgressBarTest, TheStatViewIsWrittenOnlyWhenItsNumbersChange) {
  engine::Object* o = engine::Object::Create("Numbers");
  auto* text = o->AddComponent<engine::ui::Text>();
  auto* numbers = o->AddComponent<DoubleStatView>();
  numbers->valueTextField = text;
  numbers->separator = " / ";
  bar_->doubleStat = numbers;
  EXPECT_EQ(bar_->doubleStatView(), numbers);
  bar_->SetMax(100);
  bar_->SetValue(50);
  const std::string shown = text->text;
  EXPECT_NE(shown.find("50"), std::string::npos);
  // A marker that any rewrite of the text would replace; it has to survive both the repeated
  // SetValue and the following frame.
  text->text = "untouched";
  bar_->SetValue(50);
  world_.Step(0.02f);
  EXPECT_EQ(text->text, "untouched") << "same numbers: the view is not rebuilt, also in the frame's redraw";
  // A value written into the field shows from the next frame on, clamped.
  bar_->value = 120;
  world_.Step(0.02f);
  EXPECT_FLOAT_EQ(bar_->Value(), 100);
  EXPECT_FLOAT_EQ(numbers->Value1(), 100);
}

TEST_F(ProgressBarTest, TheTrailingBarClosesItsShareOfTheGapEachFrame) {
  auto* trail = engine::Object::Create("Trail")->AddComponent<engine::ui::Image>();
  bar_->lerpedImage = trail;
  bar_->SetMax(100);
  bar_->SetValue(50);
  // Opens a gap of 0.5 above the main fill of 50 / 100.
  trail->SetFillAmount(1.0f);
  world_.Step(1.0f / 60.0f);
  // The share closed is ten times the frame time: 1/60 s closes a sixth of the gap, 1 - 0.5 / 6 =
  // 0.9167. At 0.1 s the share reaches 1, so the trail lands on 0.5.
  EXPECT_NEAR(trail->FillAmount(), 1.0f - 0.5f / 6.0f, 1e-4f);
  trail->SetFillAmount(1.0f);
  world_.Step(0.1f);
  EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f) << "a long frame catches up at once";
}

TEST(WidthProgressBar, StretchesItsRightAnchorAndShowsWholeNumbersHalvesToEven) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* o = engine::Object::Create("SkillLevel");
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 0.75f});
  auto* numbers = o->AddComponent<DoubleStatView>();
  auto* bar = o->AddComponent<WidthProgressBar>();
  bar->progress = rect;
  bar->doubleStatView = numbers;
  bar->SetMax(7.5f);
  bar->SetValue(2.5f);
  // Only the shown numbers are rounded, 2.5 to 2 and 7.5 to 8; the anchor uses the exact values,
  // 2.5 / 7.5 = 1/3 and not 2 / 8.
  EXPECT_FLOAT_EQ(numbers->Value1(), 2);
  EXPECT_FLOAT_EQ(numbers->Value2(), 8);
  EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.75f);
  bar->SetValue(9);
  EXPECT_FLOAT_EQ(bar->Value(), 7.5f);
  EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.0f);
  // No SetValue follows: a change of the maximum alone has to move the anchor.
  bar->SetMax(0);
  EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.0f) << "no maximum: an empty bar";
}

}  // namespace
}  // namespace orvane::gralmok
