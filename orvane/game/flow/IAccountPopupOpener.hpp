#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// How the flow opens the account popup on its first panel once the menu has
// loaded; the interface installs it (AccountManagementPopupController).
class IAccountPopupOpener : public common::Seam<IAccountPopupOpener> {
 public:
  virtual ~IAccountPopupOpener() = default;
  virtual void ShowAccManagementOnFirstTab() = 0;
};

}  // namespace orvane::gralmok
