/*
 * Connects the three buttons while the popup is enabled and runs the answer the player picks. A
 * caller shows the popup first, then fills it and sets its actions; a click on OK or No goes
 * through Answer, which may request closing and then uses up the stored action.
 */
#include "orvane/game/ui/QueryPopup.hpp"

#include "log/Log.hpp"
#include "orvane/game/ui/PopupTexts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(QueryPopup);
ENGINE_TYPE(QueryPopup);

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
  SetAction(onOk_, std::move(action), "OnOkClickedCustomMethod");
}

// Clears both actions before the base class shows the popup, so an answer meant for an earlier
// question cannot run for this one.
void QueryPopup::ShowPopup() {
  SetOnOkClickedCustomMethod(nullptr);
  onNo_ = nullptr;
  GralPopup::ShowPopup();
}

// The action parameter refers to onOk_ or onNo_ itself, so emptying it here makes the action
// one-shot. A second OK click without a new action logs "OK BUTTON CLICKED" and stops at the empty
// check.
void QueryPopup::Answer(bool closes, const char* logLine, const char* actionLogLine,
                        std::function<void()>& action) {
  // Closing comes before the action, so a popup the action opens is not hit by this close request.
  if (closes) OnCloseClicked.Invoke(*this);
  logging::Info("ui", "{}", logLine);
  if (!action) return;
  if (actionLogLine) logging::Info("ui", "{}", actionLogLine);
  // Taken before it runs: an action that shows this popup again may set a new one.
  std::function<void()> taken = std::move(action);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  action = nullptr;
  taken();
}

void QueryPopup::OkButtonClicked() {
  Answer(closeOnOk, "OK BUTTON CLICKED", "OK BUTTON CLICKED NOT NULL", onOk_);
}
void QueryPopup::NoButtonClicked() { Answer(closeOnNo, "NO BUTTON CLICKED", nullptr, onNo_); }

}  // namespace orvane::gralmok
