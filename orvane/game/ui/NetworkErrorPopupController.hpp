#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/connection/RoomErrorKind.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

class PopupNameMap;

// Tells the player when joining, creating or keeping a room fails: the
// information popup or the question of the kind of error, shown through the
// popup manager with the caller's actions on its buttons; and the question
// whether to rejoin the game left for a purchase. The actions are set after
// the popup is shown, because showing resets them; a popup type missing from
// the manager's list (logged there) stops the call.
class NetworkErrorPopupController : public common::SingletonBehaviour<NetworkErrorPopupController>,
                                    public network::INetworkErrorPopups {
 public:
  // OK closes the popup, then runs `onOk`; the close button is shown.
  void ShowNetworkErrorInfoPopup(network::RoomErrorKind kind, std::optional<std::string_view> description,
                                 Action onOk, Action onClose) override;
  // OK and No close the query, then run their action.
  void ShowNetworkErrorQueryPopup(network::RoomErrorKind kind, std::optional<std::string_view> description,
                                  Action onOk, Action onClose, Action onNo) override;
  // "Would you like to connect to the previous game?": Yes, New game, or close.
  void ShowNetworkRejoinAfterIAPPopup(Action onYes, Action onClose, Action onNewGame);
  void HideAllPopups(bool alsoLoading, bool alsoShop) override;
  void ShowSimpleLoading() override;
  void HideSimpleLoading() override;

  // The information popup of the kind; the generic one outside the kinds.
  static const std::string& InfoPopupType(const PopupNameMap& map, network::RoomErrorKind kind);
  // What is logged for the kind (empty: nothing).
  static std::string_view InfoLogText(network::RoomErrorKind kind);
  // The popup that asks about the kind; the generic query outside the kinds.
  static const std::string& QueryPopupType(const PopupNameMap& map, network::RoomErrorKind kind);

  ENGINE_FIELDS(NetworkErrorPopupController)
};

}  // namespace orvane::gralmok
