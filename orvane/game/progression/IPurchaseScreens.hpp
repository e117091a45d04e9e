#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/config/QuitReason.hpp"

namespace orvane::gralmok {

class GralIAPConfig;
class EconomyConfig;

// The popup types the purchase screens name (the interface's popup map
// carries the same names).
namespace PurchasePopupType {
inline constexpr std::string_view Shop = "shop";
inline constexpr std::string_view BuyMissingPoints = "buyMissingPoints";
inline constexpr std::string_view NotEnoughGems = "notEnoughGems";
inline constexpr std::string_view PointsReceived = "pointsReceived";
inline constexpr std::string_view GemsReceived = "gemsReceived";
inline constexpr std::string_view CustomInfoPopupType = "customInfo";
}  // namespace PurchasePopupType

// The contents of an information popup with one OK button.
struct CustomInfo {
  std::string description;  // empty: the popup's own
  std::string okText;       // empty: the popup's own
  bool closeVisible = true;
  bool okCloses = true;
  bool okAffordable = true;
  std::function<void()> onOk;  // runs after the popup's own OK handling
};

// What the purchase flow and shops need of the interface and the game flow,
// which install it at start-up. Without one nothing is shown.
class IPurchaseScreens : public common::Seam<IPurchaseScreens> {
 public:
  virtual ~IPurchaseScreens() = default;

  virtual void ShowSimpleLoading(std::string_view text) = 0;
  virtual void HideSimpleLoading() = 0;
  virtual bool IsPopupOpen(std::string_view type) = 0;
  virtual void HidePopup(std::string_view type) = 0;
  // The shop on a tab (empty: none), filled from the configurations and amounts.
  virtual void ShowShop(std::string_view tab, const GralIAPConfig* iap, const EconomyConfig* economy,
                        int gems, int points, bool flag) = 0;
  // A resources-received popup of that type showing `count`.
  virtual void ShowResourcesReceived(std::string_view type, int count) = 0;
  // An information popup of that type.
  virtual void ShowCustomInfo(std::string_view type, CustomInfo info) = 0;
  virtual std::string ActiveSceneName() = 0;
  virtual int QualityLevel() = 0;

  // The customisation scene finished loading after a match, with why it was left.
  engine::Callbacks<QuitReason> CustomisationLoaded;
};

}  // namespace orvane::gralmok
