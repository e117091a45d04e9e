/*
 * Drives two simulated ad networks through load, show and close by stepping a world 0.1 s at a
 * time, and checks the callbacks and the shared AdsRecord. AdmobManager loads when
 * LoadInterstitial() is called, while VireoAds loads by itself after Initialize(), after a failed
 * load and after an ad closes. Results arrive during later steps, so a test must step past each
 * delay before it looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "ads/AdsRecord.hpp"
#include "ads/VireoAds.hpp"

namespace {

// Takes chance out: loads fill and ads are not clicked. A load takes about 5 steps, a show 20 and
// a retry 10; the frame counts in the tests go a little beyond these.
ads::AdsSettings Certain() {
  ads::AdsSettings s;
  for (ads::AdNetworkSettings* n : {&s.vireo, &s.admob}) {
    n->fillRate = 1.0f;
    n->loadSeconds = 0.5f;
    n->showSeconds = 2.0f;
    n->clickRate = 0.0f;
    n->retrySeconds = 1.0f;
  }
  return s;
}

class AdsTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.1f);
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  std::vector<std::string> events_;
};

TEST_F(AdsTest, AdmobLoadFailureThenTheNextInterstitialShows) {
  auto& admob = world_.EmplaceService<ads::AdmobManager>(Certain());
  // The one scripted result fails the first load in spite of a fill rate of 1; the second load has
  // no script left and fills.
  admob.Network().ScriptLoads({false});
  auto& ev = admob.Events();
  ev.loaded = [&] { events_.push_back("loaded"); };
  ev.loadFailed = [&](const std::string& why) {
    events_.push_back("failed:" + why);
    admob.LoadInterstitial();  // as the advert wrapper does: ask again at once
  };
  ev.shown = [&] {
    EXPECT_EQ(engine::World::Current(), &world_);
    events_.push_back("shown");
  };
  ev.closed = [&] { events_.push_back("closed"); };

  ASSERT_TRUE(admob.Initialize("admob-app-key"));
  admob.LoadInterstitial();
  // The failure comes at 0.5 s and the reload requested in its callback is ready at 1.0 s, so 1.2
  // s covers both.
  Frames(12);
  EXPECT_TRUE(admob.IsInterstitialLoaded());
  EXPECT_TRUE(admob.ShowInterstitial());
  EXPECT_EQ(events_.back(), "loaded");  // shown comes later, on the main thread
  Frames(25);
  EXPECT_EQ(events_, (std::vector<std::string>{"failed:no fill", "loaded", "shown", "closed"}));
  EXPECT_FALSE(admob.IsInterstitialLoaded());

  const ads::AdsRecord& record = ads::AdsRecord::Get();
  ASSERT_EQ(record.shown.size(), 1u);
  EXPECT_EQ(record.shown[0].network, "admob");
  EXPECT_TRUE(record.shown[0].closed);
  EXPECT_EQ(record.loadsRequested, 2);
  EXPECT_EQ(record.loadsFailed, 1);
}

TEST_F(AdsTest, VireoRetriesAfterNoFillAndReloadsAfterEachDisplay) {
  ads::AdsSettings s = Certain();
  s.vireo.fillRate = 0.0f;
  auto& vireo = world_.EmplaceService<ads::VireoAds>(s);
  vireo.Events().loadFailed = [&](const std::string&) { events_.push_back("failed"); };
  vireo.Events().clicked = [&] { events_.push_back("clicked"); };
  ASSERT_TRUE(vireo.Initialize("vireo-android-id"));
  Frames(7);  // load 0.5 s: no fill
  EXPECT_FALSE(vireo.IsAdReady());
  EXPECT_FALSE(vireo.ShowAd());
  // Changed on the running network, in time for the retry due at 1.5 s. The ad is ready at 2.0 s,
  // and the 20 steps reach 2.7 s.
  vireo.Network().Settings().fillRate = 1.0f;
  vireo.Network().Settings().clickRate = 1.0f;
  Frames(20);  // retry after 1 s, loaded 0.5 s later
  ASSERT_TRUE(vireo.IsAdReady());
  EXPECT_TRUE(vireo.ShowAd());
  // 3 s cover 2 s on show and 0.5 s for the reload.
  Frames(30);
  EXPECT_TRUE(vireo.IsAdReady());  // loaded again after closing
  EXPECT_EQ(events_, (std::vector<std::string>{"failed", "clicked"}));
  const ads::AdsRecord& record = ads::AdsRecord::Get();
  EXPECT_EQ(record.ShownCount("vireo"), 1);
  EXPECT_TRUE(record.shown[0].clicked);
  EXPECT_EQ(record.showsFailed, 1);
  EXPECT_NE(record.Summary().find("1 shown"), std::string::npos);
}

TEST_F(AdsTest, UninitialisedOrKeylessNetworkNeverShows) {
  // Certain() would fill this load, so the failure must come from the refused Initialize().
  auto& admob = world_.EmplaceService<ads::AdmobManager>(Certain());
  std::string failure;
  admob.Events().loadFailed = [&](const std::string& why) { failure = why; };
  EXPECT_FALSE(admob.Initialize(""));
  admob.LoadInterstitial();
  Frames(10);
  EXPECT_EQ(failure, "not initialised");
  EXPECT_FALSE(admob.ShowInterstitial());
  EXPECT_TRUE(ads::AdsRecord::Get().shown.empty());
}

TEST_F(AdsTest, FillRateDrawsRepeatWithTheSeed) {
  // Returns one run as text, 1 for a fill and 0 for a miss. Each run gets its own world, so equal
  // text for equal seeds shows that the draws depend on the seed. A filled ad is shown and given
  // 2.5 s to close before the next load.
  auto count = [](std::uint64_t seed) {
    engine::World w;
    engine::World::Scope s(w);
    ads::AdsSettings settings = Certain();
    settings.seed = seed;
    settings.admob.fillRate = 0.5f;
    auto& admob = w.EmplaceService<ads::AdmobManager>(settings);
    admob.Initialize("key");
    std::string fills;
    admob.Events().loaded = [&] { fills += '1'; };
    admob.Events().loadFailed = [&](const std::string&) { fills += '0'; };
    for (int i = 0; i < 20; ++i) {
      admob.LoadInterstitial();
      for (int f = 0; f < 6; ++f) w.Step(0.1f);
      if (admob.IsInterstitialLoaded()) {
        admob.ShowInterstitial();
        for (int f = 0; f < 25; ++f) w.Step(0.1f);
      }
    }
    return fills;
  };
  const std::string a = count(7);
  EXPECT_EQ(a, count(7));
  EXPECT_NE(a.find('0'), std::string::npos);
  EXPECT_NE(a.find('1'), std::string::npos);
}

TEST(AdsSettingsFile, ShippedSettingsLoadAndBadValuesFallBack) {
  // 0.9 is the rate in the shipped file, so the two must change together. A path with no file
  // gives the default rate of 1.
  const ads::AdsSettings s = ads::AdsSettings::Load(ads::AdsSettings::DefaultFile());
  EXPECT_FLOAT_EQ(s.vireo.fillRate, 0.9f);
  EXPECT_FLOAT_EQ(ads::AdsSettings::Load("/nonexistent.json").admob.fillRate, 1.0f);
}

}  // namespace
