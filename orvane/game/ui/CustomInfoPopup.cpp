#include "orvane/game/ui/CustomInfoPopup.hpp"

#include "log/Log.hpp"
#include "orvane/common/application/ColorUtils.hpp"
#include "orvane/game/ui/PopupTexts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomInfoPopup);

void CustomInfoPopup::OnEnable() {
  Bind(okButton, this, &CustomInfoPopup::OkButtonClicked);
  Bind(closeButton, this, &CustomInfoPopup::CloseButtonClicked);
}

void CustomInfoPopup::OnDisable() {
  Unbind(okButton);
  Unbind(closeButton);
}

void CustomInfoPopup::FillParameters(std::optional<std::string_view> description,
                                     std::optional<std::string_view> okCaption, bool showCloseButton,
                                     bool closeOnOkClick) {
  PopupTexts::Set(descriptionField, description);
  PopupTexts::ShowButton(closeButton, showCloseButton);
  closeOnOk = closeOnOkClick;
  PopupTexts::SetCaption(okButtonTextField, okCaption);
}

void CustomInfoPopup::SetOnOkClickedCustomMethod(std::function<void()> action) {
  logging::Info("ui", "Setting OnOkClickedCustomMethod: isnull{}", action ? "False" : "True");
  onOkClickedCustomMethod_ = std::move(action);
}

void CustomInfoPopup::OkButtonClicked() {
  const std::string& name = GetObject().Name();
  logging::Info("ui", "OBJ:{}.OkButtonClicked", name);
  if (!onOkClickedCustomMethod_) {
    CloseButtonClicked();
    return;
  }
  logging::Info("ui", "OBJ:{}.OkButtonClicked Calling method", name);
  if (closeOnOk) OnCloseClicked.Invoke(*this);
  std::function<void()> action = std::move(onOkClickedCustomMethod_);
  SetOnOkClickedCustomMethod(nullptr);
  action();
}

void CustomInfoPopup::SetOkButtonTextColor(bool enough) {
  engine::ui::Text* caption = okButtonTextField.Get();
  if (!caption) return;
  caption->color = common::ColorUtils::FromHex(caption->color, enough ? "fff8e3" : "ff0000");
}

}  // namespace orvane::gralmok
