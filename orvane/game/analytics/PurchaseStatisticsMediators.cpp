/*
 * Connects purchases to the game counters and the analytics reports. IAPStatisticsMediator handles
 * rewarded real-money purchases; the other two both listen to the player's spending events, one to
 * report them and one to count them. Neither of those two uses the other's results, so each can be
 * enabled alone. Handlers are attached in OnEnable and removed by owner in OnDisable.
 */
#include "orvane/game/analytics/PurchaseStatisticsMediators.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/data/Codecs.hpp"
#include "log/Log.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/analytics/PurchaseTiming.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(IAPStatisticsMediator);
ENGINE_TYPE(IAPStatisticsMediator);
ENGINE_COMPONENT(PurchaseStatisticsAnalyticsMediator);
ENGINE_TYPE(PurchaseStatisticsAnalyticsMediator);
ENGINE_COMPONENT(RpgStatisticsMediator);
ENGINE_TYPE(RpgStatisticsMediator);

namespace {

PlayerRPGController& Player() { return PlayerSaveManager::Instance()->GetMainPlayerRPGController(); }

int PvpPercentageNow() {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  // Matches what PvpPercentage returns when there is no gameplay time, so a missing save and a new
  // player report the same share.
  if (!save) return 100;
  common::GameplayStatistics& statistics = save->GameStatistics();
  return PurchaseTiming::PvpPercentage(statistics.GetStat("gameplayTime", "pvp", "total"),
                                       statistics.GetStat("gameplayTime"));
}

// Any owner must provide handlers under these three names with matching parameters. Skill
// purchases go to OnSkillLevelChanged, unlike the other two, whose names match their events.
template <class Owner>
void AddSpendingHandlers(Owner* owner) {
  PlayerRPGController& player = Player();
  player.OnAttributeBought.Add(owner, &Owner::OnAttributeBought);
  player.OnSkillBought.Add(owner, &Owner::OnSkillLevelChanged);
  player.OnCurrencyPackBought.Add(owner, &Owner::OnCurrencyPackBought);
}

void RemoveSpendingHandlers(const engine::Component* owner) {
  // Checked first because Player() goes through the manager's instance, which may be gone during
  // shutdown.
  if (!PlayerSaveManager::hasInstance()) return;
  PlayerRPGController& player = Player();
  player.OnAttributeBought.RemoveOwner(owner);
  player.OnSkillBought.RemoveOwner(owner);
  player.OnCurrencyPackBought.RemoveOwner(owner);
}

}  // namespace

void IAPStatisticsMediator::OnEnable() {
  GralIAPMediator::Instance()->OnPurchaseRewarded.Add(this, &IAPStatisticsMediator::OnIAPPurchased);
}

void IAPStatisticsMediator::OnDisable() {
  if (GralIAPMediator::hasInstance()) GralIAPMediator::Instance()->OnPurchaseRewarded.RemoveOwner(this);
}

void IAPStatisticsMediator::OnIAPPurchased(const common::IAPResponse& response) {
  // A response without a purchase object adds no gems but is still reported below. Several gem
  // rewards are counted one by one, so 100 and 20 make two calls.
  if (response.iapObject)
    for (const common::Currency& reward : response.iapObject->rewards)
      if (reward.CurrencyName() == "gems") GralStatisticsController::Instance()->GemsBought(reward.Value());
  GralAnalyticsController::Instance()->ReportIAPPurchase(response, PvpPercentageNow());
}

void PurchaseStatisticsAnalyticsMediator::OnEnable() { AddSpendingHandlers(this); }
void PurchaseStatisticsAnalyticsMediator::OnDisable() { RemoveSpendingHandlers(this); }

void PurchaseStatisticsAnalyticsMediator::OnAttributeBought(AttributeType attribute, int level,
                                                            const std::vector<common::Currency>& prices) {
  ReportItemPurchase(GralAnalyticsController::Attribute, engine::EnumName(attribute), level, prices);
}

void PurchaseStatisticsAnalyticsMediator::OnSkillLevelChanged(const std::string& skill, int level, int gems) {
  // Wraps the gem price in a one-entry list, so skills and attributes share the same reporting
  // path.
  ReportItemPurchase(GralAnalyticsController::Skill, skill, level, {common::Currency("gems", gems)});
}

