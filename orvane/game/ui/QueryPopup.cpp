#include "orvane/game/ui/QueryPopup.hpp"

#include "log/Log.hpp"
#include "orvane/game/ui/PopupTexts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(QueryPopup);

void QueryPopup::OnEnable() {
  Bind(okButton, this, &QueryPopup::OkButtonClicked);
  Bind(noButton, this, &QueryPopup::NoButtonClicked);
  Bind(closeButton, this, &QueryPopup::CloseButtonClicked);
}

void QueryPopup::OnDisable() {
  Unbind(okButton);
  Unbind(noButton);
  Unbind(closeButton);
}

void QueryPopup::FillParameters(bool closeOnOkClick, bool closeOnNoClick,
                                std::optional<std::string_view> description,
                                std::optional<std::string_view> okCaption,
                                std::optional<std::string_view> noCaption, bool showCloseButton) {
  closeOnOk = closeOnOkClick;
  closeOnNo = closeOnNoClick;
  PopupTexts::ShowButton(closeButton, showCloseButton);
  PopupTexts::Set(descriptionField, description);
  PopupTexts::SetCaption(okButtonTextField, okCaption);
  PopupTexts::SetCaption(noButtonTextField, noCaption);
}

void QueryPopup::SetOnOkClickedCustomMethod(std::function<void()> action) {
  logging::Info("ui", "Setting OnOkClickedCustomMethod: isnull{}", action ? "False" : "True");
  onOk_ = std::move(action);
}

void QueryPopup::ShowPopup() {
  SetOnOkClickedCustomMethod(nullptr);
  onNo_ = nullptr;
  GralPopup::ShowPopup();
}

void QueryPopup::Answer(bool closes, const char* logLine, std::function<void()>& action) {
  if (closes) OnCloseClicked.Invoke(*this);
  logging::Info("ui", "{}", logLine);
  std::function<void()> taken = std::move(action);
  action = nullptr;
  if (taken) taken();
}

void QueryPopup::OkButtonClicked() { Answer(closeOnOk, "OK BUTTON CLICKED", onOk_); }
void QueryPopup::NoButtonClicked() { Answer(closeOnNo, "NO BUTTON CLICKED", onNo_); }

}  // namespace orvane::gralmok
