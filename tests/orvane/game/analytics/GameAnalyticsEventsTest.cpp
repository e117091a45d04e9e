// What each game event sends to the three analytics streams.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/fighting/SkillUsageDataList.hpp"
#include "orvane/game/fighting/SkillsStorage.hpp"
#include "orvane/game/progression/AttributesStorage.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::gralmok {
namespace {

using analytics::Stream;
using nlohmann::json;

// Puts both analytics controllers on one object and calls the report methods directly. The tests
// then read back what the in-memory log kept, through Hits() and DesignIds() or as whole lines
// where other fields matter.
class GameAnalyticsEventsTest : public AnalyticsFixture {
 protected:
  GameAnalyticsEventsTest() {
    engine::Object* object = engine::Object::Create("Services");
    object->AddComponent<cloud::AnalyticsController>();
    reports_ = object->AddComponent<GralAnalyticsController>();
    // The off-switch test broadcasts this same message name and expects this id as the final
    // design event, so the strings must stay equal there and here.
    reports_->disableMessage = "analyticsEvent_disable";
    reports_->disableEventId = "Analytics:Disabled";
    // A step of zero length lets the world take up the new components without adding time to the
    // clock.
    world_.Step(0.0f);
  }
  // "category|action|label|value" of every web hit.
  std::vector<std::string> Hits() const {
    // A hit without a label or a value gets "-" in that place, so each entry has four parts. Hits
    // of other types are skipped.
    std::vector<std::string> out;
    for (const json& hit : Lines(Stream::Web))
      if (hit["type"] == "event")
        out.push_back(hit["category"].get<std::string>() + "|" + hit["action"].get<std::string>() + "|" +
                      hit.value("label", std::string("-")) + "|" +
                      (hit.contains("value") ? std::to_string(hit["value"].get<long>()) : std::string("-")));
    return out;
  }
  // Holds the ids in the order sent, without progression and resource lines, so an index here is
  // not an index into Lines(Stream::Game).
  std::vector<std::string> DesignIds() const {
    std::vector<std::string> out;
    for (const json& line : Lines(Stream::Game))
      if (line["type"] == "design") out.push_back(line["eventId"]);
    return out;
  }
  GralAnalyticsController* reports_ = nullptr;
};

TEST_F(GameAnalyticsEventsTest, LevelUpOfAnAnonymousPlayerWhoSpentNothing) {
  // The 300 comes back as the gameplay time, the 0 as the amount spent and the 40 as the PvP
  // percentage. The false gives EmailAuthed false and the "Anonymous" ending of the design id.
  reports_->ReportLevelUp(7, 300, 0, 123, 40, false, "Quality2");
  // The whole list is compared, so the order of the hits counts too. The level is padded to two
  // digits, 7 becoming "Level07".
  EXPECT_EQ(Hits(),
            (std::vector<std::string>{"LevelUp|Level07|GameplayTime|300", "LevelUp|Level07|AmountSpent|0",
                                      "LevelUp|Level07|PvPPercentage|40", "LevelUp|Level07|Quality2|300"}));
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "LevelUp");
  EXPECT_EQ(events[0]["parameters"]["Level"], "Level07");
  EXPECT_EQ(events[0]["parameters"]["EmailAuthed"], false);
  const std::vector<json> game = Lines(Stream::Game);
  ASSERT_EQ(game.size(), 2u);
  EXPECT_EQ(game[0]["type"], "progression");
  EXPECT_EQ(game[0]["progression02"], "Level07");
  EXPECT_EQ(game[0]["score"], 300);
  EXPECT_EQ(game[1]["eventId"], "LevelUp:Level07:Quality2:Anonymous");
  EXPECT_FLOAT_EQ(game[1]["value"].get<float>(), 300.0f);
}

