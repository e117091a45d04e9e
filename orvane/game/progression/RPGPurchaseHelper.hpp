#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/progression/IRPGPurchasePopups.hpp"

namespace orvane::gralmok {

class PlayerRPGController;
struct CurrencyPackage;

// Opens the popups of the progression economy: the shop on a tab, the offer
// to pay missing points with gems, the notice that the gems do not suffice,
// and the points received for a converted package.
class RPGPurchaseHelper : public common::SingletonBehaviour<RPGPurchaseHelper>, public IRPGPurchasePopups {
 public:
  RPGPurchaseHelper() = default;
  RPGPurchaseHelper(const RPGPurchaseHelper& o) : SingletonBehaviour(o) {}
  RPGPurchaseHelper& operator=(const RPGPurchaseHelper&) { return *this; }

  void OnCreate() override;
  void OnDestroy() override;

  void ShowShop(std::string_view tab, bool flag) override;
  void ShowBuyMissingGems(int gemsPrice, std::function<void()> onConfirm,
                          common::CurrencyStorage& storage) override;
  void ShowNotEnoughGemsPopup();
  void OpenAttributesShop();

 private:
  void OnCurrencyPackBought(const CurrencyPackage& pack);

  PlayerRPGController* rpgController_ = nullptr;
};

}  // namespace orvane::gralmok
