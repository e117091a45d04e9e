/*
 * Checks how the toggles of a group drive their pages and a shared background. Switching a toggle
 * shows or hides its page at once, while TabGroup looks at the group in the next frame, then moves
 * the background and reports an opening or a closing. The tests therefore step the world between a
 * switch and the checks on background and counters.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "orvane/game/ui/TabGroup.hpp"
#include "orvane/game/ui/TabToggle.hpp"

namespace orvane::gralmok {
namespace {

class TabGroupTest : public ::testing::Test {
 protected:
  static UIAnimator* Panel(const char* name) {
    engine::Object* o = engine::Object::Create(name);
    o->AddComponent<engine::ui::RectTransform>();
    o->AddComponent<engine::ui::CanvasGroup>();
    auto* a = o->AddComponent<UIAnimator>();
    // At 0.05 seconds a frame, a show or hide of 0.1 seconds takes about two frames, so the
    // ten-frame waits below leave ample time.
    a->showDuration = a->hideDuration = 0.1f;
    return a;
  }
  engine::ui::Toggle* Tab(const char* name, UIAnimator* content) {
    engine::Object* o = engine::Object::Create(name);
    // The tab is wired while inactive, so that its activation already sees the group and the
    // content.
    o->SetActive(false);
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    toggle->SetGroup(group_);
    o->AddComponent<TabToggle>()->contentAnimator = content;
    o->SetActive(true);
    return toggle;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.05f);
  }

  // Declaration order is creation order: the group, its TabGroup and the background are made by
  // initialisers that need the world and its scope in place, and tabs_ also needs group_.
  engine::World world_;
  engine::World::Scope scope_{world_};
  engine::ui::ToggleGroup* group_ = engine::Object::Create("Tabs")->AddComponent<engine::ui::ToggleGroup>();
  TabGroup* tabs_ = group_->GetObject().AddComponent<TabGroup>();
  UIAnimator* background_ = Panel("Background");
  int opened_ = 0, closed_ = 0;
};

TEST_F(TabGroupTest, OpeningSwitchingAndClosingTabsMoveTheBackgroundAndFireOncePerChange) {
  // Closing leaves no toggle on, which the group has to permit.
  group_->allowSwitchOff = true;
  UIAnimator* statsPage = Panel("Stats");
  UIAnimator* mapPage = Panel("Map");
  engine::ui::Toggle* stats = Tab("StatsTab", statsPage);
  engine::ui::Toggle* map = Tab("MapTab", mapPage);
  tabs_->toggleGroup = group_;
  tabs_->backgroundAnimator = background_;
  tabs_->toggleWithoutBackground.emplace_back(map);
  tabs_->tabsOpened.Add([&] { ++opened_; });
  tabs_->tabsClosed.Add([&] { ++closed_; });
  background_->GetObject().SetActive(false);
  // Ten frames with no tab on must not count as a closing, since nothing was open before.
  Frames(10);
  EXPECT_FALSE(statsPage->IsShown()) << "a tab made active while off hides its content";
  EXPECT_TRUE(statsPage->skipOnParentShow);
  EXPECT_EQ(opened_ + closed_, 0);

  stats->SetIsOn(true);
  EXPECT_TRUE(statsPage->IsShown());
  EXPECT_FALSE(statsPage->skipOnParentShow);
  Frames(1);
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(background_->IsShown());
  EXPECT_TRUE(tabs_->backgroundShown);

  // A tab is on before and after the switch, so neither event may fire, although the background
  // leaves.
  map->SetIsOn(true);  // straight to a tab without the background
  Frames(10);
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(closed_, 0);
  EXPECT_FALSE(background_->IsShown());
  EXPECT_FALSE(statsPage->IsShown());
  EXPECT_TRUE(mapPage->IsShown());

  stats->SetIsOn(true);  // and back: the background returns without an opening
  Frames(1);
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(background_->IsShown());

  tabs_->CloseTabs();
  EXPECT_EQ(closed_, 0) << "the check runs in the next frame";
  Frames(1);
  EXPECT_EQ(closed_, 1);
  // More frames without a tab must not report the same closing again.
  Frames(10);
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(background_->IsShown());
  EXPECT_FALSE(statsPage->IsShown());
}

TEST_F(TabGroupTest, InAGroupThatKeepsATabOpenTheOpenTabCannotBeClickedAgain) {
  struct Case {
    bool allowSwitchOff;
    bool openClickable;
  } cases[] = {{false, false}, {true, true}};
  // Both passes share the group, so the toggles are unregistered at the end of each pass to keep
  // the first pair out of the second. Opening b also has to make a clickable again, whatever the
  // setting.
  for (const Case& c : cases) {
    group_->allowSwitchOff = c.allowSwitchOff;
    engine::ui::Toggle* a = Tab("A", nullptr);  // no content: clickability still follows
    engine::ui::Toggle* b = Tab("B", Panel("PageB"));
    a->SetIsOn(true);
    EXPECT_EQ(a->interactable, c.openClickable) << c.allowSwitchOff;
    EXPECT_TRUE(b->interactable) << c.allowSwitchOff;
    b->SetIsOn(true);
    EXPECT_EQ(b->interactable, c.openClickable) << c.allowSwitchOff;
    EXPECT_TRUE(a->interactable) << c.allowSwitchOff;
    group_->Unregister(*a);
    group_->Unregister(*b);
  }
}

TEST_F(TabGroupTest, AClosedTabsInactiveContentStaysInactive) {
  UIAnimator* page = Panel("Page");
  // The page is off before its tab is activated. Hiding the content of a closed tab must not
  // switch the object on, not even in the frames that follow.
  page->GetObject().SetActive(false);
  Tab("Tab", page);
  Frames(2);
  EXPECT_FALSE(page->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace orvane::gralmok
