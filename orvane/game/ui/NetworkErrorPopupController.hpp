#pragma once
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/connection/NetworkErrorType.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

class PopupNameMap;

// Asks the player what to do when a room connection fails or breaks: a query
// popup per kind of error (retry or not), or an information popup, shown
// through the popup manager with the caller's actions on its buttons.
class NetworkErrorPopupController : public common::SingletonBehaviour<NetworkErrorPopupController>,
                                    public network::INetworkErrorPopups {
 public:
  // An information popup; an empty message shows the kind's own text.
  void ShowNetworkErrorInfoPopup(network::NetworkErrorType kind, std::string_view message, Action onConfirm,
                                 Action onClose) override;
  // The query popup of the kind; an empty message keeps the popup's own text.
  void ShowNetworkErrorQueryPopup(network::NetworkErrorType kind, std::string_view message, Action onConfirm,
                                  Action onClose, Action onDecline) override;
  void HideAllPopups(bool alsoLoading, bool alsoShop) override;
  void ShowSimpleLoading() override;
  void HideSimpleLoading() override;

  // The popup type that asks about the kind of error.
  static const std::string& QueryPopupType(const PopupNameMap& map, network::NetworkErrorType kind);
  // What the information popup says about the kind when the caller says nothing.
  static std::string_view InfoText(network::NetworkErrorType kind);

  ENGINE_FIELDS(NetworkErrorPopupController)
};

}  // namespace orvane::gralmok
