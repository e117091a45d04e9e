// Purchases, spending and level-ups as counted and reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/game/analytics/FtueMediators.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/LevelUpStatisticsAnalyticsMediator.hpp"
#include "orvane/game/analytics/PurchaseStatisticsMediators.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::gralmok {
namespace {

using analytics::Stream;
using nlohmann::json;

// Sets up the analytics services together with the mediators for spending, progression and
// level-ups. Tests reach the mediators either through the player's events or by direct calls, and
// a direct call exercises just the one mediator.
class PurchaseAndLevelStatisticsTest : public AnalyticsFixture {
 protected:
  PurchaseAndLevelStatisticsTest() {
    Statistics().OuterStatisticsHolders.clear();
    // Purchases left in the save would keep the reports for a first purchase from going out.
    Save().PurchaseData() = {};
    engine::Object* services = engine::Object::Create("Services");
    services->AddComponent<cloud::AnalyticsController>();
    services->AddComponent<GralAnalyticsController>();
    services->AddComponent<FTUEStatisticsController>();
    services->AddComponent<FtueAnalyticsMediator>();
    spending_ = services->AddComponent<PurchaseStatisticsAnalyticsMediator>();
    rpg_ = services->AddComponent<RpgStatisticsMediator>();
    levels_ = services->AddComponent<LevelUpStatisticsAnalyticsMediator>();
    world_.Step(0.0f);
  }
  int Total(std::string_view name) { return Statistics().GetStat(name); }
  // Keeps the names of custom events in the order sent and leaves other lines of the stream out.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const json& e : Lines(Stream::Events))
      if (e["type"] == "custom") names.push_back(e["name"]);
    return names;
  }
  static common::IAPResponse Purchase(float price, std::vector<common::Currency> rewards) {
    common::IAPResponse response;
    response.iapObject = common::IAPObject("gems2", "", "com.gems2", "Pouch", std::move(rewards));
    response.iapObject->priceInDollars = price;
    return response;
  }
  // Enters the purchase in the saved records first and then hands it to the statistics, so the
  // reports already find it there.
  void Buy(const common::IAPResponse& response) {
    PurchaseStatisticsCounter::RegisterRewardedPurchase(Save().PurchaseData(), response,
                                                        common::SerializedDateTime());
    IAPStatisticsMediator().OnIAPPurchased(response);
  }

  PurchaseStatisticsAnalyticsMediator* spending_ = nullptr;
  RpgStatisticsMediator* rpg_ = nullptr;
  LevelUpStatisticsAnalyticsMediator* levels_ = nullptr;
};

TEST_F(PurchaseAndLevelStatisticsTest, ARealMoneyPurchaseSplitsItsPriceAndCountsOnlyGems) {
  Buy(Purchase(4.99f, {common::Currency("gems", 500), common::Currency("points", 1000)}));
  common::PurchaseData& records = Save().PurchaseData();
  EXPECT_EQ(records.IapValuesSum(), 499);
  // The price is split evenly between the reward currencies whatever their amounts: 4.99 / 2 =
  // 2.495 each, although there are twice as many points as gems.
  EXPECT_NEAR(records.RealMoneyStorage()["gems"]->RealMoney(), 2.495f, 1e-4f);
  EXPECT_NEAR(records.RealMoneyStorage()["points"]->RealMoney(), 2.495f, 1e-4f);
  EXPECT_EQ(Total("gemsBought"), 500);
  // Points that come with a real-money pack are not counted as bought; that total is for points
  // paid for with gems.
  EXPECT_EQ(Total("pointsBought"), 0);
  const std::vector<std::string> names = EventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "FirstVerifiedIAP"), names.end());
  for (const json& e : Lines(Stream::Events)) {
    if (e["type"] == "custom" && e["name"] == "FirstVerifiedIAP") {
      EXPECT_EQ(e["parameters"]["PvPPercentage"], 100) << "no gameplay yet";
    }
  }

  // Half of the gems' pool is worth half of its money; the first spending
  // after the purchase is reported once.
  PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  // Fired on the player's own event, so the mediators have to be listening to it; nothing here
  // calls them directly.
  player.OnSkillBought.Invoke("bite", 2, 250);
  player.OnSkillBought.Invoke("bite", 3, 250);
  std::vector<std::string> after;
  for (const std::string& name : EventNames())
    if (name.find("Aft") != std::string::npos) after.push_back(name);
  // The first spending sends the general report and both first-time reports, the second just the
  // general one. The leading space belongs to the name.
  EXPECT_EQ(after, (std::vector<std::string>{" PurchaseAftIAP", "1stBuyAftIAP", "1stBuyAft1stIAP",
                                             " PurchaseAftIAP"}));
  EXPECT_EQ(records.PurchaseCountAfterLastIap(), 2);
  // Each skill costs 250 of the 500 gems and so takes 1.2475 of the 2.495; after the second one
  // nothing is left.
  EXPECT_NEAR(records.RealMoneyStorage()["gems"]->RealMoney(), 0.0f, 1e-4f);
  EXPECT_EQ(Total("gemsSpentOnSkills"), 500);
}

