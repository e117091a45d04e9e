/*
 * Switches a row's content on and off apart from the row's own object, and looks up its rectangle
 * on demand.
 */
#include "orvane/game/ui/ScoreboardEntryView.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreboardEntryView);
ENGINE_TYPE(ScoreboardEntryView);

void ScoreboardEntryView::SetActive(bool value) {
  // The flag is recorded even for a row without content.
  active = value;
  if (engine::Object* c = content.Get()) c->SetActive(value);
}

engine::ui::RectTransform* ScoreboardEntryView::CachedRectTransform() {
  if (!rectTransform_.Get())
    rectTransform_ = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
  return rectTransform_.Get();
}

}  // namespace orvane::gralmok
