// The rating prompt's decision at each place and what it records.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/RaterAnalyticsMediator.hpp"
#include "orvane/game/analytics/RaterController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/progression/ISaveTriggerSources.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"
#include "tests/orvane/game/ui/PopupStage.hpp"

namespace orvane::gralmok {
namespace {

// Builds a condition with a single quality range that holds a single pair of display count and
// seconds. The default range of 0 to 9 keeps the quality level out of the decision, so a test
// passes a range only when it wants the level to miss.
RaterConditionConfig Times(int displayCount, int time, int minQuality = 0, int maxQuality = 9) {
  RaterConditionConfig config;
  config.DisplayTimesByQuality = {{minQuality, maxQuality, {{displayCount, time}}}};
  return config;
}

// Starts each test from an empty rater record, game history and statistics, with small limits that
// a test can reach in a few steps. The controller is given the address of config_, so a change a
// test makes to config_ later takes effect at the next question.
class RaterTest : public AnalyticsFixture {
 protected:
  RaterTest() {
    Save().RaterStats() = {};
    Save().LatestGamesHistory().LatestGames.clear();
    Statistics().OuterStatisticsHolders.clear();
    config_.MaxDisplayCount = 2;
    config_.MaxYesClickCount = 2;
    config_.Menu1stTime = Times(0, 600);
    // Assigning through the base reference replaces just the inherited part. The fields that the
    // later-prompt conditions add, such as those for the last game's quality, keep their defaults.
    static_cast<RaterConditionConfig&>(config_.MenuNextTime) = Times(1, 3600);
    static_cast<RaterConditionConfig&>(config_.Customisation) = Times(1, 3600);
    static_cast<RaterConditionConfig&>(config_.Gameplay) = Times(0, 100);
    rater_ = RaterController::Instance();
    rater_->SetConfig(&config_);
  }
  // Adds a game that started 1,000,000 ms, or 1000 s, before now, so one of the default length
  // ended 800 s ago. The result refers to the stored record: tests go on editing it after the
  // call, and the next decision sees the edit.
  GameHistoryEntry& Game(GameMode mode, float duration = 200.0f) {
    GameHistoryEntry entry;
    entry.Mode = mode;
    entry.Duration = duration;
    entry.TimeStarted = common::SerializedDateTime(
        cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970() - 1'000'000, 0.0f);
    return Save().LatestGamesHistory().AddGame(entry, 0);
  }
  void Played(int seconds) { Statistics().SetStat("gameplayTime", seconds); }

  RaterConfig config_;
  RaterController* rater_ = nullptr;
};

TEST_F(RaterTest, TheFirstMenuPromptNeedsOnlyItsTime) {
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "no game yet";
  Game(GameMode::none);
  Played(600);
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "equal does not reach";
  Played(601);
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Menu)) << "the game's mode does not matter";
  config_.RaterEnabled = false;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu));
  config_.RaterEnabled = true;
  // The play time of 601 s would still be enough here. Only the range of 5 to 9, which does not
  // hold the current level, turns the answer.
  config_.Menu1stTime = Times(0, 600, 5, 9);
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "no range holds the quality level";
}

TEST_F(RaterTest, LaterPromptsNeedTheirTimeAndAGoodLastGame) {
  Save().RaterStats().DisplayCount = 1;
  // The wait counts from the play time at the last display: 1000 + 3600 = 4600, so 4601 passes and
  // 4600 does not.
  Save().RaterStats().LastDisplayGameplayTime = 1000;
  Played(4601);
  GameHistoryEntry& pvp = Game(GameMode::pvp);
  pvp.PlayerKills = 2;  // (2 + 1) / (1 + 1) = 1.5: equal to the ratio passes
  pvp.DeathsByNpc = 1;
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Menu));
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Customisation));
  // A second death gives (2 + 1) / (2 + 1) = 1.0, which is under 1.5. The level-up below then
  // halves the ratio asked for.
  pvp.DeathsByNpc = 2;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu));
  pvp.HasLevelledUp = true;  // 1.0 against 0.75
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Menu));
  Played(4600);
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "not more than the configured seconds";

  // Each limit is tested at equality: two displays against a maximum of two, then two acceptances
  // with the displays back at one. The huge play time makes sure that the wait is not what
  // refuses.
  Save().RaterStats().DisplayCount = 2;
  Played(99999);
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "the display limit";
  Save().RaterStats().DisplayCount = 1;
  Save().RaterStats().ClickedCount = 2;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu)) << "the acceptance limit";
}

TEST_F(RaterTest, HuntingGamesAndTheGameplayLimits) {
  Played(500);
  // The two older games are alike except for their start times. Whichever is left out as the
  // oldest, 100 experience in 100 s remains, and the average is 100 / 220, about 0.45 per second,
  // against the hunt's 0.
  GameHistoryEntry older = GameHistoryEntry();
  older.XpReceived = 100;
  older.Duration = 100.0f;
  older.TimeStarted = common::SerializedDateTime(1, 0.0f);
  Save().LatestGamesHistory().AddGame(older, 0);
  Save().LatestGamesHistory().AddGame(older, 0).TimeStarted = common::SerializedDateTime(2, 0.0f);
  GameHistoryEntry& hunt = Game(GameMode::coop, 120.0f);
  // Average of every record but the oldest: (100 + 0) / (100 + 120) per second.
  hunt.XpReceived = 0;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Gameplay));
  hunt.HasLevelledUp = true;
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Gameplay)) << "a level-up passes; 120 s is enough";
  // One second short of the shortest length that counts, and the level-up does not make up for it.
  hunt.Duration = 119.0f;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Gameplay));
  hunt.Duration = 120.0f;
  hunt.AloneTimeAtTheEnd = 1000.0f;
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Gameplay)) << "hunting alone-time limit 0 is off";

  GameHistoryEntry& pvp = Game(GameMode::pvp, 300.0f);
  // Five kills without a death give (5 + 1) / (0 + 1) = 6, far over the ratio, so the time spent
  // alone at the end decides both checks below.
  pvp.PlayerKills = 5;
  pvp.AloneTimeAtTheEnd = 120.0f;
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Gameplay)) << "exactly the limit passes";
  pvp.AloneTimeAtTheEnd = 121.0f;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Gameplay));
}

