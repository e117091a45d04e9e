/*
 * Drives the in-house adverts controller against a loopback server: reading the document, fetching
 * pictures, ordering the rotation, showing, clicking and closing, then the analytics and reload
 * hooks. Tests of loading call ReadConfig and let Settle wait for the real transfers without
 * moving game time, while Run moves the virtual clock. Tests of the rotation use Rotation, which
 * puts adverts and pictures in place without the network. A display starts with CanShowInHouseAd,
 * which chooses the active advert, followed by AdDisplayedAndGetIfSaveAsAds and AdClosed, with
 * AdClicked in between where needed. Counters live in the save's statistics, so they outlast a
 * rebuilt rotation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/AnalyticsLog.hpp"
#include "engine/data/Files.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/game/adverts/InHoseAdsAnalyticsMediator.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "tests/orvane/game/adverts/InHouseAdsTestSupport.hpp"

namespace orvane::gralmok {
namespace {

using test::AdSpec;

class InHouseAdsControllerTest : public test::InHouseAdsFixture {
 protected:
  // Fox has two pictures, Owl one, all served.
  void ServeTwoGames() {
    server_.SetDocument(Document({{.game = "Fox", .id = "a", .pictures = {"a.png", "b.png"}},
                                  {.game = "Owl", .id = "o", .pictures = {"o.png"}}}));
    // The keys are the part of the address after "/graphics/", which is how the server looks a
    // picture up.
    for (const char* file : {"Fox/a.png", "Fox/b.png", "Owl/o.png"}) server_.SetFile(file, test::TinyPng());
  }
};

TEST_F(InHouseAdsControllerTest, TheDocumentAndItsPicturesAreFetchedIntoTheDataFolderAndReadyOnce) {
  ServeTwoGames();
  controller_->ReadConfig();
  // The loading flag is up as soon as ReadConfig returns, before a frame has handled an answer.
  EXPECT_TRUE(controller_->isConfigLoading);
  EXPECT_FALSE(controller_->isConfigReady);
  Settle();  // the document, then the pictures it asks for
  // Settle passes no game time, so this second gives whatever waits on the virtual clock its turn.
  Run(1.0);
  EXPECT_TRUE(controller_->isConfigReady);
  EXPECT_FALSE(controller_->isConfigLoading);
  EXPECT_EQ(readySignals_, 1);
  EXPECT_EQ(Order(), "ao");
  for (const auto& [game, name] : {std::pair{"Fox", "a.png"}, {"Fox", "b.png"}, {"Owl", "o.png"}}) {
    const engine::FileText stored = engine::Files::ReadAll(PicturePath(game, name));
    ASSERT_TRUE(stored.Ok()) << name;
    EXPECT_EQ(stored.text, test::TinyPng()) << "byte for byte";
  }
  EXPECT_EQ(server_.Hits("/graphics/Fox/a.png"), 1)
      << "one download per missing picture, however often checked";
  EXPECT_EQ(controller_->activeAds[0]->loadedGraphics->size(), 2u);

  // A later read: the pictures on the device are kept, a deleted one is fetched again.
  std::filesystem::remove(PicturePath("Fox", "b.png"));
  controller_->ReadConfig();
  EXPECT_FALSE(controller_->isConfigLoading) << "a read after a ready one stays ready";
  Settle();
  Run(1.0);
  EXPECT_EQ(server_.Hits("/doc.json"), 2);
  EXPECT_EQ(server_.Hits("/graphics/Fox/a.png"), 1);
  EXPECT_EQ(server_.Hits("/graphics/Fox/b.png"), 2);
  EXPECT_TRUE(std::filesystem::exists(PicturePath("Fox", "b.png")));
  EXPECT_EQ(controller_->activeAds[0]->loadedGraphics->size(), 2u) << "no name twice";
  // Each successful read notifies once, so the second read brings the total to 2.
  EXPECT_EQ(readySignals_, 2);
}

TEST_F(InHouseAdsControllerTest, WithoutAPictureWithinFiveSecondsAFirstReadStaysLoading) {
  ServeTwoGames();
  // The server looks at this flag when a picture request arrives, so it has to be set before the
  // read starts.
  server_.Hold();
  controller_->ReadConfig();
  UntilPicturesRequested(3);  // the pictures are held
  // Passes the five-second limit in virtual time. Hardly any real time goes by, so the server
  // still holds its answers.
  Run(6.0);
  EXPECT_TRUE(controller_->isConfigLoading);
  EXPECT_FALSE(controller_->isConfigReady);
  EXPECT_EQ(readySignals_, 0);
  EXPECT_TRUE(log_.Contains("no picture arrived within 5 s"));
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, 0));
}

TEST_F(InHouseAdsControllerTest, ADocumentThatFailsLeavesTheControllerNotReadAndKeepsTheLastAdverts) {
  ServeTwoGames();
  controller_->ReadConfig();
  Settle();
  Run(1.0);
  ASSERT_TRUE(controller_->isConfigReady);
  const std::string good = Document({{.game = "Fox", .id = "a", .pictures = {"a.png"}}});
  std::string badValue = good;
  // The document carries its numbers as quoted text. 23 is the length of the replaced piece: 17
  // for the quoted name, 1 for the colon and 5 for "100" with its quotes.
  badValue.replace(badValue.find(R"("MaxDisplayCount":"100")"), 23, R"("MaxDisplayCount":"many")");

  struct Case {
    const char* name;
    std::string document;
    int status;
  };
  const Case cases[] = {{"server error", good, 500},
                        {"not JSON", "{\"CustomObject\":", 200},
                        {"a value that does not convert", badValue, 200}};
  for (const Case& c : cases) {
    server_.SetDocument(c.document, c.status);
    controller_->ReadConfig();
    Settle();
    Run(1.0);
    EXPECT_FALSE(controller_->isConfigReady) << c.name;
    EXPECT_FALSE(controller_->isConfigLoading) << c.name;
    EXPECT_FALSE(controller_->CanShowInHouseAd(false, 0)) << c.name;
    // The bad documents hold one advert at most, so a count of 2 shows that nothing of them
    // reached the list.
    EXPECT_EQ(controller_->GlobalConfig().inHouseAds.size(), 2u) << c.name << ": the last good adverts stay";
  }
  EXPECT_EQ(readySignals_, 1) << "a failure sends no notification";
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Error downloading image: " + server_.Url("/doc.json")));

  // The next good read recovers.
  server_.SetDocument(good);
  controller_->ReadConfig();
  Settle();
  Run(1.0);
  EXPECT_TRUE(controller_->isConfigReady);
  EXPECT_EQ(Order(), "a");
}

TEST_F(InHouseAdsControllerTest, NamesThatAreNotOnePathPartAreNeverFetched) {
  server_.SetDocument(Document({{.game = "..", .id = "up", .pictures = {"x.png"}},
                                {.game = "Fox", .id = "sub", .pictures = {"a/b.png", "..", ""}}}));
  controller_->ReadConfig();
  Settle();
  Run(6.0);
  EXPECT_EQ(server_.PictureHits(), 0);
  // With ".." as the game, a path of AdsGraphics/../x.png would land in the data root itself, so
  // that is where a stray file is looked for.
  EXPECT_FALSE(std::filesystem::exists(data_.Root() / "x.png"));
  EXPECT_FALSE(controller_->isConfigReady) << "no advert has a picture";
}

TEST_F(InHouseAdsControllerTest, AStoppedDownloadWritesNothing) {
  ServeTwoGames();
  server_.Hold();
  controller_->ReadConfig();
  UntilPicturesRequested(3);
  // Makes sure that the stop below meets three transfers under way and not an idle controller.
  ASSERT_EQ(controller_->DownloadController().RunningDownloads(), 3u);
  // The stop comes before the release, otherwise the held answers could arrive and be stored
  // first.
  controller_->DownloadController().StopAllDownloads();
  server_.Release();
  // Waits for the released transfers to end, so that a late write would have happened before the
  // checks.
  Settle();
  Run(6.0);
  EXPECT_FALSE(std::filesystem::exists(PicturePath("Fox", "a.png")));
  EXPECT_FALSE(controller_->activeAds[0]->areGraphicsReady);
  EXPECT_EQ(readySignals_, 0);
}

TEST_F(InHouseAdsControllerTest, RotationKeepsAnAdvertBehindTheFirstOfItsPriorityUnlessItMixes) {
  // A High, B, C, D Medium: A and B take turns while both stay eligible.
  Rotation({{.id = "A", .priority = 2}, {.id = "B"}, {.id = "C"}, {.id = "D"}});
  ASSERT_TRUE(controller_->isConfigReady);
  EXPECT_EQ(Order(), "ABCD");
  EXPECT_EQ(ShowAndClose(), "A");
  // The shown advert steps back by one place only: ABCD becomes BACD, and showing B restores ABCD.
  // C and D are not reached this way.
  EXPECT_EQ(Order(), "BACD");
  EXPECT_EQ(ShowAndClose(), "B");
  EXPECT_EQ(Order(), "ABCD");

  // Mixing sends the shown advert to the end, behind lower priorities.
  Rotation({{.id = "A", .priority = 2, .mixing = true}, {.id = "B"}, {.id = "E", .priority = 5}});
  // A lower number comes first, so with priorities 2, 3 and 5 the order starts as ABE.
  EXPECT_EQ(ShowAndClose(), "A");
  EXPECT_EQ(Order(), "BEA");
}

TEST_F(InHouseAdsControllerTest, DisplaysAndClicksAreCountedPerAdvertAndPerGame) {
  // Two adverts of one game share its click total.
  Rotation(
      {{.id = "a", .pictures = {"1.png", "2.png"}, .maxClicksGame = 2}, {.id = "b", .maxClicksGame = 2}});
  ASSERT_EQ(ShowAndClose(), "a");
  ASSERT_EQ(ShowAndClose(), "b");
  ASSERT_EQ(ShowAndClose(), "a");
  // The first flag is kept per advert, not per game: b is still a first display although its game
  // was shown before.
  EXPECT_EQ(displayed_, (std::vector<std::string>{"Fox/a first", "Fox/b first", "Fox/a"}));
  EXPECT_EQ(Stats().GetStat("displayed", "Fox", "a"), 2);
  EXPECT_EQ(Stats().GetStat("displayed", "Fox", "total"), 3);
  // The two displays of a move its picture index from 0 to 1 and back to 0.
  EXPECT_EQ(Stats().GetStat("nextGraphic", "Fox", "a"), 0) << "two pictures in turn";

  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  controller_->AdDisplayedAndGetIfSaveAsAds();
  controller_->AdClicked();
  Run(0.25);
  // The clicked advert b has not been closed, yet the controller can already choose the next one,
  // here a.
  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  controller_->AdDisplayedAndGetIfSaveAsAds();
  controller_->AdClicked();
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Fox/b first", "Fox/a first"}));
  // One click on each advert makes 2 for the game and reaches maxClicksGame, although neither
  // advert has 2 clicks of its own.
  EXPECT_EQ(Stats().GetStat("clicked", "Fox", "total"), 2);
  EXPECT_EQ(Order(), "b") << "the game's click limit drops the clicked one";
  controller_->AdClosed(true);
  Run(0.25);
  // The limit does not stop b from being shown once more, because b leaves the rotation only when
  // it is closed.
  EXPECT_EQ(ShowAndClose(), "b");
  EXPECT_EQ(Order(), "") << "and the other at its next close";

  // A new read keeps both out: the stored counters say the game is done.
  Rotation({{.id = "a", .maxClicksGame = 2}, {.id = "b", .maxClicksGame = 2}});
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(controller_->isConfigReady) << "an empty rotation is ready at once";
}

TEST_F(InHouseAdsControllerTest, AnAdvertWithALimitOfZeroNeverEntersTheRotation) {
  // A fresh counter of 0 already meets a limit of 0, so each of the three limits is enough on its
  // own to keep an advert out. The last one has the default limits of 100.
  Rotation({{.id = "d", .maxDisplays = 0},
            {.id = "c", .maxClicksAd = 0},
            {.id = "g", .maxClicksGame = 0},
            {.id = "ok"}});
  EXPECT_EQ(Order(), "ok");
}

TEST_F(InHouseAdsControllerTest, TheTimeRulesWaitForLaunchForTheLastDisplayAndForTheLastInterstitial) {
  Rotation(
      {{.id = "a", .timeFromAppLaunch = 30, .timeBetweenDisplays = 50, .timeFromRegularInterstitial = 60}});
  // The fixture has already used a second, so this runs up to exactly 30. The comparison is
  // strict: 30 is refused and 30.25 passes.
  Run(30.0 - Now());
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, 0)) << "only past the time from launch";
  Run(0.25);
  // Passes although only 30.25 s have gone by and the interstitial rule asks for 60, so a last
  // interstitial time of 0 does not hold an advert back.
  EXPECT_EQ(ShowAndClose(), "a");
  const double shown = controller_->LastShownTime();
  // The display was at 30.25, so exactly 80.25 is still refused and 80.5 passes.
  Run(shown + 50 - Now());
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, 0));
  Run(0.25);
  EXPECT_TRUE(controller_->CanShowInHouseAd(false, 0));

  // A regular interstitial at 100 keeps it away until past 160.
  Run(160 - Now());
  // The display rule was met long ago, so only the interstitial at 100 plus 60 decides here.
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, 100));
  Run(0.25);
  EXPECT_TRUE(controller_->CanShowInHouseAd(false, 100));
}

TEST_F(InHouseAdsControllerTest, AClickOpensTheStorePageWithThisGameAsReferrer) {
  // The space shows that the name is joined up before it goes into the address, as MyGame.
  engine::Application::Current().productName = "My Game";
  // The first address already has a query, so the referrer is joined to it with "&". The second
  // advert has none to open.
  Rotation({{.id = "a", .url = "https://play.example/details?id=fox", .appendSource = true},
            {.game = "Owl", .id = "o", .url = ""}});
  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  controller_->AdDisplayedAndGetIfSaveAsAds();
  controller_->AdClicked();
  EXPECT_EQ(web::WebClient::Get().OpenedUrls(),
            std::vector<std::string>{"https://play.example/details?id=fox&referrer=utm_sourceMyGame"});
  EXPECT_EQ(controller_->activeAd->config->iD, "a") << "a click keeps the advert active until it is closed";

  // No address: the click counts and nothing opens.
  controller_->AdClosed(true);
  Run(0.25);
  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  ASSERT_EQ(controller_->activeAd->config->iD, "o");
  // No display was reported for this advert, and its click is counted all the same.
  controller_->AdClicked();
  EXPECT_EQ(web::WebClient::Get().OpenedUrls().size(), 1u);
  EXPECT_EQ(Stats().GetStat("clicked", "Owl", "o"), 1);
}

TEST_F(InHouseAdsControllerTest, PicturesComeInTurnAndAStoredTurnPastThemStartsAgain) {
  // Stored before the rotation is built. Index 7 lies past the two pictures, so the turn falls
  // back to 0.
  Stats().SetStat("nextGraphic", 7, "Fox", "a");  // from a run with more pictures
  Rotation({{.id = "a", .pictures = {"1.png", "2.png"}}});
  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  const auto first = controller_->GetActiveAdTexture();
  ASSERT_TRUE(first);
  // The test picture is 2 pixels wide, so this shows that the file was really decoded.
  EXPECT_EQ(first->Width(), 2);
  EXPECT_EQ(controller_->activeAd->displayData.nextGraphicToDisplayIndex, 0);
  // Reporting the display is what moves the turn on, here from 0 to 1. Asking for the texture
  // leaves it alone.
  controller_->AdDisplayedAndGetIfSaveAsAds();
  EXPECT_EQ(Stats().GetStat("nextGraphic", "Fox", "a"), 1);

  // A corrupt picture gives no picture and one line.
  PutPicture("Fox", "2.png", "not a picture");
  // The turn now stands at index 1, which is the file just overwritten.
  EXPECT_FALSE(controller_->GetActiveAdTexture());
  EXPECT_EQ(log_.Count(logging::Level::Error, "does not decode"), 1u);
}

TEST_F(InHouseAdsControllerTest, OnlyAggressivePlacesTakeOnlyAdvertsThatAllowThem) {
  Rotation({{.id = "a"}});
  EXPECT_FALSE(controller_->CanShowInHouseAd(true, 0));
  // The change shows without building the rotation again, because its entries refer to the asset's
  // records and do not hold copies.
  controller_->GlobalConfig().inHouseAds[0].allowAggresiveLocation = true;
  EXPECT_TRUE(controller_->CanShowInHouseAd(true, 0));
}

TEST_F(InHouseAdsControllerTest, InHouseAdvertsSwitchedOffFetchNothing) {
  // The fixture switches adverts on, so this has to come before the read.
  controller_->LocalConfig().adsEnabled = false;
  controller_->ReadConfig();
  Settle();
  EXPECT_FALSE(controller_->isConfigLoading);
  EXPECT_EQ(server_.Hits("/doc.json"), 0);
  EXPECT_FALSE(controller_->CanShowInHouseAd(false, 0));
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

// The advert mediator beside the controller reports displays and clicks,
// the first of each once more as a first.
TEST_F(InHouseAdsControllerTest, TheAnalyticsMediatorReportsFirstDisplaysAndClicksOnce) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "in_house_analytics";
  analytics::AnalyticsLog& log =
      world_.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder, false});
  engine::Object* services = engine::Object::Create("Analytics");
  services->AddComponent<cloud::AnalyticsController>();
  services->AddComponent<GralAnalyticsController>();
  auto* mediator = controller_->GetObject().AddComponent<InHoseAdsAnalyticsMediator>();
  mediator->SetEnabled(false);  // off and on again: still one subscription
  mediator->SetEnabled(true);
  // A step of zero length gives the new components a frame without moving the clock that the time
  // rules use.
  world_.Step(0.0f);

  Rotation({{.id = "a"}});
  ASSERT_TRUE(controller_->CanShowInHouseAd(false, 0));
  controller_->AdDisplayedAndGetIfSaveAsAds();
  controller_->AdClicked();
  controller_->AdClosed(true);
  Run(0.25);
  ASSERT_EQ(ShowAndClose(), "a");

  std::vector<std::string> design;
  for (const std::string& line : log.Lines(analytics::Stream::Game)) {
    const nlohmann::json j = nlohmann::json::parse(line);
    // Other kinds of event may be in the same stream, so only design events are compared.
    if (j["type"] == "design") design.push_back(j["eventId"]);
  }
  // The plain event comes before its first-time twin. The second display adds only the plain one,
  // because the advert's display counter is no longer 0.
  EXPECT_EQ(design, (std::vector<std::string>{"InHouseAd:Fox:a:Displayed", "InHouseAd:Fox:a:DisplayedFirst",
                                              "InHouseAd:Fox:a:Clicked", "InHouseAd:Fox:a:ClickedFirst",
                                              "InHouseAd:Fox:a:Displayed"}));
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

// A successful cloud retry reads the document again through the error handler.
TEST_F(InHouseAdsControllerTest, TheCloudErrorHandlersReloadReadsTheDocumentAgain) {
  // The picture is not put on the server, as only the requests for the document are counted here.
  server_.SetDocument(Document({{.id = "a"}}));
  auto* handler = engine::Object::Create("CloudClient")->AddComponent<GralCloudErrorHandler>();
  // The fixture made the controller before this handler existed, and the controller looks for one
  // when it is enabled.
  controller_->SetEnabled(false);
  controller_->SetEnabled(true);  // finds the handler now
  handler->inHouseAdsReload.Invoke();
  Settle();
  EXPECT_EQ(server_.Hits("/doc.json"), 1);
  controller_->SetEnabled(false);  // and lets go of it
  handler->inHouseAdsReload.Invoke();
  Settle();
  EXPECT_EQ(server_.Hits("/doc.json"), 1);
}

}  // namespace
}  // namespace orvane::gralmok

#ifndef NDEBUG
namespace orvane::gralmok {
namespace {

// Compiled only while NDEBUG is not defined, like the rest of this block.
TEST_F(InHouseAdsControllerTest, TheDevelopmentCopyWritesTheAssetAndReadsItBack) {
  controller_->GlobalConfig().inHouseAds = {test::Record({.id = "a"}), test::Record({.id = "b"})};
  controller_->SaveConfig();
  const engine::FileText copy = engine::Files::ReadAll(data_.Root() / InHouseAdsController::kDevelopmentCopy);
  ASSERT_TRUE(copy.Ok()) << copy.error;
  EXPECT_EQ(copy.text, controller_->tempConfig);
  // Emptied so that the two adverts found after loading can only have come from the written copy.
  controller_->GlobalConfig().inHouseAds.clear();
  controller_->LoadConfig();
  ASSERT_EQ(controller_->GlobalConfig().inHouseAds.size(), 2u);
  EXPECT_EQ(controller_->GlobalConfig().inHouseAds[1].iD, "b");
}

}  // namespace
}  // namespace orvane::gralmok
#endif
