/*
 * Writes optional texts into popup elements and switches buttons, skipping elements that are not
 * wired.
 */
#include "orvane/game/ui/PopupTexts.hpp"

#include "engine/core/Object.hpp"

namespace orvane::gralmok {

void PopupTexts::Set(const engine::Ref<engine::ui::Text>& field, std::optional<std::string_view> text) {
  if (engine::ui::Text* t = field.Get(); t && text) t->text = std::string(*text);
}

void PopupTexts::SetCaption(const engine::Ref<engine::ui::Text>& field,
                            std::optional<std::string_view> caption) {
  // An empty caption would pass through Set and blank the template's text, so it is stopped here.
  if (caption && !caption->empty()) Set(field, caption);
}

void PopupTexts::ShowButton(const engine::Ref<engine::ui::Button>& button, bool show) {
  if (engine::ui::Button* b = button.Get()) b->GetObject().SetActive(show);
}

}  // namespace orvane::gralmok
