/*
 * Exercises the component that turns one attempt into an in-house popup, a network interstitial or
 * nothing. Rotation supplies in-house adverts and makes their controller ready, Run moves time so
 * that an interstitial can load, and Attempt calls the player and reports what appeared. The
 * conditions under test come from several shared places: the save, the advert configuration, the
 * purchase mediator, the cloud resume controller and the player's own fields. Tests that expect
 * nothing mostly make an advert available first, so that the refusal can be put down to the
 * condition in question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "ads/AdsRecord.hpp"
#include "ads/VireoAds.hpp"
#include "engine/data/Template.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/game/adverts/AdsWrapper.hpp"
#include "orvane/game/adverts/GralAdsPlayer.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/ResumeCloudConnectionController.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/ui/InHouseAdPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "tests/orvane/game/adverts/InHouseAdsTestSupport.hpp"

namespace orvane::gralmok {
namespace {

using test::AdSpec;

// The shipped popups, Vireo as the one network (loads in half a second and
// an interstitial stays open half a second), a player who has launched
// games and bought nothing.
class GralAdsPlayerTest : public test::InHouseAdsFixture {
 protected:
  void SetUp() override {
    ads::AdNetworkSettings quick;
    quick.loadSeconds = 0.5f;
    quick.showSeconds = 0.5f;
    ads::VireoAds::Get().Network().Settings() = quick;
    ads::AdmobManager::Get().Network().Settings() = quick;
    // The wrapper is made and initialised by the first player.
    AdsConfig& config = *common::CommonDataHolder::Instance()->GetConfig<AdsConfig>();
    // The shared configuration is overwritten in place, so nothing set before carries over.
    // Network choices belong here, ahead of the first player; the values that tests change later,
    // such as Threshold or ShowOnFirstStart, are read afresh at each question.
    config = AdsConfig{};
    config.VireoAdsEnabled = true;
    config.VireoAdsAndroidID = "vireo-test";
    config.Threshold = 1;
    ASSERT_TRUE(engine::InstantiateTemplate("UI/PopupCreator"));
    // Any count above zero makes this a player who has already had a first game; tests set it back
    // to 0 to take interstitials away.
    LevelsLaunched(3);
  }
  void LevelsLaunched(int count) { Save().GameStatistics().SetStat("levelsLaunched", count); }
  // A player component set up as the scene would, then switched on.
  GralAdsPlayer* MakePlayer(bool waitForConfig = false, bool tryOnStart = false) {
    engine::Object* object = engine::Object::Create("AdsPlayer");
    // The object is inactive while the fields are written. On an active object the component could
    // start with its default settings, before the two assignments.
    object->SetActive(false);
    auto* player = object->AddComponent<GralAdsPlayer>();
    player->waitForInHouseAdsConfigToShowAd = waitForConfig;
    player->tryOnStart = tryOnStart;
    object->SetActive(true);
    return player;
  }
  InHouseAdPopup* Popup() {
    // Null when there is no such popup or it has another type, so callers either test it first or
    // rely on an attempt that has just shown it.
    return dynamic_cast<InHouseAdPopup*>(PopupCreator::Instance()->GetPopupWithType("inHouseAd"));
  }
  bool PopupShown() { return Popup() && Popup()->isShown; }
  int Interstitials() { return ads::AdsRecord::Get().ShownCount(ads::VireoAds::Get().Network().Name()); }
  // What one attempt showed: "in-house", "regular" or "nothing".
  std::string Attempt(GralAdsPlayer* player) {
    // Works by comparing counts before and after, so earlier displays do not matter. A display
    // that was announced without a visible popup gets a text of its own, which no test accepts.
    // Interstitials are counted for Vireo alone.
    const std::size_t displays = displayed_.size();
    const int shown = Interstitials();
    player->TryToShowAd();
    if (displayed_.size() > displays) return PopupShown() ? "in-house" : "in-house without popup";
    return Interstitials() > shown ? "regular" : "nothing";
  }
};

TEST_F(GralAdsPlayerTest, NothingShowsWhileBuyingOrWhereTheRatingPromptHasTheScene) {
  Rotation({{.id = "a"}});
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);  // an interstitial is loaded
  player->isWillingToShowRater = true;
  EXPECT_EQ(Attempt(player), "nothing");
  player->isWillingToShowRater = false;

  // A purchase waiting in the cache is taken up when the save is reported as loaded, which puts
  // the mediator into its processing state. The assertion below makes sure that this state, and
  // not something else, is behind the second refusal.
  common::IAPPrefsSaveCacheManager::SavePurchaseToSaveCache("gems_small", "transaction-1");
  GralIAPMediator::Instance()->OnSaveLoaded();  // the start has loaded the save
  ASSERT_TRUE(GralIAPMediator::Instance()->IsIAPProcessing());
  EXPECT_EQ(Attempt(player), "nothing");
}

TEST_F(GralAdsPlayerTest, BeforeAFirstGameOnlyAnInHouseAdvertCanShow) {
  LevelsLaunched(0);
  GralAdsPlayer* player = MakePlayer();
  // Gives the interstitial time to load, so that the launch count of 0 is what stands in its way.
  Run(2.0);
  EXPECT_FALSE(player->CanShowRegularAd());
  AdsWrapper::Instance()->GetAdsConfig().ShowOnFirstStart = true;
  EXPECT_TRUE(player->CanShowRegularAd()) << "unless the configuration allows it";
  // Switched off again, since otherwise the next attempt could show the loaded interstitial
  // instead of nothing.
  AdsWrapper::Instance()->GetAdsConfig().ShowOnFirstStart = false;

  EXPECT_EQ(Attempt(player), "nothing") << "no in-house advert is ready yet";
  Rotation({{.id = "a"}});
  EXPECT_EQ(Attempt(player), "in-house");
}

TEST_F(GralAdsPlayerTest, APayingPlayerGetsNoInterstitialButMayGetAnInHouseAdvert) {
  // One recorded purchase is enough to count as a paying player.
  Save().PurchaseData().iapCount.SetValue(1);
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);
  EXPECT_FALSE(player->CanShowRegularAd());
  Rotation({{.id = "a"}});
  // Edits the advert inside the controller's live configuration; the next attempt sees the change
  // without a new Rotation.
  controller_->GlobalConfig().inHouseAds[0].showPaidUsers = false;
  EXPECT_EQ(Attempt(player), "nothing") << "the advert is for free players only";
  controller_->GlobalConfig().inHouseAds[0].showPaidUsers = true;
  EXPECT_EQ(Attempt(player), "in-house");
}

TEST_F(GralAdsPlayerTest, TheInHouseShareFollowsTheAdvertsProbability) {
  struct Case {
    float probability;
    int attempts;
    int minInHouse, maxInHouse;
  };
  // With probability 0.25, 1000 attempts give 250 in-house displays on average with a standard
  // deviation of about 14, so the limits of 200 and 300 leave more than three deviations on either
  // side. Probability 0 is exact: not one in 50.
  for (const Case& c : {Case{0.25f, 1000, 200, 300}, Case{0.0f, 50, 0, 0}}) {
    // Neither kind holds the other back: every attempt could show either.
    Rotation({{.id = "a",
               .timeBetweenDisplays = -1,
               .probability = c.probability,
               .saveAsInterstitial = false,
               .maxDisplays = 100000}});
    GralAdsPlayer* player = MakePlayer();
    int inHouse = 0, regular = 0;
    for (int i = 0; i < c.attempts; ++i) {
      Run(2.0);  // the interstitial closed and the next one loaded
      const std::string shown = Attempt(player);
      inHouse += shown == "in-house";
      regular += shown == "regular";
      if (shown == "in-house") player->OnInHouseAdClosed();
    }
    EXPECT_GE(inHouse, c.minInHouse) << c.probability;
    EXPECT_LE(inHouse, c.maxInHouse) << c.probability;
    // Each round must show one of the two kinds. An attempt that came to nothing would make the
    // sum fall short even if the share looked right.
    EXPECT_EQ(inHouse + regular, c.attempts) << c.probability;
  }
}

TEST_F(GralAdsPlayerTest, AnAttemptWaitsForTheDocumentOnlyWhenBothSettingsAskForIt) {
  // Puts the controller into the state it has while the document is still on its way, without
  // starting a real load.
  controller_->isConfigLoading = true;
  GralAdsPlayer* waiting = MakePlayer(/*waitForConfig=*/true);
  GralAdsPlayer* eager = MakePlayer(/*waitForConfig=*/false);
  eager->inHouseAdsEnabled = true;
  LevelsLaunched(0);  // no interstitial either, so an attempt that goes on shows nothing
  EXPECT_EQ(Attempt(waiting), "nothing");
  EXPECT_TRUE(waiting->isWaitingForInHouseAdConfig);
  EXPECT_EQ(Attempt(eager), "nothing") << "goes on at once; the controller is not ready";
  EXPECT_FALSE(eager->isWaitingForInHouseAdConfig);

  const std::size_t before = displayed_.size();
  Rotation({{.id = "a"}});  // ready: the notification makes the waiting attempt
  // The message is matched as text, with this spelling; a change to the logged name has to be made
  // here as well.
  EXPECT_TRUE(log_.Contains("OnInHousAdsConfigLoadedAndParsed"));
  // One display, not two: the waiting player kept its attempt, while the eager one had already
  // spent its own and gets no second chance.
  EXPECT_EQ(displayed_.size(), before + 1);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(waiting->isWaitingForInHouseAdConfig);
}