TEST_F(RaterTest, ABadEndingBlocksMenuAndCustomisationUntilItExpires) {
  Save().RaterStats().DisplayCount = 1;
  Played(99999);
  // With a length of 0 the game ends at the moment it starts, exactly 1000 s ago. An expiry of 999
  // s is therefore already over, while 1010 s leaves ten seconds in which the test can run.
  GameHistoryEntry& pvp = Game(GameMode::pvp, 0.0f);
  pvp.PlayerKills = 5;
  pvp.CrappyEnding = true;
  config_.TimeCrappyLastActionsExpire = 999;  // the game finished 1000 s ago
  EXPECT_TRUE(rater_->ShouldShowRater(RaterLocation::Menu));
  config_.TimeCrappyLastActionsExpire = 1010;
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu));
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Customisation));
  // This is 3,000,000,000 ms. In 32 signed bits it would turn into -1,294,967,296, and the block
  // would seem to have expired long ago.
  config_.TimeCrappyLastActionsExpire = 3'000'000;  // beyond 2^31 ms: still a block, no wrap
  EXPECT_FALSE(rater_->ShouldShowRater(RaterLocation::Menu));
}

TEST_F(RaterTest, DisplaysAndAcceptancesAreRecordedAndReportedOnce) {
  engine::Object* services = engine::Object::Create("Services");
  services->AddComponent<cloud::AnalyticsController>();
  services->AddComponent<GralAnalyticsController>();
  auto* mediator = services->AddComponent<RaterAnalyticsMediator>();
  world_.Step(0.0f);
  // Going off and on again must leave one subscription for each signal. A leftover one would show
  // as a doubled name in the event list below.
  mediator->OnDisable();
  mediator->OnEnable();
  Played(321);
  ISaveTriggerSources sources;  // the save controller's, which asks for a save on both
  ISaveTriggerSources::Install(&sources);
  // One signal adds 1 and the other adds 10, so a sum of 11 proves that each was raised exactly
  // once.
  int raised = 0;
  sources.RaterDisplayed.Add([&] { ++raised; });
  sources.RaterYesClicked.Add([&] { raised += 10; });
  rater_->RaterDisplayed();
  EXPECT_EQ(Save().RaterStats().DisplayCount, 1);
  EXPECT_EQ(Save().RaterStats().LastDisplayGameplayTime, 321);
  rater_->RaterYesClicked();
  EXPECT_EQ(Save().RaterStats().ClickedCount, 1);
  EXPECT_EQ(raised, 11);
  // The sources live on this test's stack, so they are taken out before the function ends and the
  // pointer goes stale.
  ISaveTriggerSources::Install(nullptr);
  const std::vector<std::string>& opened = engine::Application::Current().OpenedUrls();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "market://details?id=" + engine::Application::Current().identifier);
  std::vector<std::string> names;
  for (const nlohmann::json& e : Lines(analytics::Stream::Events)) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"RaterDisplayed", "RaterClicked"}));
  EXPECT_EQ(Lines(analytics::Stream::Events)[0]["parameters"]["DisplayCount"], "Displayed1");
}

TEST_F(RaterTest, ThePromptShowsWhereAllowedAndYesOpensTheReviewPage) {
  popuptest::PopupStage stage;
  QueryPopup* popup = stage.AddQuery(stage.Map().RateUs());
  auto* menu = engine::Object::Create("Menu")->AddComponent<RaterDisplayController>();
  menu->currentLocation = RaterLocation::Menu;
  GameHistoryEntry& game = Game(GameMode::none);
  Played(601);
  // The flow's reason and the record's reason are made to differ on purpose. The refusal shows
  // that the controller goes by the flow, since the record alone says the quit button.
  GlobalFlowController::Instance()->HandleLeaveGameplay(QuitReason::IAP);
  game.ReasonQuit = QuitReason::QuitButton;
  EXPECT_FALSE(menu->CheckIfShowPossible()) << "after a game left for a purchase, as the flow knows it";
  // Nothing else changes between the refusal and the display, so the quit reason was the only
  // obstacle.
  menu->checkReasonQuit = false;
  menu->CheckAndShowIfPossible();
  EXPECT_TRUE(popup->isShown);
  EXPECT_EQ(Save().RaterStats().DisplayCount, 1);
  // The press is judged by the growth of this list, so addresses opened earlier do not matter.
  const std::size_t opened = engine::Application::Current().OpenedUrls().size();
  popuptest::PopupStage::Press(popup->okButton);
  EXPECT_EQ(Save().RaterStats().ClickedCount, 1);
  EXPECT_EQ(engine::Application::Current().OpenedUrls().size(), opened + 1);
}

}  // namespace
}  // namespace orvane::gralmok
