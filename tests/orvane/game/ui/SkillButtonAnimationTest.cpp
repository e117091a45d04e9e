/*
 * Covers the skill buttons, whose elements move or hide when the tabs open and pulse when a skill
 * is equipped, and the badge that counts skills the player could learn but has not looked at. Both
 * fixtures open a world scope before fetching the main player's controller, and tests then raise
 * events on the tab group or the controller. The animations advance only as frames are stepped,
 * whereas the badge is expected to be right as soon as the event call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/fighting/SkillTree.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/SkillButtonAnimator.hpp"
#include "orvane/game/ui/SkillButtonAnimatorMediator.hpp"
#include "orvane/game/ui/SkillCounterMediator.hpp"
#include "orvane/game/ui/StatView.hpp"
#include "orvane/game/ui/TabGroup.hpp"
#include "tests/orvane/game/ui/RequiredSkillLevels.hpp"

namespace orvane::gralmok {
namespace {

// One frame is a hundredth of a second, so Frames(9) reads as 0.09 s.
constexpr float kFrame = 0.01f;

// Four slots in a row, resting at y = 50 with their bottom position at y = -50, so a y between the
// two means an element is on its way.
class SkillButtonAnimationTest : public ::testing::Test {
 protected:
  SkillButtonAnimationTest() {
    tabs_ = engine::Object::Create("Tabs")->AddComponent<TabGroup>();
    for (int i = 0; i < 4; ++i) {
      engine::Object* o = engine::Object::Create("Slot" + std::to_string(i));
      // The slot is activated only after its bottom position, tab group and slot ID are set.
      o->SetActive(false);
      rects_.push_back(o->AddComponent<engine::ui::RectTransform>());
      rects_.back()->SetAnchoredPosition({100.0f * i, 50.0f});
      images_.push_back(o->AddComponent<engine::ui::Image>());
      animators_.push_back(o->AddComponent<SkillButtonAnimator>());
      animators_.back()->bottomPosition = {100.0f * i, -50.0f};
      auto* mediator = o->AddComponent<SkillButtonAnimatorMediator>();
      mediator->tabGroup = engine::Ref<TabGroup>(tabs_);
      mediator->slotID = i;
      o->SetActive(true);
    }
    // One frame passes before a test raises its first event, so the frame counts in the tests
    // start after it.
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  float Y(int slot) const { return rects_[slot]->AnchoredPosition().y; }

  engine::World world_;
  engine::World::Scope scope_{world_};
  // Has to come after scope_, since the lookup runs while the members are being built and needs
  // the world to be current.
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  TabGroup* tabs_ = nullptr;
  std::vector<engine::ui::RectTransform*> rects_;
  std::vector<engine::ui::Image*> images_;
  std::vector<SkillButtonAnimator*> animators_;
};

TEST_F(SkillButtonAnimationTest, ADelayedMoveWaitsThenArrivesAfterTheDurationEvenWithTimeStopped) {
  animators_[1]->animationDelay = 0.1f;
  world_.GetTime().timeScale = 0.0f;  // real time still runs
  tabs_->tabsOpened.Invoke();
  // Slot 1 waits 0.1 s and then moves for 0.15 s, so it should start at 0.10 s and arrive at 0.25
  // s. The checks at 0.09, 0.15, 0.24 and 0.26 s keep off those two moments, where rounding in the
  // summed frame times could decide the result.
  Frames(9);
  EXPECT_FLOAT_EQ(Y(1), 50.0f) << "still waiting at 0.09 s";
  Frames(6);
  EXPECT_LT(Y(1), 50.0f) << "moving at 0.15 s";
  EXPECT_GT(Y(1), -50.0f);
  Frames(9);
  EXPECT_GT(Y(1), -50.0f) << "not there at 0.24 s";
  Frames(2);
  EXPECT_FLOAT_EQ(Y(1), -50.0f) << "there at 0.26 s";
  EXPECT_FALSE(animators_[1]->PositionRunning());
  EXPECT_FLOAT_EQ(Y(2), -50.0f) << "no delay: there after 0.15 s";
}

TEST_F(SkillButtonAnimationTest, OpeningTabsMidReturnReversesFromWhereTheElementIs) {
  tabs_->tabsOpened.Invoke();
  Frames(20);
  ASSERT_FLOAT_EQ(Y(2), -50.0f);
  tabs_->tabsClosed.Invoke();
  // 0.05 s into a return of 0.15 s, so the element is clearly between both ends.
  Frames(5);
  const float midway = Y(2);
  ASSERT_GT(midway, -50.0f);
  ASSERT_LT(midway, 50.0f);
  tabs_->tabsOpened.Invoke();
  EXPECT_FLOAT_EQ(Y(2), midway) << "starts from the current position";
  Frames(1);
  EXPECT_LT(Y(2), midway) << "heading down again";
  // With the frame before it this makes 0.16 s, just past the full duration; the shorter way left
  // does not shorten the move.
  Frames(15);
  EXPECT_FLOAT_EQ(Y(2), -50.0f) << "the full duration again, then the target exactly";
  // The interrupted return had 0.1 s left; 0.2 s would be enough for it to pull the element away
  // if it were still running.
  Frames(20);
  EXPECT_FLOAT_EQ(Y(2), -50.0f) << "the old return does not resume";
}

TEST_F(SkillButtonAnimationTest, SlotZeroHidesAndShowsItsImageAndNeverMoves) {
  tabs_->tabsOpened.Invoke();
  // Twice the duration of a move, so a slot that did move would have shown it.
  Frames(30);
  EXPECT_FALSE(images_[0]->Enabled());
  EXPECT_FLOAT_EQ(Y(0), 50.0f);
  tabs_->tabsClosed.Invoke();
  Frames(30);
  EXPECT_TRUE(images_[0]->Enabled());
  EXPECT_FLOAT_EQ(Y(0), 50.0f);
}

TEST_F(SkillButtonAnimationTest, EquippingPulsesOnlyItsSlotOnceWithinTheFifthOfASecond) {
  engine::Transform& slot3 = animators_[3]->GetObject().GetTransform();
  rpg_.OnActiveSkillChange.Invoke(3, "Dash");
  Frames(10);
  EXPECT_NEAR(slot3.LocalScale().x, 1.3f, 0.01f) << "the peak, at 0.1 s";
  // A second skill arrives at the peak. If it restarted the pulse, the scale would still be above
  // 1 at the check 0.11 s later; the first pulse ends at 0.2 s, and the check falls at 0.21 s.
  rpg_.OnActiveSkillChange.Invoke(3, "Howl");
  EXPECT_NEAR(animators_[2]->GetObject().GetTransform().LocalScale().x, 1.0f, 1e-6f);
  Frames(11);
  EXPECT_FLOAT_EQ(slot3.LocalScale().x, 1.0f) << "one pulse: back at 1 after 0.2 s";
  EXPECT_FALSE(animators_[3]->CallToActionRunning());
  animators_[3]->GetObject().SetActive(false);
  rpg_.OnActiveSkillChange.Invoke(3, "Dash");
  // Active again before the check, so the result shows that the event was missed and not merely
  // that an inactive object runs no pulse.
  animators_[3]->GetObject().SetActive(true);
  EXPECT_FALSE(animators_[3]->CallToActionRunning()) << "a disabled mediator does not react";
}

// RangedBite (level 2) over FrostSpit (level 3) in tree 0; Regeneration
// (level 2) alone in tree 1.
class SkillCounterTest : public ::testing::Test {
 protected:
  SkillCounterTest() {
    UseRequiredSkillLevels({{"RangedBite", 2}, {"FrostSpit", 3}, {"Regeneration", 2}});
    auto first = std::make_shared<SkillTree>();
    SkillTreeNode ranged;
    ranged.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/RangedBite"));
    SkillTreeNode frost;
    frost.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/FrostSpit"));
    ranged.children.push_back(frost);
    first->root = ranged;
    auto second = std::make_shared<SkillTree>();
    SkillTreeNode regeneration;
    regeneration.skillTemplate = engine::AssetRef<engine::Template>(std::string("Skills/Regeneration"));
    second->root = regeneration;
    SkillTreeController::Instance()->skillTrees = {engine::AssetRef<SkillTree>(first),
                                                   engine::AssetRef<SkillTree>(second)};
    // Level 1 is below every level required above, so each badge starts at 0.
    rpg_.GetPlayerProgress()->experienceStorage.SetExperienceLevel(1);
    rpg_.GetPlayerProgress()->skillsStorage = SkillsStorage();  // nothing learnt or looked at
  }
  // Empties the controller's list of the trees this fixture made. The body runs before the members
  // are destroyed, so the world and its scope are still there for the lookup.
  ~SkillCounterTest() override { SkillTreeController::Instance()->skillTrees.clear(); }

  struct Badge {
    engine::Object* container;
    StatView* view;
  };
  // The container is a separate object, not a parent of the counter: hiding it at zero leaves the
  // counter active, so it can still react and show the container again. A tree of -1 counts over
  // all trees.
  Badge MakeBadge(int tree) {
    engine::Object* container = engine::Object::Create("Badge");
    engine::Object* o = engine::Object::Create("Counter");
    o->SetActive(false);
    auto* view = o->AddComponent<StatView>();
    view->valueTextField = engine::Ref<engine::ui::Text>(o->AddComponent<engine::ui::Text>());
    auto* counter = o->AddComponent<SkillCounterMediator>();
    counter->slotID = tree;
    counter->viewContainer = engine::Ref<engine::Object>(container);
    o->SetActive(true);
    return {container, view};
  }
  // The stored level is written before the event is raised, so that listeners which read the
  // storage see the new level. Learn keeps the same order.
  void SetLevel(int level) {
    rpg_.GetPlayerProgress()->experienceStorage.SetExperienceLevel(level);
    rpg_.OnLevelChange.Invoke(level);
  }
  void Learn(const char* id) {
    rpg_.GetPlayerProgress()->skillsStorage.GetOrCreateProgress(id).Level = 1;
    rpg_.OnSkillLevelChange.Invoke(id, 1);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  PlayerRPGController& rpg_ = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
};

TEST_F(SkillCounterTest, TheBadgeCountsLearnableUnseenSkillsAndHidesAtZero) {
  Badge all = MakeBadge(-1);
  Badge firstTree = MakeBadge(0);
  Badge outside = MakeBadge(5);
  EXPECT_EQ(all.view->Value(), 0.0f);
  EXPECT_FALSE(all.container->ActiveSelf());

  // RangedBite and Regeneration both need level 2, which makes 2 over all trees and 1 in tree 0.
  // FrostSpit needs level 3 and is out of reach.
  SetLevel(2);  // both roots within reach
  EXPECT_EQ(all.view->Value(), 2.0f);
  EXPECT_TRUE(all.container->ActiveSelf());
  EXPECT_EQ(firstTree.view->Value(), 1.0f);
  EXPECT_EQ(outside.view->Value(), 0.0f) << "no such tree";
  EXPECT_FALSE(outside.container->ActiveSelf());

  ASSERT_TRUE(rpg_.SetSkillClickedAsNew("Regeneration"));
  EXPECT_EQ(all.view->Value(), 1.0f) << "looked at";

  SetLevel(3);
  EXPECT_EQ(all.view->Value(), 1.0f) << "FrostSpit waits for its parent";
  // RangedBite drops out as learnt and FrostSpit, now with level and parent both met, comes in: 1
  // - 1 + 1 = 1. The total alone would not show the swap; clicking FrostSpit below, which brings
  // it to 0, does.
  Learn("RangedBite");
  EXPECT_EQ(all.view->Value(), 1.0f) << "learnt leaves, its child comes";
  EXPECT_EQ(firstTree.view->Value(), 1.0f);
  ASSERT_TRUE(rpg_.SetSkillClickedAsNew("FrostSpit"));
  EXPECT_EQ(all.view->Value(), 0.0f) << "looked-at skills never count again";
  EXPECT_FALSE(all.container->ActiveSelf());
}

}  // namespace
}  // namespace orvane::gralmok