void PurchaseStatisticsAnalyticsMediator::ReportItemPurchase(std::string_view itemType,
                                                             std::string_view itemId, int level,
                                                             const std::vector<common::Currency>& prices) {
  common::PurchaseData* records = PurchaseStatisticsCounter::Records();
  if (!records) return;
  // Has to run before the checks below, which read the same records. The result is the real money
  // behind the prices, and 0 means there is none to report.
  const float dollars = PurchaseStatisticsCounter::ItemBought(*records, prices);
  GralAnalyticsController* reports = GralAnalyticsController::Instance();
  for (const common::Currency& price : prices)
    reports->ReportCurrencySpent(price.CurrencyName(), static_cast<float>(price.Value()), itemType, itemId);
  // Dollars become whole cents, rounded rather than cut off: 0.126 dollars is 12.6 cents and is
  // reported as 13. An amount as small as 0.004 is still reported, as 0 cents.
  if (dollars > 0.0f)
    reports->ReportPurchaseAfterIAP(itemType, itemId, level,
                                    static_cast<int>(std::nearbyint(dollars * 100.0f)));
  // The second condition excludes players who have made no real-money purchase. The last argument
  // of the report tells whether the player has made exactly one.
  if (records->PurchaseCountAfterLastIap() == 1 && records->IapCount() >= 1) {
    PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
    reports->ReportFirstPurchaseAfterIAP(itemType, itemId, level, records->LastIapValue(),
                                         save ? save->GameStatistics().GetStat("gameplayTime") : 0,
                                         records->IapCount() == 1);
  }
}

void PurchaseStatisticsAnalyticsMediator::OnCurrencyPackBought(const CurrencyPackage& package) {
  common::PurchaseData* records = PurchaseStatisticsCounter::Records();
  if (!records) return;
  const common::Currency& result = package.ResultCurrency();
  const common::Currency& source = package.SourceCurrency();
  // The returned amount decides only the log line; both currency reports below go out either way.
  if (PurchaseStatisticsCounter::CurrencyPackBoughtForAnotherCurrency(*records, result, source) > 0.0f)
    logging::Info("stats", "Bought currency pack for real money");
  // The amount received serves as the pack's id in both reports. A pack of 1000 points for 50 gems
  // reports 50 gems spent and 1000 points received, each with "1000".
  const std::string value = std::to_string(result.Value());
  GralAnalyticsController* reports = GralAnalyticsController::Instance();
  reports->ReportCurrencySpent(source.CurrencyName(), static_cast<float>(source.Value()),
                               GralAnalyticsController::CurrencyPack, value);
  reports->ReportCurrencyReceived(result.CurrencyName(), result.Value(),
                                  GralAnalyticsController::CurrencyPack, value);
}

void RpgStatisticsMediator::OnEnable() { AddSpendingHandlers(this); }
void RpgStatisticsMediator::OnDisable() { RemoveSpendingHandlers(this); }

void RpgStatisticsMediator::OnSkillLevelChanged(const std::string&, int, int gems) {
  logging::Debug("cloud", "RpgStatisticsMediator.OnSkillLevelChanged");
  GralStatisticsController::Instance()->GemsSpent(GralStatisticsController::GemsSpendTarget::Skills, gems);
}

void RpgStatisticsMediator::OnAttributeBought(AttributeType attribute, int level,
                                              const std::vector<common::Currency>& prices) {
  // The full price in points for this level, compared below with the points actually paid to find
  // the part covered by gems.
  const int price = ProgressionFormulas::GetAttributePrice(level);
  logging::Debug("cloud", "RpgStatisticsMediator.OnAttributeBought");
  GralStatisticsController* statistics = GralStatisticsController::Instance();
  int pointsPaid = 0;
  for (const common::Currency& paid : prices) {
    if (paid.CurrencyName() == "gems") {
      logging::Debug("cloud", "paid gems: {}", paid.Value());
      // Gems paid for an attribute go to the Points target, because they replace missing points.
      // For a price of 100 paid with 60 points and 4 gems, the calls are GemsSpent with 4,
      // PointsBought with 40 and PointsSpentOnAttribute with 60.
      statistics->GemsSpent(GralStatisticsController::GemsSpendTarget::Points, paid.Value());
    } else if (paid.CurrencyName() == "points") {
      logging::Debug("cloud", "paid points: {}", paid.Value());
      pointsPaid = paid.Value();
      // The points the gems stood in for were bought.
      if (price != paid.Value()) statistics->PointsBought(price - paid.Value());
    }
  }
  // A points entry of 0 counts the whole price as bought above and adds no spending on the
  // attribute here.
  if (pointsPaid > 0) statistics->PointsSpentOnAttribute(attribute, pointsPaid);
}

void RpgStatisticsMediator::OnCurrencyPackBought(const CurrencyPackage& package) {
  // Only packs that turn gems into points are counted here; any other pair of currencies leaves
  // the counters unchanged.
  if (package.ResultCurrency().CurrencyName() != "points" ||
      package.SourceCurrency().CurrencyName() != "gems")
    return;
  GralStatisticsController* statistics = GralStatisticsController::Instance();
  statistics->GemsSpent(GralStatisticsController::GemsSpendTarget::Points, package.SourceCurrency().Value());
  statistics->PointsBought(package.ResultCurrency().Value());
}

}  // namespace orvane::gralmok
