/*
 * Switches an error mark on and off and sets its message. Both calls go through Target(), which
 * falls back to the component's own object when the reference yields nothing.
 */
#include "orvane/game/ui/TextfieldErrorController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TextfieldErrorController);
ENGINE_TYPE(TextfieldErrorController);

void TextfieldErrorController::OnCreate() {
  if (!objectToHide) objectToHide = engine::Ref<engine::Object>(&GetObject());
}

engine::Object& TextfieldErrorController::Target() {
  engine::Object* target = objectToHide.Get();
  return target ? *target : GetObject();
}

void TextfieldErrorController::ShowError(std::optional<std::string_view> description) {
  Target().SetActive(true);
  // An empty description still counts as one and blanks the text; only an absent one returns here.
  if (!description) return;
  if (engine::ui::Text* text = textfieldToHide.Get()) text->text = std::string(*description);
}

void TextfieldErrorController::HideError(bool resetText) {
  if (resetText) {
    if (engine::ui::Text* text = textfieldToHide.Get()) text->text.clear();
  }
  Target().SetActive(false);
}

}  // namespace orvane::gralmok