TEST_F(GralAdsPlayerTest, ClosingOrClickingThePopupReportsToTheController) {
  engine::Application::Current().productName = "My Game";
  Rotation({{.id = "a", .url = "https://play.example/fox?id=1", .appendSource = true}, {.id = "b"}});
  GralAdsPlayer* player = MakePlayer();
  ASSERT_EQ(Attempt(player), "in-house");
  ASSERT_TRUE(Popup()->adPicture);
  EXPECT_EQ(Popup()->adPicture->texture.Get()->Width(), 2);
  Popup()->OkButtonClicked();
  EXPECT_EQ(clicked_, std::vector<std::string>{"Fox/a first"});
  // The address already contains a question mark, so the source is appended with an ampersand, and
  // the space in the product name is dropped: "My Game" becomes "MyGame".
  EXPECT_EQ(web::WebClient::Get().OpenedUrls(),
            std::vector<std::string>{"https://play.example/fox?id=1&referrer=utm_sourceMyGame"});

  Run(1.0);
  // The click must not block what follows: a second later another in-house advert has to appear,
  // and this one is ended with the close button instead.
  ASSERT_EQ(Attempt(player), "in-house");
  Popup()->OkCloseClickedAdditional();
  Run(1.0);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(controller_->activeAd) << "a close forgets the advert";
}