TEST_F(GameAnalyticsEventsTest, LevelMilestoneSkipsUnownedAndUncastSkills) {
  AttributesStorage attributes;
  attributes.SetHealth(3);
  SkillsStorage skills;
  skills.GetOrCreateProgress("bite").Level.SetValue(2);
  // This creates a progress entry but leaves its level alone, so the skill counts as unowned while
  // it can still be selected.
  skills.GetOrCreateProgress("roar");
  // Slot 1 is filled before slot 0, so a report in the order of filling would put "roar" first and
  // fail the order check below.
  skills.SetActiveSkill(1, "roar");
  skills.SetActiveSkill(0, "bite");
  SkillUsageDataList usage;
  usage["bite"].CastCount.SetValue(5);
  // Indexing alone creates the entry, with no casts in it, which must give no SkillUsage hit.
  usage["roar"];
  PlayerSetup setup;
  setup.SetGender(7);
  reports_->ReportLevelMilestone(10, attributes, skills, setup, usage);
  const std::vector<std::string> hits = Hits();
  EXPECT_EQ(hits.front(), "LevelMilestone10|Attributes|Health|3");
  EXPECT_NE(std::find(hits.begin(), hits.end(), "LevelMilestone10|SkillLevels|bite|2"), hits.end());
  EXPECT_NE(std::find(hits.begin(), hits.end(), "LevelMilestone10|SkillUsage|bite|5"), hits.end());
  // Apart from its selection, "roar" must not show up as a label at all: it has neither a level
  // nor a cast to report.
  EXPECT_EQ(std::count_if(hits.begin(), hits.end(),
                          [](const std::string& h) {
                            return h.find("roar|") != std::string::npos &&
                                   h.find("Selected") == std::string::npos;
                          }),
            0);
  EXPECT_NE(std::find(hits.begin(), hits.end(), "LevelMilestone10|Gender|Unknown|1"), hits.end());
  const std::vector<std::string> ids = DesignIds();
  const auto bite = std::find(ids.begin(), ids.end(), "LevelMilestone:10:SkillsSelected:bite");
  const auto roar = std::find(ids.begin(), ids.end(), "LevelMilestone:10:SkillsSelected:roar");
  ASSERT_NE(bite, ids.end());
  // Iterators into one vector compare by position, so the smaller one was sent earlier.
  EXPECT_LT(bite, roar) << "in slot order";
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "LevelMilestone10");
  EXPECT_EQ(events[0]["parameters"]["Level"], "10_");
}

TEST_F(GameAnalyticsEventsTest, RaterClickAndSaveErrors) {
  // The display count 2 is written differently for each stream: "Displayed2" in the custom event,
  // "Display2" in the design id and a bare "2" in the web hit.
  reports_->ReportRaterYesClicked(2, "Menu", 300);
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "RaterClicked");
  EXPECT_EQ(events[0]["parameters"]["DisplayCount"], "Displayed2");
  EXPECT_EQ(DesignIds()[0], "Rater:DisplayCount:Display2:Clicked");
  EXPECT_EQ(Hits()[1], "Rater|2|Clicked|300");

  // The rater click has already sent hits and design events, so the checks below work on
  // differences from these counts.
  const std::size_t hitsBefore = Hits().size(), designBefore = DesignIds().size();
  reports_->ReportIAPSaveError(
      1, cloud::CloudResult(cloud::CloudResult::CloudResultType::InternetConnection, "x", 1));
  // The first error, with a count of 1, sends one hit and one design event more than a later one:
  // 3 of each here, then 2 of each for a count of 2, which makes 5.
  EXPECT_EQ(Hits().size() - hitsBefore, 3u);
  EXPECT_EQ(DesignIds().size() - designBefore, 3u);
  reports_->ReportIAPSaveError(
      2, cloud::CloudResult(cloud::CloudResult::CloudResultType::InternetConnection, "x", 1));
  EXPECT_EQ(Hits().size() - hitsBefore, 5u);
  EXPECT_EQ(DesignIds().size() - designBefore, 5u);
}

