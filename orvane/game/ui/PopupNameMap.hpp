#pragma once
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The type names under which the popup manager finds its popups (editor
// data; the defaults are the names the game's popups carry).
class PopupNameMap : public engine::Asset {
 public:
  const std::string& SimpleLoading() const { return simpleLoading; }
  const std::string& ChooseMode() const { return chooseMode; }
  const std::string& Shop() const { return shop; }
  const std::string& AccManagementType() const { return accManagementType; }
  const std::string& CustomQuery() const { return customQuery; }
  const std::string& ReconnectAfterIAP() const { return reconnectAfterIAP; }
  const std::string& DetailedSkillPopupType() const { return detailedSkillPopupType; }
  const std::string& RoomDisconnectedErrorQuery() const { return roomDisconnectedErrorQuery; }
  const std::string& RoomConnectionErrorQuery() const { return roomConnectionErrorQuery; }
  const std::string& RoomFullErrorQuery() const { return roomFullErrorQuery; }
  const std::string& CustomInfoPopupType() const { return customInfoPopupType; }
  const std::string& UnknownErrorPopupType() const { return unknownErrorPopupType; }
  const std::string& NoInternetPopupType() const { return noInternetPopupType; }
  const std::string& MultipleLoginsPopupType() const { return multipleLoginsPopupType; }
  const std::string& VersionUnsupportedPopupType() const { return versionUnsupportedPopupType; }
  const std::string& LoginError() const { return loginError; }
  const std::string& ServerMaintenance() const { return serverMaintenance; }

  std::string simpleLoading = "simpleLoading";
  std::string chooseMode = "chooseMode";
  std::string shop = "shop";
  std::string accManagementType = "accManagement";
  std::string customQuery = "customQuery";
  std::string reconnectAfterIAP = "reconnectAfterIAP";
  std::string detailedSkillPopupType = "detailedSkill";
  std::string roomDisconnectedErrorQuery = "roomDisconnectedErrorQuery";
  std::string roomConnectionErrorQuery = "roomConnectionErrorQuery";
  std::string roomFullErrorQuery = "roomFullErrorQuery";
  std::string customInfoPopupType = "customInfo";
  std::string unknownErrorPopupType = "unknownError";
  std::string noInternetPopupType = "noInternet";
  std::string multipleLoginsPopupType = "multipleLogins";
  std::string versionUnsupportedPopupType = "versionUnsupported";
  std::string loginError = "loginError";
  std::string serverMaintenance = "serverMaintenance";

  ENGINE_FIELDS(PopupNameMap, simpleLoading, chooseMode, shop, accManagementType, customQuery,
                reconnectAfterIAP, detailedSkillPopupType, roomDisconnectedErrorQuery,
                roomConnectionErrorQuery, roomFullErrorQuery, customInfoPopupType, unknownErrorPopupType,
                noInternetPopupType, multipleLoginsPopupType, versionUnsupportedPopupType, loginError,
                serverMaintenance)
};

}  // namespace orvane::gralmok
