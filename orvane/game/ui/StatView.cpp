#include "orvane/game/ui/StatView.hpp"

#include <string>

namespace orvane::gralmok {

ENGINE_COMPONENT(StatView);

void StatView::SetValue(int value) {
  value_ = value;
  if (engine::ui::Text* t = text.Get()) t->text = std::to_string(value);
}

}  // namespace orvane::gralmok
