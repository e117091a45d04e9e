#pragma once
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/cloud/accounts/CloudErrorPopupKind.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// What the account error handling asks of the game's cloud error handler
// and its popups, which build later; the error handler installs itself in
// the world at start-up.
class ICloudErrorScreens : public common::Seam<ICloudErrorScreens> {
 public:
  virtual ~ICloudErrorScreens() = default;

  // The error handler's multicast overrides: while a handler is in one, the
  // matching errors go to it instead of the general reactions.
  virtual engine::Callbacks<const CloudResult&>& LoginEmailErrorOverride() = 0;
  virtual engine::Callbacks<const CloudResult&>& ResetPassErrorOverride() = 0;

  // An information popup of that kind without OK or close action.
  virtual void ShowCloudErrorInfoPopup(CloudErrorPopupKind kind, std::string_view description,
                                       std::string_view okText, bool showCloseButton, bool hideOnOk) = 0;
  virtual void HideLoginErrorPopup() = 0;
  virtual void ShowForceUpdate(const CloudResult& result, bool withDescription) = 0;
  virtual void ShowMaintenaceBreak(const CloudResult& result, bool withDescription) = 0;
  virtual void ShowPlayerDataLoadFailed() = 0;
  // Stops using the cloud global configuration until the application restarts.
  virtual void TempDisableCloudConfig() = 0;
};

}  // namespace orvane::cloud
