/*
 * Writes texts and colours to a button's title and value, with one shared helper that resolves
 * each text and logs when it is missing. The overloads taking both a text and a colour simply run
 * the two single setters in turn.
 */
#include "orvane/game/ui/ButtonController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ButtonController);
ENGINE_TYPE(ButtonController);

namespace {

constexpr const char* kTitleMissing = "Button title is NULL!";
constexpr const char* kValueMissing = "Button value is NULL!";

// Returns null after logging `missing`, and the setters skip their write on that null.
engine::ui::Text* TextOrLog(const engine::Ref<engine::ui::Text>& text, const char* missing) {
  engine::ui::Text* t = text.Get();
  if (!t) logging::Error("ui", "{}", missing);
  return t;
}

}  // namespace

void ButtonController::SetTitle(std::string_view text) {
  if (engine::ui::Text* t = TextOrLog(title, kTitleMissing)) t->text = text;
}

void ButtonController::SetTitleColor(const engine::Color& colour) {
  if (engine::ui::Text* t = TextOrLog(title, kTitleMissing)) t->color = colour;
}

void ButtonController::SetTitle(std::string_view text, const engine::Color& colour) {
  // Each of the two calls checks the title for itself, so a missing title is logged twice here.
  SetTitle(text);
  SetTitleColor(colour);
}

void ButtonController::SetValue(std::string_view text) {
  if (engine::ui::Text* t = TextOrLog(value, kValueMissing)) t->text = text;
}

void ButtonController::SetValueColor(const engine::Color& colour) {
  if (engine::ui::Text* t = TextOrLog(value, kValueMissing)) t->color = colour;
}

void ButtonController::SetValue(std::string_view text, const engine::Color& colour) {
  SetValue(text);
  SetValueColor(colour);
}

engine::ui::Button* ButtonController::GetButton() {
  // Looked up on first use and then kept. While the reference is empty the next call searches
  // again, and the result is null when the object has no Button.
  if (!bttn.Get()) bttn = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  return bttn.Get();
}

}  // namespace orvane::gralmok
