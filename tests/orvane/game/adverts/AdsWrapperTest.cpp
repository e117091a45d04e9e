/*
 * Drives the advert wrapper over two simulated networks on a clock that moves when a test steps
 * it. A test first edits the configuration and the network scripts, then calls init, runs the
 * clock until the loads have answered, and asks what may be shown or shows it. Results are read
 * from the wrapper's fields and from the shared AdsRecord, which counts requests and displays. The
 * cases cover the waiting times before an advert, the choice between the networks, and the new
 * requests after a failed load or a close.
 */
#include <gtest/gtest.h>

#include "ads/AdmobManager.hpp"
#include "ads/AdsRecord.hpp"
#include "ads/VireoAds.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/adverts/AdsWrapper.hpp"

namespace orvane::gralmok {
namespace {

// Scripted networks on the virtual clock: loads take a second and always
// fill unless a test scripts them otherwise.
class AdsWrapperTest : public ::testing::Test {
 protected:
  // Leaves init to the tests, because most of them still switch a network off or script its loads,
  // and that has to happen before the first request goes out.
  void SetUp() override {
    for (ads::SimulatedNetwork* network :
         {&ads::VireoAds::Get().Network(), &ads::AdmobManager::Get().Network()}) {
      network->Settings() = ads::AdNetworkSettings{};
    }
    AdsConfig& config = wrapper_->GetAdsConfig();
    config.AdsEnabled = true;
    config.MinTimeFromAppLaunch = 0;
    config.Threshold = 120;
    config.VireoAdsProbalility = 1;
    config.TryToChangeNetworkAfterDisplay = false;
    config.VireoAdsEnabled = true;
    config.AdmobEnabled = true;
    config.VireoAdsAndroidID = "vireo-test";
  }
  // Steps the clock to `time` seconds, a second at a time.
  void RunTo(double time) {
    while (world_.GetTime().realtimeSinceStartup + 1.0 <= time + 1e-9) world_.Step(1.0f);
    // Whole seconds leave a remainder: from 220, RunTo(220.25) makes a single step of 0.25 s. The
    // tolerance of 1e-9 keeps rounding from adding or losing a step, and a time already passed
    // steps nothing.
    const double rest = time - world_.GetTime().realtimeSinceStartup;
    if (rest > 1e-9) world_.Step(static_cast<float>(rest));
  }
  int Loads() { return ads::AdsRecord::Get().loadsRequested; }