TEST_F(PurchaseAndLevelStatisticsTest, SpendingBeforeAnyPurchaseSendsNoAfterPurchaseReport) {
  spending_->OnSkillLevelChanged("bite", 2, 250);
  // All three names of after-purchase reports contain "Aft", so this one search covers them.
  for (const std::string& name : EventNames()) EXPECT_EQ(name.find("Aft"), std::string::npos) << name;
  // The spending is still counted, even though there is no purchase it could follow.
  EXPECT_EQ(Save().PurchaseData().PurchaseCountAfterLastIap(), 1);
}

TEST_F(PurchaseAndLevelStatisticsTest, MixedPaymentAndCurrencyPacks) {
  const int price = ProgressionFormulas::GetAttributePrice(4);
  // The attribute is paid with 40 points too few, and 5 gems make up the rest. This counts as two
  // deals: 5 gems bought 40 points, and the attribute itself took price - 40 points.
  rpg_->OnAttributeBought(AttributeType::Health, 4,
                          {common::Currency("gems", 5), common::Currency("points", price - 40)});
  EXPECT_EQ(Total("gemsSpentOnPoints"), 5);
  EXPECT_EQ(Total("pointsBought"), 40) << "the points the gems stood in for";
  EXPECT_EQ(Total("pointsSpentOnHealth"), price - 40);
  EXPECT_EQ(Total("pointsSpent"), price - 40);

  CurrencyPackage pack;
  pack.SourceCurrency() = common::Currency("gems", 10);
  pack.ResultCurrency() = common::Currency("points", 100);
  // Both mediators get the same pack, yet the totals must grow only once: 5 + 10 = 15 gems and 40
  // + 100 = 140 points.
  rpg_->OnCurrencyPackBought(pack);
  spending_->OnCurrencyPackBought(pack);
  EXPECT_EQ(Total("gemsSpentOnPoints"), 15);
  EXPECT_EQ(Total("pointsBought"), 140);
  std::vector<std::string> resources;
  for (const json& line : Lines(Stream::Game))
    if (line["type"] == "resource")
      resources.push_back(line["flowType"].get<std::string>() + ":" + line["itemType"].get<std::string>() +
                          ":" + line["itemId"].get<std::string>());
  // The gems given away come first as a sink, then the points received as a source, and both carry
  // the amount of the result, 100, as the item id. The attribute left no line here because
  // spending_ was not told of it.
  EXPECT_EQ(resources, (std::vector<std::string>{"Sink:CurrencyPack:100", "Source:CurrencyPack:100"}));
}

TEST_F(PurchaseAndLevelStatisticsTest, EveryLevelReportsItsGemsAndTheRightSteps) {
  struct Case {
    int level;
    bool milestone;
    const char* step;
  };
  // Levels 2 and 3 have a first step of their own, levels 10 and 20 are milestones, and level 1 is
  // neither. A null step means that no FTUE event may be sent.
  for (const Case& c : {Case{1, false, nullptr}, Case{2, false, "Level2Reached"},
                        Case{3, false, "Level3Reached"}, Case{10, true, nullptr}, Case{20, true, nullptr}}) {
    // All cases share one world and its streams keep growing, so only the events from this index
    // on belong to the level under test.
    const std::size_t before = Lines(Stream::Events).size();
    const int gemsBefore = Total("gemsReceivedFromLevelup");
    levels_->OnLevelUp(c.level);
    std::vector<std::string> names;
    const std::vector<json> events = Lines(Stream::Events);
    for (std::size_t i = before; i < events.size(); ++i)
      if (events[i]["type"] == "custom") names.push_back(events[i]["name"]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LevelUp"), 1) << c.level;
    EXPECT_EQ(std::count(names.begin(), names.end(), "FTUE"), c.step ? 1 : 0) << c.level;
    // Milestone names end in the level, as in "LevelMilestone10", so they are matched by their
    // beginning.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("LevelMilestone", 0) == 0; }),
              c.milestone ? 1 : 0)
        << c.level;
    EXPECT_EQ(Total("gemsReceivedFromLevelup") - gemsBefore, ProgressionFormulas::GetGemsForLevel(c.level))
        << c.level;
    // The gems for the level are the last thing reported to the game stream, which is why back()
    // finds them; the item id is the level without padding.
    EXPECT_EQ(Lines(Stream::Game).back()["itemType"], "LevelUp");
    EXPECT_EQ(Lines(Stream::Game).back()["itemId"], std::to_string(c.level));
  }
}

}  // namespace
}  // namespace orvane::gralmok
