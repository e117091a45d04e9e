#pragma once
#include <string_view>

#include "engine/core/Ref.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Value.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class TeamPortalController;

// Shares team portals across the room. The local player's opening and its
// break-off go to the other phones by remote call; when its opening
// completes, the open portal is written into the room properties
// ("TPOpenTime", "TPPosition", "TPDirection" + the team's name), and every
// phone, the opener's too, opens the portal when that change arrives. A
// phone that comes later opens the portals still running from the same
// properties, with the time since they opened, and takes over the cooldown
// of those already closed.
class NetworkTeamPortalController : public network::NetworkBehaviour {
 public:
  static constexpr std::string_view kOpenTimeKey = "TPOpenTime";
  static constexpr std::string_view kPositionKey = "TPPosition";
  static constexpr std::string_view kDirectionKey = "TPDirection";
  static constexpr const char* kPortalOpenStartRPC = "PortalOpenStartRPC";
  static constexpr const char* kInterruptPortalOpenRPC = "InterruptPortalOpenRPC";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Opens the team's portal from the room's properties, if it still runs,
  // or takes over its team's cooldown.
  void OpenPortalFromRoom(Team team);
  void OnRoomPropertiesChanged(const rooms::PropertyTable& changed);
  void PortalOpenStartRPC(const rooms::Value::Array& args);
  void InterruptPortalOpenRPC(const rooms::Value::Array& args);

 private:
  void OnPortalOpeningStarted(common::CharacterCache* character);
  void OnPortalOpeningInterrupted(common::CharacterCache* character);
  void OnPortalOpened(common::CharacterCache* character);
  void SendAboutLocalPlayer(const char* method, common::CharacterCache* character);
  static common::CharacterCache* CharacterOfCall(const char* method, const rooms::Value::Array& args);

  engine::Ref<TeamPortalController> portalController_;
};

}  // namespace orvane::gralmok
