#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/Text.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// A popup that asks: a description, OK and No buttons with one-shot actions
// and an optional close button. Showing it drops both actions, so callers
// set them after showing it.
class QueryPopup : public GralPopup {
 public:
  // Captions change only when given and not empty; a missing description
  // keeps the template's.
  void FillParameters(bool closeOnOkClick, bool closeOnNoClick, std::optional<std::string_view> description,
                      std::optional<std::string_view> okCaption, std::optional<std::string_view> noCaption,
                      bool showCloseButton);

  const std::function<void()>& OnOkClickedCustomMethod() const { return onOk_; }
  void SetOnOkClickedCustomMethod(std::function<void()> action);
  const std::function<void()>& OnNoClickedCustomMethod() const { return onNo_; }
  void SetOnNoClickedCustomMethod(std::function<void()> action) { onNo_ = std::move(action); }

  void ShowPopup() override;
  // Each closes the popup when its flag is set, then runs its action once.
  void OkButtonClicked();
  void NoButtonClicked();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Text> descriptionField;
  engine::Ref<engine::ui::Text> okButtonTextField;
  engine::Ref<engine::ui::Text> noButtonTextField;
  engine::Ref<engine::ui::Button> okButton;
  engine::Ref<engine::ui::Button> noButton;
  engine::Ref<engine::ui::Button> closeButton;
  bool closeOnOk = false;
  bool closeOnNo = true;

  ENGINE_FIELDS_WITH_BASE(QueryPopup, GralPopup, descriptionField, okButtonTextField, noButtonTextField,
                          okButton, noButton, closeButton, closeOnOk, closeOnNo)

 private:
  void Answer(bool closes, const char* logLine, const char* actionLogLine, std::function<void()>& action);

  std::function<void()> onOk_;
  std::function<void()> onNo_;
};

}  // namespace orvane::gralmok
