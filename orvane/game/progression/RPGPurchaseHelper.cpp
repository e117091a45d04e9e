/*
 * Connects the progression economy to the purchase screens. It installs itself as the popup
 * interface and listens to the player controller for converted packages. The popups lead into one
 * another: an offer the player cannot afford opens the notice about missing gems, and confirming
 * that opens the shop's attributes tab. When no screens are installed, each request returns
 * without showing anything.
 */
#include "orvane/game/progression/RPGPurchaseHelper.hpp"

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RPGPurchaseHelper);

void RPGPurchaseHelper::OnCreate() {
  IRPGPurchasePopups::Install(this);
  // A raw pointer can be kept because the controller is a member of PlayerSaveManager, which
  // rebinds that same object when the save changes.
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  rpgController_->OnCurrencyPackBought.Add(this, &RPGPurchaseHelper::OnCurrencyPackBought);
}

void RPGPurchaseHelper::OnDestroy() {
  if (IRPGPurchasePopups::Current() == this) IRPGPurchasePopups::Install(nullptr);
  // The controller goes away with PlayerSaveManager, so during shutdown the pointer may be
  // followed only while the manager still exists.
  if (rpgController_ && PlayerSaveManager::hasInstance())
    rpgController_->OnCurrencyPackBought.RemoveOwner(this);
}

void RPGPurchaseHelper::ShowShop(std::string_view tab, bool flag) {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (!screens) return;
  GameConfigManager* configs = GameConfigManager::Instance();
  screens->ShowShop(tab, &configs->Get<GralIAPConfig>(), &configs->Get<EconomyConfig>(),
                    rpgController_->GetCurrencyValue("gems"), rpgController_->GetCurrencyValue("points"),
                    flag);
}

void RPGPurchaseHelper::ShowBuyMissingGems(int gemsPrice, std::function<void()> onConfirm,
                                           common::CurrencyStorage& storage) {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (!screens) return;
  const common::Currency* gems = ProgressionQueries::GetCurrency("gems", storage);
  // A missing gem currency counts as 0. With 120 gems a price of 150 is not affordable; a balance
  // equal to the price is.
  const bool affordable = (gems ? gems->Value() : 0) >= gemsPrice;
  CustomInfo info;
  info.description.clear();
  info.okText = std::to_string(gemsPrice);
  info.closeVisible = true;
  info.okCloses = true;
  info.okAffordable = affordable;
  // The choice is made while the popup is built: OK runs the caller's action if the gems suffice,
  // otherwise it leads to the notice. `onConfirm` is never called in the second case.
  info.onOk = affordable ? std::move(onConfirm) : [this] { ShowNotEnoughGemsPopup(); };
  screens->ShowCustomInfo(PurchasePopupType::BuyMissingPoints, std::move(info));
}

void RPGPurchaseHelper::ShowNotEnoughGemsPopup() {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (!screens) return;
  CustomInfo info;
  info.onOk = [this] { OpenAttributesShop(); };
  screens->ShowCustomInfo(PurchasePopupType::NotEnoughGems, std::move(info));
}

void RPGPurchaseHelper::OpenAttributesShop() { ShowShop("attributes", false); }

void RPGPurchaseHelper::OnCurrencyPackBought(const CurrencyPackage& pack) {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (!screens) return;
  // The shop closes before the received points are shown, so the two popups are not open together.
  if (screens->IsPopupOpen(PurchasePopupType::Shop)) screens->HidePopup(PurchasePopupType::Shop);
  screens->ShowResourcesReceived(PurchasePopupType::PointsReceived, pack.ResultCurrency().Value());
}

}  // namespace orvane::gralmok
