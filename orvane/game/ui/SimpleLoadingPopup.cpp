/*
 * Extends the base popup's show and hide with the spinner and the text line.
 */
#include "orvane/game/ui/SimpleLoadingPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SimpleLoadingPopup);
ENGINE_TYPE(SimpleLoadingPopup);

void SimpleLoadingPopup::ShowPopup() {
  if (common::RotateTransform* r = rotate.Get()) r->SetEnabled(true);
  GralPopup::ShowPopup();
}

void SimpleLoadingPopup::HidePopup() {
  if (common::RotateTransform* r = rotate.Get()) r->SetEnabled(false);
  // Hiding wipes the text, so a caller has to fill it in again for every showing.
  fillParameters("");
  GralPopup::HidePopup();
}

void SimpleLoadingPopup::fillParameters(std::string_view text) {
  if (engine::ui::Text* t = textField.Get()) t->text = std::string(text);
}

}  // namespace orvane::gralmok
