#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// The general information popup: a description, an OK button with an
// optional one-shot OK action and an optional close button.
class CustomInfoPopup : public GralPopup {
 public:
  // A missing description keeps the text there; the OK caption changes only
  // when one is given and not empty.
  void FillParameters(std::optional<std::string_view> description, std::optional<std::string_view> okCaption,
                      bool showCloseButton, bool closeOnOkClick);
  const std::function<void()>& OnOkClickedCustomMethod() const { return onOkClickedCustomMethod_; }
  void SetOnOkClickedCustomMethod(std::function<void()> action);
  // Without an OK action, OK is the close button; with one, OK closes the
  // popup when closeOnOk is set and then runs the action once.
  void OkButtonClicked();
  // The OK caption in the usual colour when the player can afford what OK
  // buys, in red otherwise.
  void SetOkButtonTextColor(bool enough);

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> popupContainer;
  engine::Ref<engine::ui::Text> descriptionField;
  engine::Ref<engine::ui::Text> okButtonTextField;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> okButton;
  bool closeOnOk = true;

  ENGINE_FIELDS_WITH_BASE(CustomInfoPopup, GralPopup, popupContainer, descriptionField, okButtonTextField,
                          closeButton, okButton, closeOnOk)

 private:
  std::function<void()> onOkClickedCustomMethod_;
};

}  // namespace orvane::gralmok