TEST_F(GameAnalyticsEventsTest, APurchaseEndsWithOneResourceEventPerReward) {
  common::IAPResponse purchase;
  purchase.iapObject = common::IAPObject("gems2", "", "com.gems2", "Pouch",
                                         {common::Currency("gems", 550), common::Currency("points", 100)});
  // The web hit carries whole cents, so 4.99 dollars appears as 499 in the total below.
  purchase.iapObject->priceInDollars = 4.99f;
  purchase.statisticsParams.location = "Menu";
  purchase.statisticsParams.source = "Shop";
  // Extra parameters that do not parse as JSON must not stop the report; the hits and resource
  // events are still expected.
  purchase.extendedParams = "not json";
  reports_->ReportIAPPurchase(purchase, 100);
  const std::vector<json> game = Lines(Stream::Game);
  ASSERT_GE(game.size(), 2u);
  // Two rewards make the last two lines, with points at the very end. Counting from the back
  // leaves open how many other lines the purchase sends before them.
  EXPECT_EQ(game[game.size() - 2]["type"], "resource");
  EXPECT_EQ(game[game.size() - 2]["itemType"], "IAP");
  EXPECT_EQ(game.back()["currency"], "points");
  EXPECT_EQ(game.back()["flowType"], "Source");
  const std::vector<std::string> hits = Hits();
  EXPECT_NE(std::find(hits.begin(), hits.end(), "VerifiedIAP|Total|MenuShop|499"), hits.end());
  EXPECT_NE(std::find(hits.begin(), hits.end(), "VerifiedIAP|gems2|PlayerLevel|0"), hits.end());
}

TEST_F(GameAnalyticsEventsTest, TheOffSwitchSilencesEverythingForGood) {
  common::Messenger<>::Broadcast("analyticsEvent_disable");
  EXPECT_EQ(DesignIds(), std::vector<std::string>{"Analytics:Disabled"});
  // A second broadcast must stay silent as well, or the game stream would hold two lines at the
  // end instead of one.
  common::Messenger<>::Broadcast("analyticsEvent_disable");
  reports_->ReportFTUEStep("MenuLoad", 3, "Quality1");
  reports_->ReportInHouseAd(true, "g", "ad", true);
  reports_->ReportCurrencySpent("gems", 1.0f, "Skill", "bite");
  // The one line left is the "Analytics:Disabled" event, sent before the streams went quiet.
  EXPECT_EQ(Lines(Stream::Game).size(), 1u);
  EXPECT_TRUE(Lines(Stream::Web).empty());
  EXPECT_TRUE(Lines(Stream::Events).empty());
}

TEST_F(GameAnalyticsEventsTest, ShopAndPurchaseButtonReportsHaveFirstTwins) {
  reports_->ReportShowShop("HUD", "Menu", 30, true);
  reports_->ReportIAPPressed("gems1", "Shop", "Menu", 40, false);
  // The true passed to ReportShowShop adds a "First" twin right after the normal hit; the false
  // passed to ReportIAPPressed adds none. The label "ShopMenu" is "Shop" and "Menu" joined without
  // a separator.
  EXPECT_EQ(Hits(), (std::vector<std::string>{"ShopOpened|HUD|Menu|30", "ShopOpenedFirst|HUD|Menu|30",
                                              "IAPPressed|gems1|ShopMenu|40"}));
  EXPECT_EQ(DesignIds(),
            (std::vector<std::string>{"ShopOpened:Total:Menu:Source:HUD", "ShopOpened:First:Menu:Source:HUD",
                                      "IAPPressed:Total:Menu:Source:Shop"}));
}

TEST_F(GameAnalyticsEventsTest, FirstStepsAndPurchaseAfterIAPNames) {
  reports_->ReportFTUEStep("MenuLoad", 12, "Quality1");
  EXPECT_EQ(Hits(), std::vector<std::string>{"FTUE|MenuLoad|Quality1|12"});
  EXPECT_EQ(DesignIds(), std::vector<std::string>{"FTUE:MenuLoad:Quality1"});
  reports_->ReportPurchaseAfterIAP("Skill", "bite", 3, 250);
  // The leading space is part of the name as sent, so a trimmed name would not match. The web hit
  // writes the level as "Level3", while the design id below has only the 3.
  EXPECT_EQ(Hits().back(), " PurchaseAftIAPSkill|bite|Level3|250");
  EXPECT_EQ(DesignIds().back(), " PurchaseAftIAP:Skill:bite:3");
  reports_->ReportFirstPurchaseAfterIAP("Skill", "bite", 3, 499, 60, true);
  EXPECT_EQ(DesignIds().back(), "1stBuyAft1stIAP:Skill:bite:3");
  // The custom event carries the 60 from the call, and the key has to match letter for letter.
  EXPECT_EQ(Lines(Stream::Events).back()["parameters"]["VALUE_GAAMEPLAY_TIME"], 60);
}

}  // namespace
}  // namespace orvane::gralmok
