#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"

namespace orvane::gralmok {

// The purchase flow's screens as popups of the popup manager: the waiting
// popup, the gems and points notices, information popups and the shop. It
// stands in the world for IPurchaseScreens while it is enabled, and passes
// the flow controller's customisation-loaded notification on to the
// purchase flow; it sits beside the manager, after the flow controller exists.
class PurchaseScreens : public engine::Component, public IPurchaseScreens {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void ShowSimpleLoading(std::string_view text) override;
  void HideSimpleLoading() override;
  bool IsPopupOpen(std::string_view type) override;
  void HidePopup(std::string_view type) override;
  // Shows the shop popup and fills it; `tab` is the source it was opened
  // from and `flag` scrolls it to the converters.
  void ShowShop(std::string_view tab, const GralIAPConfig* iap, const EconomyConfig* economy, int gems,
                int points, bool flag) override;
  void ShowResourcesReceived(std::string_view type, int count) override;
  void ShowCustomInfo(std::string_view type, CustomInfo info) override;
  std::string ActiveSceneName() override;
  int QualityLevel() override;

  ENGINE_FIELDS(PurchaseScreens)

 private:
  void OnCustomisationLoaded(QuitReason reason);
};

}  // namespace orvane::gralmok