  engine::World world_;
  // Members are built in this order and destroyed in reverse, so the scope is entered after the
  // world exists and before the wrapper's instance is asked for.
  engine::World::Scope scope_{world_};
  AdsWrapper* wrapper_ = AdsWrapper::Instance();
};

TEST_F(AdsWrapperTest, TheFirstAdvertWaitsForTheTimeFromLaunch) {
  wrapper_->GetAdsConfig().MinTimeFromAppLaunch = 30;
  wrapper_->GetAdsConfig().AdmobEnabled = false;
  wrapper_->init();
  RunTo(29);
  EXPECT_TRUE(wrapper_->IsAdReadyToShow());
  EXPECT_FALSE(wrapper_->CanShowAd());
  // The limit is inclusive: at 29 s the advert is loaded but held back, at exactly 30 s it may
  // show.
  RunTo(30);
  EXPECT_TRUE(wrapper_->CanShowAd());
}

TEST_F(AdsWrapperTest, TheNextAdvertWaitsForMoreThanTheThreshold) {
  wrapper_->GetAdsConfig().AdmobEnabled = false;
  wrapper_->init();
  RunTo(100);
  wrapper_->showAd();
  EXPECT_EQ(ads::AdsRecord::Get().ShownCount(ads::VireoAds::Get().Network().Name()), 1);
  EXPECT_DOUBLE_EQ(wrapper_->LastShowTime(), 100);
  EXPECT_DOUBLE_EQ(wrapper_->lastShowTimeReadOnly, 100);
  // Exactly 120 s after the display at 100 s is still too early, since the threshold has to be
  // exceeded; a quarter of a second more is enough.
  RunTo(220);
  EXPECT_TRUE(wrapper_->IsAdReadyToShow());
  EXPECT_FALSE(wrapper_->CanShowAd());
  RunTo(220.25);
  EXPECT_TRUE(wrapper_->CanShowAd());
}

TEST_F(AdsWrapperTest, AnInHouseAdvertCountsThroughTheTwoProperties) {
  wrapper_->init();
  RunTo(50);
  // An advert shown by other code is entered by hand through both setters. The threshold then runs
  // from 50 s, so 170 s is refused and 171 s allowed, while lastNetwork stays None because no
  // network displayed anything.
  wrapper_->SetLastShowTime(50);
  wrapper_->SetVideoWasShown(true);
  RunTo(170);
  EXPECT_FALSE(wrapper_->CanShowAd());
  RunTo(171);
  EXPECT_TRUE(wrapper_->CanShowAd());
  EXPECT_EQ(wrapper_->lastNetwork, AdNetwork::None);
}

TEST_F(AdsWrapperTest, BothReadyTakesVireoFirstThenAdmob) {
  wrapper_->GetAdsConfig().Threshold = 0;
  wrapper_->init();
  RunTo(2);
  ASSERT_TRUE(wrapper_->admobInterstitialLoaded);
  ASSERT_TRUE(ads::VireoAds::Get().IsAdReady());
  EXPECT_EQ(wrapper_->ChooseNetwork(), AdNetwork::VireoAds);
  wrapper_->showAd();
  EXPECT_EQ(wrapper_->lastNetwork, AdNetwork::VireoAds);
  RunTo(20);  // Vireo has loaded its next one meanwhile
  ASSERT_TRUE(ads::VireoAds::Get().IsAdReady());
  // After a Vireo display the turn passes to Admob, although Vireo is ready again and its
  // probability is set to 1.
  EXPECT_EQ(wrapper_->ChooseNetwork(), AdNetwork::Admob);
  wrapper_->showAd();
  EXPECT_EQ(wrapper_->lastNetwork, AdNetwork::Admob);
  // Showing uses up the loaded interstitial: the flag drops within the call, before the clock
  // moves again.
  EXPECT_FALSE(wrapper_->admobInterstitialLoaded);
}

TEST_F(AdsWrapperTest, OnlyAdmobEnabledAndNothingLoadedShowsNothing) {
  wrapper_->GetAdsConfig().VireoAdsEnabled = false;
  // The load is still pending when the clock reaches 5 s, so the one enabled network has nothing
  // to offer and showAd must end without a display.
  ads::AdmobManager::Get().Network().Settings().loadSeconds = 1000;
  wrapper_->init();
  RunTo(5);
  EXPECT_EQ(wrapper_->ChooseNetwork(), AdNetwork::None);
  wrapper_->showAd();
  EXPECT_TRUE(ads::AdsRecord::Get().shown.empty());
}

TEST_F(AdsWrapperTest, AdvertsOffInitialiseNoNetworkAndAllowNothing) {
  wrapper_->GetAdsConfig().AdsEnabled = false;
  wrapper_->init();
  // Long enough for any load to have been requested and answered, had init started a network.
  RunTo(200);
  EXPECT_FALSE(ads::VireoAds::Get().Network().Initialized());
  EXPECT_FALSE(ads::AdmobManager::Get().Network().Initialized());
  EXPECT_EQ(Loads(), 0);
  EXPECT_FALSE(wrapper_->CanShowAd());
}

TEST_F(AdsWrapperTest, AFailedLoadIsRequestedAgainAtOnce) {
  wrapper_->GetAdsConfig().VireoAdsEnabled = false;
  // The results are used up in order, one per load: requests go out at 0, 1 and 2 s, and the third
  // fills at 3 s.
  ads::AdmobManager::Get().Network().ScriptLoads({false, false, true});
  wrapper_->init();
  EXPECT_EQ(Loads(), 1);
  RunTo(1);  // the first fails: the second is asked for in the same frame
  EXPECT_EQ(Loads(), 2);
  EXPECT_FALSE(wrapper_->admobInterstitialLoaded);
  RunTo(3);
  EXPECT_EQ(Loads(), 3);
  EXPECT_TRUE(wrapper_->admobInterstitialLoaded);
  RunTo(40);  // a load that succeeded stops the waiting request
  EXPECT_EQ(Loads(), 3);
}

TEST_F(AdsWrapperTest, AFailedLoadAsksAgainTwentySecondsLater) {
  wrapper_->GetAdsConfig().VireoAdsEnabled = false;
  ads::SimulatedNetwork& admob = ads::AdmobManager::Get().Network();
  admob.Settings().showSeconds = 10;
  wrapper_->init();
  admob.events.closed = nullptr;  // only the failure's wait is left to ask
  RunTo(2);
  ASSERT_TRUE(admob.Show());  // busy until 12 s: the request at once finds it so
  const int before = Loads();
  // Called by hand at 2 s. The request at once is refused because the interstitial is open, which
  // leaves the one due 20 s later, at 22 s; the checks at 21.5 and 23 s enclose it.
  wrapper_->HandleInterstitialLoadFailed();
  EXPECT_EQ(Loads(), before);
  RunTo(21.5);
  EXPECT_EQ(Loads(), before);
  RunTo(23);
  EXPECT_EQ(Loads(), before + 1);
}

TEST_F(AdsWrapperTest, TheNextRequestComesTwentySecondsAfterTheClose) {
  wrapper_->GetAdsConfig().VireoAdsEnabled = false;
  ads::AdmobManager::Get().Network().Settings().showSeconds = 5;
  wrapper_->init();
  RunTo(2);
  wrapper_->showAd();
  ASSERT_EQ(wrapper_->lastNetwork, AdNetwork::Admob);
  const int before = Loads();
  RunTo(26.5);  // closed at 7 s, the wait started anew
  EXPECT_EQ(Loads(), before);
  // The wait ends at 7 + 20 = 27 s, between the two checks. Counted from the display at 2 s it
  // would have ended at 22 s and shown up in the check before.
  RunTo(28);
  EXPECT_EQ(Loads(), before + 1);
}

}  // namespace
}  // namespace orvane::gralmok
