/*
 * Keeps two currency displays in step with rpgController and sends presses on their buttons to the
 * shop. The button handlers last from creation to destruction, while the currency and purchase
 * subscriptions last from enabling to disabling. A purchase success adds a further listener for
 * the forced save, and cloud_ and forceSaveId_ together remember it so that StopWaitingForSave can
 * take it off again. Currency changes and the finished save both end in Refresh, which reads the
 * totals anew.
 */
#include "orvane/game/ui/CurrenciesMediator.hpp"

#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CurrenciesMediator);
ENGINE_TYPE(CurrenciesMediator);
ENGINE_METHOD(CurrenciesMediator, PointsPressed);
ENGINE_METHOD(CurrenciesMediator, GemsPressed);

void CurrenciesMediator::OnCreate() {
  if (!rpgController) rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  if (engine::ui::Button* b = pointsButton.Get()) b->onClick.Add(this, &CurrenciesMediator::PointsPressed);
  if (engine::ui::Button* b = gemsButton.Get()) b->onClick.Add(this, &CurrenciesMediator::GemsPressed);
}

void CurrenciesMediator::OnDestroy() {
  if (engine::ui::Button* b = pointsButton.Get()) b->onClick.RemoveOwner(this);
  if (engine::ui::Button* b = gemsButton.Get()) b->onClick.RemoveOwner(this);
}

void CurrenciesMediator::OnEnable() {
  // Without a controller neither subscription is made. OnDisable tests the same pointer, so adding
  // and removing stay paired.
  if (!rpgController) return;
  // Catches up on changes that went unheard while the component was disabled.
  Refresh();
  rpgController->OnCurrencyChange.Add(this, &CurrenciesMediator::HandleCurrencyChange);
  GralIAPMediator::Instance()->OnPurchaseSucceeded.Add(this, &CurrenciesMediator::HandlePurchaseSuccess);
}

void CurrenciesMediator::OnDisable() {
  if (!rpgController) return;
  rpgController->OnCurrencyChange.RemoveOwner(this);
  // The purchase flow may already be gone with its scene.
  if (GralIAPMediator::hasInstance()) GralIAPMediator::Instance()->OnPurchaseSucceeded.RemoveOwner(this);
  // The flag stays: the next enabling refreshes anyway.
  if (isDuringIAP) StopWaitingForSave();
}

void CurrenciesMediator::Refresh() {
  if (!rpgController) return;
  if (StatView* v = points.Get()) v->SetValue(static_cast<float>(rpgController->GetCurrencyValue("points")));
  if (StatView* v = gems.Get()) v->SetValue(static_cast<float>(rpgController->GetCurrencyValue("gems")));
}

void CurrenciesMediator::PointsPressed() {
  RPGPurchaseHelper::Instance()->ShowShop("currenciesPoints", true);
}

void CurrenciesMediator::GemsPressed() { RPGPurchaseHelper::Instance()->ShowShop("currenciesGems", false); }

void CurrenciesMediator::HandlePurchaseSuccess() {
  isDuringIAP = true;
  StopWaitingForSave();  // a second success before the save: one listener
  // The id belongs to this wrapper's callback list, so the wrapper is kept with it for the
  // removal.
  cloud_ = engine::Ref<cloud::CloudDataWrapper>(cloud::CloudDataWrapper::Instance());
  forceSaveId_ = cloud_->Actions().OnForceSaveSuccess.Add(this, &CurrenciesMediator::HandleForceSaveSuccess);
}

void CurrenciesMediator::HandleForceSaveSuccess() {
  isDuringIAP = false;
  // One save ends the wait: later forced saves do not call here until another purchase succeeds.
  StopWaitingForSave();
  Refresh();
}

// May be called with nothing pending: an empty cloud_ skips the removal and the two fields are
// just reset.
void CurrenciesMediator::StopWaitingForSave() {
  if (cloud::CloudDataWrapper* wrapper = cloud_.Get())
    wrapper->Actions().OnForceSaveSuccess.Remove(forceSaveId_);
  cloud_ = engine::Ref<cloud::CloudDataWrapper>();
  forceSaveId_ = 0;
}

}  // namespace orvane::gralmok
