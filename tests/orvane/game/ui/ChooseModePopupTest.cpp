// The mode choice: the arena lock against the region's arena difficulties,
// and one room join per opening however the buttons are tapped.
#include <gtest/gtest.h>

#include <memory>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/config/RoomDifficultySetupHolder.hpp"
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"

namespace orvane::gralmok {
namespace {

// An enabled difficulty for the levels from minLevel up to 40, the same maximum the fixture gives
// the player.
RoomDifficulty Arena(int id, int minLevel) {
  RoomDifficulty d;
  d.id = id;
  d.isEnabled = true;
  d.minLevel = minLevel;
  d.maxLevel = 40;
  return d;
}

class ChooseModePopupTest : public ::testing::Test {
 protected:
  ChooseModePopupTest() {
    setup_ = std::make_shared<RoomDifficultySetup>();
    // The lowest minimum stands in the middle, so picking the first or the last entry would give 8
    // or 6 instead of 5.
    setup_->pvpModeRoomDifficulties = {Arena(11, 8), Arena(12, 5), Arena(13, 6)};
    GameConfigManager* configs = GameConfigManager::Instance();
    configs->Set(setup_);
    configs->Set(std::make_shared<RoomDifficultySetupsConfig>());
    configs->Set(std::make_shared<RoomDifficultySetupHolder>());
    configs->Get<PlayerGlobalConfig>().SetMaxPlayerLevel(40);

    popup_ = stage_.AddChooseMode();
  }
  // The tests set the level before they open the popup, because the checks read the lock as the
  // opening left it.
  void SetLevel(int level) {
    PlayerSaveManager::Instance()
        ->GetMainPlayerRPGController()
        .GetPlayerProgress()
        ->experienceStorage.SetExperienceLevel(level);
  }
  // Opens it as customisation does: shown by the manager, then given the actions.
  void Open() {
    // A failed assertion here leaves only Open, not the test that called it.
    ASSERT_EQ(stage_.creator->ShowGralPopup(stage_.Map().ChooseMode()), popup_);
    popup_->SetupButtonsCallbacks([this] { ++hunting_; }, [this] { ++arena_; });
  }
  bool ArenaShown() const { return popup_->arenaButton->GetObject().ActiveSelf(); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  popuptest::PopupStage stage_;
  // Shared with the config manager, so a test can still change the list after it was registered.
  std::shared_ptr<RoomDifficultySetup> setup_;
  ChooseModePopup* popup_ = nullptr;
  int hunting_ = 0;
  int arena_ = 0;
};

TEST_F(ChooseModePopupTest, ArenaIsLockedBelowTheLowestArenaMinimumLevel) {
  struct Case {
    int level;
    bool locked;
  };
  // Level 5 equals the minimum and is enough, and 4 is the first level too low. The order open,
  // locked, open on one popup also shows that each opening works the lock out afresh.
  for (const Case& c : {Case{5, false}, Case{4, true}, Case{40, false}}) {
    SetLevel(c.level);
    Open();
    EXPECT_EQ(popup_->GetArenaMinLevel(), 5) << "the lowest of 8, 5 and 6";
    EXPECT_EQ(ArenaShown(), !c.locked) << c.level;
    EXPECT_EQ(popup_->arenaLocked->ActiveSelf(), c.locked) << c.level;
    if (c.locked) {
      EXPECT_EQ(popup_->levelValue->text, "<b>Level 5</b> to play!");
    }
    // Closing and settling lets the hide end, so the next round opens a hidden popup.
    popup_->CloseButtonClicked();
    stage_.Settle();
  }
}

TEST_F(ChooseModePopupTest, WithoutArenaDifficultiesTheRequirementIsTheMaximumLevel) {
  // The popup reads the list when asked: emptying it changes the answer from 5 to 40 without
  // registering the setup again.
  setup_->pvpModeRoomDifficulties.clear();
  EXPECT_EQ(popup_->GetArenaMinLevel(), 40);
  // One level below the fallback requirement of 40, so the arena must still be locked.
  SetLevel(39);
  Open();
  EXPECT_FALSE(ArenaShown());
  EXPECT_EQ(popup_->levelValue->text, "<b>Level 40</b> to play!");
}

TEST_F(ChooseModePopupTest, ThreeOpeningsThenOneTapRunOneActionAndDisableOnce) {
  SetLevel(10);
  for (int i = 0; i < 3; ++i) {
    Open();
    EXPECT_TRUE(popup_->huntingButton->interactable && popup_->arenaButton->interactable)
        << "every opening enables both buttons";
    popup_->CloseButtonClicked();
    stage_.Settle();
  }
  Open();
  // The bound handler and one disabling listener, not one per opening.
  EXPECT_EQ(popup_->arenaButton->onClick.Count(), 2u);
  // Had the three earlier openings left their handlers behind, this one tap would count more than
  // once.
  popup_->arenaButton->Press();
  EXPECT_EQ(arena_, 1);
  EXPECT_EQ(hunting_, 0);
  EXPECT_FALSE(popup_->huntingButton->interactable);
  EXPECT_FALSE(popup_->arenaButton->interactable);
  stage_.Settle();
  EXPECT_FALSE(popup_->isShown) << "the choice closes the popup";
  EXPECT_EQ(popup_->arenaButton->onClick.Count(), 0u) << "hidden, nothing of it is left on the button";
}

TEST_F(ChooseModePopupTest, ASecondTapBeforeTheHideEndsStartsNothing) {
  SetLevel(10);
  Open();
  // Both taps come without a frame between them, so the first must block the second at once, not
  // when the hide ends.
  popup_->huntingButton->Press();
  popup_->arenaButton->Press();
  EXPECT_EQ(hunting_, 1);
  EXPECT_EQ(arena_, 0);
  // Checked again after the hide, in case the second tap was only put off until then.
  stage_.Settle();
  EXPECT_EQ(arena_, 0);
}

}  // namespace
}  // namespace orvane::gralmok
