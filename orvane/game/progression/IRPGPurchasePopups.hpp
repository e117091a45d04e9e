#pragma once
#include <functional>
#include <string_view>

#include "orvane/common/core/Seam.hpp"
#include "orvane/common/currencies/CurrencyStorage.hpp"

namespace orvane::gralmok {

// The popups a purchase opens when it falls short; the interface installs
// them. Without them a shortfall just fails.
class IRPGPurchasePopups : public common::Seam<IRPGPurchasePopups> {
 public:
  virtual ~IRPGPurchasePopups() = default;
  // Offers the missing points for `gemsPrice` gems; `onConfirm` buys.
  virtual void ShowBuyMissingGems(int gemsPrice, std::function<void()> onConfirm,
                                  common::CurrencyStorage& storage) = 0;
  // The shop, on a tab (empty: its default).
  virtual void ShowShop(std::string_view tab, bool flag) = 0;
};

}  // namespace orvane::gralmok
