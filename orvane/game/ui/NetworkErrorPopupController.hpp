#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/connection/NetworkErrorType.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// The network error popups: an information popup (confirm) or a yes/no query
// (confirm, decline), each of one error kind, with the actions wired to its
// buttons. Showing one hides the loading indicator. Until the screens come,
// the open popup is kept as a record its buttons can be pressed on.
class NetworkErrorPopupController : public common::SingletonBehaviour<NetworkErrorPopupController>,
                                    public network::INetworkErrorPopups {
 public:
  struct Popup {
    network::NetworkErrorType kind = network::NetworkErrorType::Disconnected;
    bool query = false;
    std::string message;
    Action onConfirm, onClose, onDecline;
  };

  NetworkErrorPopupController() = default;
  NetworkErrorPopupController(const NetworkErrorPopupController& o) : SingletonBehaviour(o) {}
  NetworkErrorPopupController& operator=(const NetworkErrorPopupController&) { return *this; }

  void ShowNetworkErrorInfoPopup(network::NetworkErrorType kind, std::string_view message, Action onConfirm,
                                 Action onClose) override;
  void ShowNetworkErrorQueryPopup(network::NetworkErrorType kind, std::string_view message, Action onConfirm,
                                  Action onClose, Action onDecline) override;
  // Forwarded to PopupCreator.
  void HideAllPopups(bool alsoLoading, bool alsoShop) override;
  void ShowSimpleLoading() override;
  void HideSimpleLoading() override;

  const std::optional<Popup>& Shown() const { return shown_; }
  int ShownCount() const { return shownCount_; }
  // The buttons: each closes the popup, then runs its action.
  void Confirm();
  void Decline();
  // Closes without running anything.
  void Hide() { shown_.reset(); }

 private:
  void Show(Popup popup);
  void Press(Action Popup::*button);

  std::optional<Popup> shown_;
  int shownCount_ = 0;
};

}  // namespace orvane::gralmok
