#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/Currency.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Counts the gems of a real-money purchase and reports the purchase. The
// purchase's record (pools and history) is made by the purchase records'
// own handler, which runs first, so the report sees the purchase counted.
class IAPStatisticsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnIAPPurchased(const common::IAPResponse& response);

  ENGINE_FIELDS(IAPStatisticsMediator)
};

// Reports spending of currencies, with the real money behind them.
class PurchaseStatisticsAnalyticsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnAttributeBought(AttributeType attribute, int level, const std::vector<common::Currency>& prices);
  void OnSkillLevelChanged(const std::string& skill, int level, int gems);
  void OnCurrencyPackBought(const CurrencyPackage& package);

  ENGINE_FIELDS(PurchaseStatisticsAnalyticsMediator)

 private:
  void ReportItemPurchase(std::string_view itemType, std::string_view itemId, int level,
                          const std::vector<common::Currency>& prices);
};

// Keeps the gem and point counters of the game statistics for purchases
// made with currencies.
class RpgStatisticsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSkillLevelChanged(const std::string& skill, int level, int gems);
  void OnAttributeBought(AttributeType attribute, int level, const std::vector<common::Currency>& prices);
  void OnCurrencyPackBought(const CurrencyPackage& package);

  ENGINE_FIELDS(RpgStatisticsMediator)
};

}  // namespace orvane::gralmok
