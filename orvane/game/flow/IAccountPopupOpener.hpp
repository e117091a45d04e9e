#pragma once
#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::gralmok {

// How the flow opens the account popup on its first panel once the menu has
// loaded; the interface installs it (AccountManagementPopupController).
class IAccountPopupOpener : public WorldSeam<IAccountPopupOpener> {
 public:
  virtual ~IAccountPopupOpener() = default;
  virtual void ShowAccManagementOnFirstTab() = 0;
};

}  // namespace orvane::gralmok