TEST_F(GralAdsPlayerTest, TheAttemptOnStartWaitsForTheStartDelay) {
  Rotation({{.id = "a"}});
  engine::Object* object = engine::Object::Create("AdsPlayer");
  object->SetActive(false);
  auto* player = object->AddComponent<GralAdsPlayer>();
  // MakePlayer is of no use here, as it switches the object on before a delay could be set.
  // tryOnStart keeps its default, which makes the attempt.
  player->startDelay = 2.0f;
  object->SetActive(true);
  // 1.75 s is short of the delay of 2 s and the next 0.75 s passes it. The 5 s after that show
  // that the attempt is not repeated.
  Run(1.75);
  EXPECT_TRUE(displayed_.empty());
  Run(0.75);
  EXPECT_EQ(displayed_.size(), 1u) << "one attempt, once the delay has passed";
  Run(5.0);
  EXPECT_EQ(displayed_.size(), 1u);
}

TEST_F(GralAdsPlayerTest, ACorruptPictureShowsNothingAndNoInterstitialInstead) {
  Rotation({{.id = "a"}});
  // The picture is replaced after the rotation is ready, so the damage comes to light when the
  // advert is about to be displayed.
  PutPicture("Fox", "a.png", "not a picture");
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);
  // An interstitial was available at this moment, so the empty result below means that a failed
  // in-house advert is not replaced by a regular one.
  ASSERT_TRUE(player->CanShowRegularAd());
  EXPECT_EQ(Attempt(player), "nothing");
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(log_.Count(logging::Level::Error, "does not decode"), 1u);
}

TEST_F(GralAdsPlayerTest, APopupLeftFromAnEarlierSceneStillReportsAndCloses) {
  Rotation({{.id = "a"}});
  GralAdsPlayer* player = MakePlayer();
  ASSERT_EQ(Attempt(player), "in-house");
  // The player goes away while its popup is still open; the short run lets the destruction take
  // effect before the button is pressed.
  engine::Destroy(&player->GetObject(), 0.0f);
  Run(0.25);
  Popup()->OkCloseClickedAdditional();
  Run(1.0);
  EXPECT_FALSE(PopupShown()) << "one press closes it";
  // The controller has to learn of the close without the player that opened the popup, or it would
  // go on holding the advert as active.
  EXPECT_FALSE(controller_->activeAd);
}

TEST_F(GralAdsPlayerTest, AnInHouseDisplayCanCountAsTheLastInterstitial) {
  Rotation({{.id = "a", .timeFromRegularInterstitial = 60, .saveAsInterstitial = true}});
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);
  AdsWrapper* wrapper = AdsWrapper::Instance();
  wrapper->GetAdsConfig().Threshold = 120;
  // An interstitial is loaded as well, so the draw between the kinds is fixed at 1 to make the
  // in-house advert certain.
  controller_->GlobalConfig().inHouseAds[0].displayProbalilityOverRegularAds = 1;
  ASSERT_EQ(Attempt(player), "in-house");
  EXPECT_DOUBLE_EQ(wrapper->LastShowTime(), Now());
  EXPECT_TRUE(wrapper->VideoWasShown());
  player->OnInHouseAdClosed();
  // Sixty seconds are half the threshold of 120, and they only equal the advert's own 60, which is
  // not yet enough. Both waits therefore still hold, and both count from the in-house display.
  Run(60.0);
  EXPECT_FALSE(player->CanShowRegularAd()) << "the threshold runs from the in-house display";
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, wrapper->LastShowTime()))
      << "and the in-house advert's own time from the last interstitial";
}

