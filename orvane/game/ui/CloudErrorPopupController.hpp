#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/flow/ICloudErrorPopups.hpp"

namespace orvane::gralmok {

class PopupNameMap;

// Shows the popups of the cloud error handling through the popup manager:
// turns a popup kind into its popup type, then fills in texts, buttons and
// actions. Installs itself as the world's ICloudErrorPopups while enabled.
class CloudErrorPopupController : public common::SingletonBehaviour<CloudErrorPopupController>,
                                  public ICloudErrorPopups {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCloudErrorInfoPopup(cloud::CloudErrorPopupKind kind, std::optional<std::string_view> description,
                               std::string_view okText, Action okAction, Action closeAction,
                               bool showCloseButton, bool hideOnOk) override;
  void ShowCloudErrorQueryPopup(std::string_view description, std::string_view okText, Action okAction,
                                Action closeAction, bool showCloseButton, bool hideOnOk, Action noAction,
                                bool hideOnNo, std::string_view noText) override;
  void ShowCloudErrorCredentialsPopup(Action retry, Action continueAsGuest) override;
  void HideLoginErrorPopup() override;
  void ShowSimpleLoading(std::string_view text) override;
  void HideSimpleLoading() override;
  void HideAllPopups(bool includeSimpleLoading, bool includeShop) override;

  // The popup type of the popup manager that shows the kind.
  static const std::string& PopupType(const PopupNameMap& map, cloud::CloudErrorPopupKind kind);

  ENGINE_FIELDS(CloudErrorPopupController)
};

}  // namespace orvane::gralmok
