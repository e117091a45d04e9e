/*
 * Fills an information popup and wires its two buttons for as long as it is enabled. The opener
 * sets texts and flags through FillParameters and the OK action through its own setter, and
 * OkButtonClicked hands both to the shared one-shot press logic.
 */
#include "orvane/game/ui/CustomInfoPopup.hpp"

#include "orvane/common/application/ColorUtils.hpp"
#include "orvane/game/ui/PopupTexts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomInfoPopup);
ENGINE_TYPE(CustomInfoPopup);

void CustomInfoPopup::OnEnable() {
  Bind(okButton, this, &CustomInfoPopup::OkButtonClicked);
  Bind(closeButton, this, &CustomInfoPopup::CloseButtonClicked);
}

void CustomInfoPopup::OnDisable() {
  Unbind(okButton);
  Unbind(closeButton);
}

// The OK action is not touched here, so one set earlier stays in place across a refill.
void CustomInfoPopup::FillParameters(std::optional<std::string_view> description,
                                     std::optional<std::string_view> okCaption, bool showCloseButton,
                                     bool closeOnOkClick) {
  PopupTexts::Set(descriptionField, description);
  PopupTexts::ShowButton(closeButton, showCloseButton);
  // Only stored now; it is read when OK is pressed, so the last fill before the press decides.
  closeOnOk = closeOnOkClick;
  PopupTexts::SetCaption(okButtonTextField, okCaption);
}

void CustomInfoPopup::SetOnOkClickedCustomMethod(std::function<void()> action) {
  SetAction(onOkClickedCustomMethod_, std::move(action), "OnOkClickedCustomMethod");
}

void CustomInfoPopup::OkButtonClicked() {
  // The lambda gives the press logic a way to clear the stored action through the setter.
  PressOneShot("OkButtonClicked", "OkButtonClicked Calling method", closeOnOk, onOkClickedCustomMethod_,
               [this] { SetOnOkClickedCustomMethod(nullptr); });
}

void CustomInfoPopup::SetOkButtonTextColor(bool enough) {
  engine::ui::Text* caption = okButtonTextField.Get();
  if (!caption) return;
  caption->color = common::ColorUtils::FromHex(caption->color, enough ? "fff8e3" : "ff0000");
}

}  // namespace orvane::gralmok
