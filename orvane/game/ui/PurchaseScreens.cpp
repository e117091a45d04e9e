/*
 * Carries out the purchase flow's screen requests through the popup manager and the loading
 * indicator. The Show methods for the shop, the notices and the information popups have
 * PopupCreator show a popup, cast what it returns to the expected class and fill it only if the
 * cast succeeds. Enabling makes this object the current one and subscribes it to the flow
 * controller; disabling undoes both.
 */
#include "orvane/game/ui/PurchaseScreens.hpp"

#include <optional>

#include "engine/data/Scenes.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/ResourcesReceivedPopup.hpp"
#include "orvane/game/ui/ShopPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PurchaseScreens);
ENGINE_TYPE(PurchaseScreens);

namespace {
// Turns an empty text into "not given". The result is a view into the caller's string, so that
// string must outlive its use.
std::optional<std::string_view> GivenText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}
}  // namespace

void PurchaseScreens::OnEnable() {
  Install(this);
  // The purchase flow hears of customisation's arrival after a match here:
  // it grants a purchase answered during the match only then.
  if (GlobalFlowController::hasInstance())
    GlobalFlowController::Instance()->customisationLoaded.Add(this, &PurchaseScreens::OnCustomisationLoaded);
}

void PurchaseScreens::OnDisable() {
  // Gives up the place only if it still holds it: an object installed since then stays current.
  if (Current() == this) Install(nullptr);
  if (GlobalFlowController::hasInstance())
    GlobalFlowController::Instance()->customisationLoaded.RemoveOwner(this);
}

void PurchaseScreens::OnCustomisationLoaded(QuitReason reason) {
  if (!CustomisationLoaded.Empty()) CustomisationLoaded.Invoke(reason);
}

void PurchaseScreens::ShowSimpleLoading(std::string_view text) {
  LoadingIndicatorController::Instance()->ShowSimpleLoading(text);
}

void PurchaseScreens::HideSimpleLoading() { LoadingIndicatorController::Instance()->HideSimpleLoading(); }

// True only for a popup that both exists and is shown; a missing manager or a hidden popup counts
// as closed.
bool PurchaseScreens::IsPopupOpen(std::string_view type) {
  if (!PopupCreator::hasInstance()) return false;
  const GralPopup* popup = PopupCreator::Instance()->GetPopupWithType(type);
  return popup && popup->isShown;
}

void PurchaseScreens::HidePopup(std::string_view type) {
  if (PopupCreator::hasInstance()) PopupCreator::Instance()->HideGralPopup(type);
}

void PurchaseScreens::ShowShop(std::string_view tab, const GralIAPConfig* iap, const EconomyConfig* economy,
                               int gems, int points, bool flag) {
  PopupCreator* creator = PopupCreator::Instance();
  // The popup is shown before it is filled. If the cast yields null, whatever was shown stays up
  // unfilled.
  if (auto* shop = dynamic_cast<ShopPopup*>(creator->ShowGralPopup(creator->PopupMap().Shop())))
    shop->RefreshInapValues(tab, iap, economy, gems, points, flag);
}

void PurchaseScreens::ShowResourcesReceived(std::string_view type, int count) {
  if (auto* notice = dynamic_cast<ResourcesReceivedPopup*>(PopupCreator::Instance()->ShowGralPopup(type)))
    notice->SetResourcesCount(count);
}

void PurchaseScreens::ShowCustomInfo(std::string_view type, CustomInfo info) {
  auto* popup = dynamic_cast<CustomInfoPopup*>(PopupCreator::Instance()->ShowGralPopup(type));
  if (!popup) return;
  // Both texts are views into info, which is this call's own copy and lives until it returns.
  popup->FillParameters(GivenText(info.description), GivenText(info.okText), info.closeVisible,
                        info.okCloses);
  popup->SetOkButtonTextColor(info.okAffordable);
  // Set after the popup is shown and filled, and only when there is an action; moving it out is
  // fine because info is not used afterwards.
  if (info.onOk) popup->SetOnOkClickedCustomMethod(std::move(info.onOk));
}

std::string PurchaseScreens::ActiveSceneName() { return engine::Scenes::Current().Active().Name(); }

int PurchaseScreens::QualityLevel() { return engine::QualitySettings::Current().Level(); }

}  // namespace orvane::gralmok
