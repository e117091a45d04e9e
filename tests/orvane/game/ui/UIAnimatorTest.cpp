/*
 * Steps UIAnimator panels through shows and hides and checks opacity, place, scale, events and the
 * active flag at known frames. Frame and tween lengths are powers of two, so a quarter-second
 * tween advances by exactly 0.25 a frame and the expected values can be written down. Nested
 * panels are joined through the animators list of their parent, which passes its show and hide on
 * to them and waits for the slowest before a hide ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orvane/common/application/EaseCurves.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {
namespace {

using common::EaseCurves;

// Frames of 1/16 s and tweens of 1/4 s: the progress lands on exact floats.
constexpr float kFrame = 0.0625f;

class UIAnimatorTest : public ::testing::Test {
 protected:
  // The position is set before UIAnimator is added, because the animator takes its rest position
  // when it is created; a later move does not change where slides start or end. Tests that need
  // other durations overwrite them before the first Show or Hide.
  UIAnimator* Panel(const char* name, engine::Object* parent = nullptr, glm::vec3 at = glm::vec3(0.0f)) {
    engine::Object* o = engine::Object::Create(name, parent ? &parent->GetTransform() : nullptr);
    o->GetTransform().SetLocalPosition(at);
    o->AddComponent<engine::ui::RectTransform>();
    o->AddComponent<engine::ui::CanvasGroup>();
    auto* a = o->AddComponent<UIAnimator>();
    a->showDuration = a->hideDuration = 0.25f;
    return a;
  }
  static float Alpha(const UIAnimator* a) { return a->GetComponent<engine::ui::CanvasGroup>()->alpha; }
  static bool Active(const UIAnimator* a) { return a->GetObject().ActiveSelf(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(UIAnimatorTest, ShowFadesInOnTheEasedCurveAndHideFadesOutThenSwitchesOff) {
  UIAnimator* a = Panel("Popup");
  a->GetObject().SetActive(false);
  int shows = 0, hides = 0, finished = 0;
  a->showStarted.Add([&] { ++shows; });
  a->hideStarted.Add([&] { ++hides; });
  a->hideFinished.Add([&] {
    ++finished;
    EXPECT_TRUE(Active(a)) << "hideFinished comes before the object goes";
  });

  a->Show();
  EXPECT_TRUE(Active(a));
  EXPECT_EQ(shows, 1);
  EXPECT_FLOAT_EQ(Alpha(a), 0.0f);
  // Each frame applies the progress of the frame before.
  const std::vector<float> timeline = {
      0.0f, 0.0f, EaseCurves::EaseInOutSine(0.25f), 0.5f, EaseCurves::EaseInOutSine(0.75f), 1.0f};
  for (float expected : timeline) {
    Frames(1);
    EXPECT_NEAR(Alpha(a), expected, 1e-6f);
  }

  a->Hide();
  EXPECT_EQ(hides, 1);
  // The hide follows the same six frames mirrored, one for the start, one of lag and four of
  // tween, so opacity reaches 0 while the object is still on.
  for (float expected : timeline) {
    Frames(1);
    EXPECT_NEAR(Alpha(a), 1.0f - expected, 1e-6f);
    EXPECT_TRUE(Active(a));
  }
  // The seventh frame raises hideFinished and then switches the object off, in that order.
  Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Active(a));
}

TEST_F(UIAnimatorTest, ASecondShowSnapsBackToTransparentAndStartsAgain) {
  UIAnimator* a = Panel("Popup");
  a->Show();
  Frames(4);
  ASSERT_NEAR(Alpha(a), 0.5f, 1e-6f);
  a->Show();
  EXPECT_FLOAT_EQ(Alpha(a), 0.0f);
  // Four frames reach 0.5 again, as after the first Show. A first tween still running would push
  // the opacity past that.
  Frames(4);
  EXPECT_NEAR(Alpha(a), 0.5f, 1e-6f);
}

TEST_F(UIAnimatorTest, AHideOfAnInactivePanelSwitchesItOffAtOnceWithoutFinishing) {
  UIAnimator* a = Panel("Popup");
  a->GetObject().SetActive(false);
  int hides = 0, finished = 0;
  a->hideStarted.Add([&] { ++hides; });
  a->hideFinished.Add([&] { ++finished; });
  // Nothing can fade on an inactive object, so hideStarted still fires but hideFinished does not;
  // code that waits for the latter gets no call in this case.
  a->Hide();
  Frames(10);
  EXPECT_FALSE(Active(a));
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(finished, 0);
}

TEST_F(UIAnimatorTest, AShowUnderAnInactiveParentLeavesThePanelShownForWhenTheParentAppears) {
  UIAnimator* parent = Panel("Canvas");
  UIAnimator* a = Panel("Popup", &parent->GetObject());
  parent->GetObject().SetActive(false);
  a->GetObject().SetActive(false);
  a->Show();
  EXPECT_TRUE(Active(a));
  // No tween can run below an inactive parent, so Show goes straight to the end values. Switching
  // the parent on then must not replay the fade from 0.
  EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
  parent->GetObject().SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
}

TEST_F(UIAnimatorTest, AHandlerOfTheHidesEndThatShowsThePanelAgainKeepsItShown) {
  UIAnimator* a = Panel("Spinner");
  int again = 0;
  a->hideFinished.Add([&] {
    // The handler runs while the object is still on, just before the hide would switch it off, so
    // the end of the hide has to notice the new Show and leave the object alone. 16 frames hold
    // the hide's seven and the six of the fade back in.
    if (again++ == 0) a->Show();
  });
  a->Hide();
  Frames(16);
  EXPECT_EQ(again, 1);
  EXPECT_TRUE(Active(a));
  EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
}

TEST_F(UIAnimatorTest, AZeroDurationShowsStartValuesOneFrameAndEndValuesTheNext) {
  UIAnimator* a = Panel("Popup");
  a->showDuration = 0.0f;
  a->Show();
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(a), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(a), 1.0f);
}

TEST_F(UIAnimatorTest, AChildSkippedOnShowKeepsItsStateButIsHiddenWithItsParent) {
  UIAnimator* parent = Panel("Tabs");
  UIAnimator* shown = Panel("Open", &parent->GetObject());
  UIAnimator* skipped = Panel("Closed", &parent->GetObject());
  parent->animators = {shown, skipped};
  skipped->GetObject().SetActive(false);
  skipped->skipOnParentShow = true;

  parent->Show();
  Frames(10);
  EXPECT_TRUE(Active(shown));
  EXPECT_FALSE(Active(skipped));

  // The skipped child is shown on its own first, so that the parent's Hide has something to switch
  // off: skipOnParentShow holds back shows, not hides.
  skipped->Show();
  Frames(10);
  parent->Hide();
  Frames(10);
  EXPECT_FALSE(Active(parent));
  EXPECT_FALSE(Active(shown));
  EXPECT_FALSE(Active(skipped));
}

TEST_F(UIAnimatorTest, TotalsCountEveryChildAndTheHideFinishesWhenTheSlowestChildIsDone) {
  UIAnimator* parent = Panel("Popup");
  UIAnimator* child = Panel("Content", &parent->GetObject());
  UIAnimator* skipped = Panel("Tab", &parent->GetObject());
  parent->animators = {child, skipped};
  skipped->skipOnParentShow = true;
  parent->showDelay = parent->hideDelay = 0.125f;
  parent->showDuration = parent->hideDuration = 0.125f;
  child->showDuration = child->hideDuration = 0.375f;
  skipped->showDuration = 0.5f;
  // Own delay plus the longest tween: 0.125 + max(0.125, 0.375, 0.5) = 0.625. For the hide the
  // skipped child keeps the 0.25 from Panel, so the sum is 0.125 + max(0.125, 0.375, 0.25) = 0.5.
  EXPECT_FLOAT_EQ(parent->TotalShowDuration(), 0.625f) << "a skipped child counts too";
  EXPECT_FLOAT_EQ(parent->TotalHideDuration(), 0.5f);

  // A negative time marks a hide that has not finished; should it stay so for 2 s, the loop ends
  // and the lower bound fails.
  double finishedAt = -1.0;
  parent->hideFinished.Add([&] { finishedAt = world_.GetTime().time; });
  const double start = world_.GetTime().time;
  parent->Hide();
  while (finishedAt < 0.0 && world_.GetTime().time - start < 2.0) Frames(1);
  // Its own tween ends after 0.25 s; it then waits 0.25 s more for the child
  // (give or take the frames the tween's ends take).
  EXPECT_GE(finishedAt - start, 0.5);
  EXPECT_LE(finishedAt - start, 0.5 + 3 * kFrame);
  EXPECT_FALSE(child->GetObject().ActiveInHierarchy());
}

TEST_F(UIAnimatorTest, SlidesStartOffsetAgainstTheDirectionAndHidesLeaveAlongIt) {
  UIAnimator* a = Panel("Popup", nullptr, {10.0f, 20.0f, 5.0f});
  a->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});  // moved after the rest was taken
  a->animatePosition = true;
  a->positionShowType = a->positionHideType = SlideType::SlideLeft;
  a->Show();
  // Left is (-1, 0) and the slide is 100 units long. A show starts against it, at 10 + 100 = 110,
  // and ends at the rest; a hide leaves along it, to 10 - 100 = -90.
  EXPECT_EQ(a->GetTransform().LocalPosition(), glm::vec3(110.0f, 20.0f, 0.0f))
      << "rest captured when created; the slide sets depth 0";
  Frames(8);
  EXPECT_EQ(a->GetTransform().LocalPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
  a->Hide();
  Frames(6);
  EXPECT_EQ(a->GetTransform().LocalPosition(), glm::vec3(-90.0f, 20.0f, 0.0f));
  // A value outside the enum gives no direction, and so no slide.
  EXPECT_EQ(SlideDirection(static_cast<SlideType>(7)), glm::vec2(0.0f));
}

TEST_F(UIAnimatorTest, AHideRunsOnFromTheCurrentOpacityAndScale) {
  UIAnimator* a = Panel("Popup");
  a->animateScale = true;
  a->hideScale = 0.5f;
  a->GetComponent<engine::ui::CanvasGroup>()->SetAlpha(0.4f);
  a->GetTransform().SetLocalScale(glm::vec3(3.0f));
  a->Hide();
  Frames(4);
  // Four frames are half the tween: 0.4 falls to 0.2, not to the 0.5 of a fade that begins at full
  // opacity.
  EXPECT_NEAR(Alpha(a), 0.2f, 1e-6f);
  EXPECT_NEAR(a->GetTransform().LocalScale().x, 1.75f, 1e-5f) << "halfway from 3 to 0.5 of the rest scale";
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(a), 0.0f);
  EXPECT_EQ(a->GetTransform().LocalScale(), glm::vec3(0.5f));
}

}  // namespace
}  // namespace orvane::gralmok
