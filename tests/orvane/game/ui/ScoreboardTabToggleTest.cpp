// The scoreboard's tab keeps the page of the room's mode.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/ui/ScoreboardTabToggle.hpp"

namespace orvane::gralmok {
namespace {

TEST(ScoreboardTabToggle, KeepsThePageOfTheRoomsModeAndShowsItWhileOn) {
  for (GameMode mode : {GameMode::pvp, GameMode::coop, GameMode::none}) {
    // A fresh world for each mode, because the tab destroys a page and a shared world would carry
    // that over.
    engine::World world;
    engine::World::Scope scope(world);
    GameModeManager::Instance()->gameMode = mode;
    UIAnimator* coop = engine::Object::Create("CoopPage")->AddComponent<UIAnimator>();
    UIAnimator* pvp = engine::Object::Create("PvpPage")->AddComponent<UIAnimator>();
    engine::Object* tab = engine::Object::Create("Tab");
    // The mode, both pages and the toggle have to be in place before activation, when the tab
    // picks its page.
    tab->SetActive(false);
    auto* toggle = tab->AddComponent<engine::ui::Toggle>();
    auto* scoreboard = tab->AddComponent<ScoreboardTabToggle>();
    scoreboard->coopUIAnimator = engine::Ref<UIAnimator>(coop);
    scoreboard->pvpUIAnimator = engine::Ref<UIAnimator>(pvp);
    tab->SetActive(true);
    // The page's hide runs its tween before the page goes.
    for (int i = 0; i < 20; ++i) world.Step(0.02f);

    UIAnimator* kept = mode == GameMode::pvp ? pvp : mode == GameMode::coop ? coop : nullptr;
    EXPECT_EQ(scoreboard->pageAnimator.Get(), kept) << static_cast<int>(mode);
    // A destroyed page reads as null.
    EXPECT_EQ(scoreboard->coopUIAnimator.Get() != nullptr, mode != GameMode::pvp) << static_cast<int>(mode);
    // In mode none both of these checks expect a live page: nothing is kept as pageAnimator, but
    // nothing is destroyed either.
    EXPECT_EQ(scoreboard->pvpUIAnimator.Get() != nullptr, mode != GameMode::coop) << static_cast<int>(mode);
    // Without a kept page there is nothing for the toggle to show.
    if (!kept) continue;
    EXPECT_FALSE(kept->IsShown()) << "the tab starts off";
    toggle->SetIsOn(true);
    EXPECT_TRUE(kept->IsShown());
    toggle->SetIsOn(false);
    // Showing is visible at once, but hiding counts only when its tween is over; 20 steps of 0.02
    // s give it 0.4 s.
    for (int i = 0; i < 20; ++i) world.Step(0.02f);
    EXPECT_FALSE(kept->IsShown());
  }
}

}  // namespace
}  // namespace orvane::gralmok
