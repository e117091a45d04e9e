#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "orvane/cloud/accounts/CloudErrorPopupKind.hpp"
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// The popups of the cloud error handling, which the interface layer shows
// (CloudErrorPopupController installs itself); without one nothing shows.
class ICloudErrorPopups : public common::Seam<ICloudErrorPopups> {
 public:
  using Action = std::function<void()>;
  virtual ~ICloudErrorPopups() = default;

  // The popup of the kind. A missing description, or a missing or empty OK
  // text, keeps the popup's own. Without an OK action OK only closes it.
  virtual void ShowCloudErrorInfoPopup(cloud::CloudErrorPopupKind kind,
                                       std::optional<std::string_view> description, std::string_view okText,
                                       Action okAction, Action closeAction, bool showCloseButton,
                                       bool hideOnOk) = 0;
  // A two-button question.
  virtual void ShowCloudErrorQueryPopup(std::string_view description, std::string_view okText,
                                        Action okAction, Action closeAction, bool showCloseButton,
                                        bool hideOnOk, Action noAction, bool hideOnNo,
                                        std::string_view noText) = 0;
  // The login popup for a failed stored login: each action runs at most once.
  virtual void ShowCloudErrorCredentialsPopup(Action retry, Action continueAsGuest) = 0;
  virtual void HideLoginErrorPopup() = 0;

  virtual void ShowSimpleLoading(std::string_view text) = 0;
  virtual void HideSimpleLoading() = 0;
  virtual void HideAllPopups(bool includeSimpleLoading, bool includeShop) = 0;
};

}  // namespace orvane::gralmok