TEST_F(GralAdsPlayerTest, AfterAnErrorQuitARecentBadGameKeepsInterstitialsAway) {
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);
  ASSERT_TRUE(player->CanShowRegularAd());
  // One history with the expected answer. The age is that of the newest game; any older ones lie
  // further back.
  struct Case {
    QuitReason lastQuit;
    std::vector<QuitReason> games;  // oldest first
    double finishedSecondsAgo;
    bool allowed;
  };
  using Q = QuitReason;
  // Interstitials stay away when three things meet: the last quit was an error, the newest game
  // ended badly, and it ended within about an hour, as the pair of 3590 and 3610 s shows. A game
  // left for IAP counts as a bad end here. With one of the three missing, or no games at all,
  // interstitials are allowed.
  const Case cases[] = {
      {Q::NetworkError, {Q::NetworkError}, 10, false},
      {Q::CloudError, {Q::IAP}, 10, false},
      {Q::NetworkError, {Q::QuitButton, Q::CloudError}, 3590, false},
      {Q::NetworkError, {Q::CloudError}, 3610, true},  // the window has passed
      {Q::QuitButton, {Q::NetworkError}, 10, true},    // the last quit was no error
      {Q::NetworkError, {Q::QuitButton}, 10, true},    // the latest game ended well
      {Q::NetworkError, {Q::CloudError, Q::QuitButton}, 10, true},
      {Q::CloudError, {}, 10, true},
  };
  for (const Case& c : cases) {
    std::vector<GameHistoryEntry>& games = Save().LatestGamesHistory().LatestGames;
    // The list is the one in the save itself, so the previous case has to be removed first.
    games.clear();
    GlobalFlowController::Instance()->HandleLeaveGameplay(c.lastQuit);  // loads nothing before the next frame
    const std::int64_t now = cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970();
    for (std::size_t i = 0; i < c.games.size(); ++i) {
      GameHistoryEntry& game = games.emplace_back();
      // Games are 100 s apart with the last one newest: for two games and an age of 10 s, the
      // first ended 110 s ago and the second 10 s ago.
      const double ago = c.finishedSecondsAgo + 100.0 * static_cast<double>(c.games.size() - 1 - i);
      // The entry stores a start and a duration, so the start is moved back by the 30 s of play: a
      // game that ended 10 s ago started 40 s ago. The 30000 ms here and the Duration of 30 have
      // to change together.
      game.TimeStarted = common::SerializedDateTime(now - static_cast<std::int64_t>(ago * 1000) - 30000, 0);
      game.Duration = 30;
      game.ReasonQuit = c.games[i];
    }
    EXPECT_EQ(player->CanShowRegularAd(), c.allowed)
        << "last quit " << static_cast<int>(c.lastQuit) << ", " << c.games.size() << " games, "
        << c.finishedSecondsAgo << " s ago";
  }
}

// While the game comes back from a pause the cloud is checked first: an
// attempt then waits for the check, runs once after a good one, and is
// dropped after a failed one.
TEST_F(GralAdsPlayerTest, AnAttemptDuringACloudResumeWaitsForTheCheck) {
  Rotation({{.id = "a"}});
  GralAdsPlayer* player = MakePlayer();
  Run(2.0);
  ResumeCloudConnectionController* resume = ResumeCloudConnectionController::Instance();
  // Calls the controller's handlers directly, so the check stays open until the test answers it.
  resume->OnPaused();
  EXPECT_EQ(Attempt(player), "nothing");
  EXPECT_EQ(Attempt(player), "nothing") << "a second attempt waits as well";
  const std::size_t before = displayed_.size();
  resume->OnSuccessReadTime();  // the check answered
  EXPECT_EQ(displayed_.size(), before + 1) << "the waiting attempt runs once";
  // A second finish signal must find nothing waiting, otherwise one attempt would show two
  // adverts.
  resume->OnResumeFinished.Invoke();
  EXPECT_EQ(displayed_.size(), before + 1);

  // Clears the popup from the first half, so that the next refusal comes from the resume check and
  // not from an advert still on screen.
  Popup()->HidePopup();
  Run(1.0);
  resume->OnPaused();
  EXPECT_EQ(Attempt(player), "nothing");
  resume->OnResumeFailed.Invoke();
  // A good answer after the failure shows that the attempt was really discarded and not just held
  // back.
  resume->OnSuccessReadTime();
  EXPECT_EQ(displayed_.size(), before + 1) << "a failed check drops the attempt";
}

}  // namespace
}  // namespace orvane::gralmok
