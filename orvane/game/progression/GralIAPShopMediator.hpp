#pragma once
#include <optional>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "orvane/common/purchases/IAPObject.hpp"

namespace orvane::gralmok {

class GralIAPShopController;
class IShopPopup;

// Binds the shop popup and its product buttons to the purchase flow, and
// reports shop use.
class GralIAPShopMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnPurchaseRequested(const common::IAPObject& product);
  void OnShopOpened();

 private:
  std::string Source() const;
  static int PvpGameplayTime();

  GralIAPShopController* shopController_ = nullptr;
  IShopPopup* shopPopup_ = nullptr;
  std::optional<common::IAPObject> selectedProduct_;
  engine::CallbackId requestedId_ = 0, openedId_ = 0;
};

}  // namespace orvane::gralmok
