/*
 * Holds the popup type names as editable strings with built-in defaults, read through one accessor
 * each. PopupCreator::PopupMap() hands out either the assigned asset or a default-built instance,
 * and the name read from it goes to GetPopupWithType, which compares it with each popup's
 * PopupType. A name that matches no popup on the list yields null and a logged warning, so a value
 * here and the type on its popup have to change together.
 */
#pragma once
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The type names under which the popup manager finds its popups, so no
// caller spells one itself. Each value is the PopupType of one popup of the
// manager's list (the defaults are the names the game's popup templates carry).
class PopupNameMap : public engine::Asset {
 public:
  // The accessors return references to the members, not copies: a reference kept by a caller shows
  // a later change of the name.
  const std::string& AccManagementType() const { return accManagementType; }
  const std::string& DetailedSkillPopupType() const { return detailedSkillPopupType; }
  const std::string& CustomInfoPopupType() const { return customInfoPopupType; }
  const std::string& NoInternetPopupType() const { return noInternetPopupType; }
  const std::string& UnknownErrorPopupType() const { return unknownErrorPopupType; }
  const std::string& VersionUnsupportedPopupType() const { return versionUnsupportedPopupType; }
  const std::string& MultipleLoginsPopupType() const { return multipleLoginsPopupType; }
  // PopupCreator itself depends on this name and on Shop(): ShowGralPopup dismisses the popup
  // found under this one before showing another, and HideAllPopups spares both unless asked.
  const std::string& SimpleLoading() const { return simpleLoading; }
  const std::string& Shop() const { return shop; }
  const std::string& ChooseMode() const { return chooseMode; }
  const std::string& GemsReceived() const { return gemsReceived; }
  const std::string& PointsReceived() const { return pointsReceived; }
  const std::string& CustomQuery() const { return customQuery; }
  const std::string& LoginError() const { return loginError; }
  // For this and the next two accessors the member ends in Info while accessor and default value
  // do not: RoomConnectionError() reads roomConnectionErrorInfo, which holds
  // "roomConnectionError". The Query accessors further down lead to separate popup types.
  const std::string& RoomConnectionError() const { return roomConnectionErrorInfo; }
  const std::string& RoomDisconnectedError() const { return roomDisconnectedErrorInfo; }
  const std::string& RoomFullError() const { return roomFullErrorInfo; }
  const std::string& RoomNotExistInfo() const { return roomNotExistInfo; }
  const std::string& RoomConnectionErrorQuery() const { return roomConnectionErrorQuery; }
  const std::string& RoomDisconnectedErrorQuery() const { return roomDisconnectedErrorQuery; }
  const std::string& RoomFullErrorQuery() const { return roomFullErrorQuery; }
  const std::string& RateUs() const { return rateUs; }
  const std::string& BuyMissingPoints() const { return buyMissingPoints; }
  const std::string& NotEnoughGems() const { return notEnoughGems; }
  const std::string& ReconnectAfterIAP() const { return reconnectAfterIAP; }
  const std::string& ServerMaintenance() const { return serverMaintenance; }
  const std::string& InHouseAd() const { return inHouseAd; }
  // The one name with a setter. PopupMap() returns a const map, so this has to be called on the
  // asset itself. The new name applies from the next lookup; a popup already up is not affected.
  void SetInHouseAd(std::string type) { inHouseAd = std::move(type); }

  // Values should differ from one another: the lookup returns the first popup whose type matches,
  // so two names with the same value would lead to the same popup.
  std::string accManagementType = "accManagement";
  std::string detailedSkillPopupType = "detailedSkill";
  std::string customInfoPopupType = "customInfo";
  std::string noInternetPopupType = "noInternet";
  std::string unknownErrorPopupType = "unknownError";
  std::string versionUnsupportedPopupType = "versionUnsupported";
  std::string multipleLoginsPopupType = "multipleLogins";
  std::string simpleLoading = "simpleLoading";
  std::string shop = "shop";
  std::string chooseMode = "chooseMode";
  std::string gemsReceived = "gemsReceived";
  std::string pointsReceived = "pointsReceived";
  std::string customQuery = "customQuery";
  std::string loginError = "loginError";
  std::string roomConnectionErrorInfo = "roomConnectionError";
  std::string roomDisconnectedErrorInfo = "roomDisconnectedError";
  std::string roomFullErrorInfo = "roomFullError";
  std::string roomNotExistInfo = "roomNotExistInfo";
  std::string roomConnectionErrorQuery = "roomConnectionErrorQuery";
  std::string roomDisconnectedErrorQuery = "roomDisconnectedErrorQuery";
  std::string roomFullErrorQuery = "roomFullErrorQuery";
  std::string rateUs = "rateUs";
  std::string buyMissingPoints = "buyMissingPoints";
  std::string notEnoughGems = "notEnoughGems";
  std::string reconnectAfterIAP = "reconnectAfterIAP";
  std::string serverMaintenance = "serverMaintenance";
  std::string inHouseAd = "inHouseAd";

  // Lists the members, not the accessors, so the room errors appear here with their Info ending. A
  // new name needs its member, its accessor and an entry in this list to be handled like the
  // others.
  ENGINE_FIELDS(PopupNameMap, accManagementType, detailedSkillPopupType, customInfoPopupType,
                noInternetPopupType, unknownErrorPopupType, versionUnsupportedPopupType,
                multipleLoginsPopupType, simpleLoading, shop, chooseMode, gemsReceived, pointsReceived,
                customQuery, loginError, roomConnectionErrorInfo, roomDisconnectedErrorInfo,
                roomFullErrorInfo, roomNotExistInfo, roomConnectionErrorQuery, roomDisconnectedErrorQuery,
                roomFullErrorQuery, rateUs, buyMissingPoints, notEnoughGems, reconnectAfterIAP,
                serverMaintenance, inHouseAd)
};

}  // namespace orvane::gralmok
