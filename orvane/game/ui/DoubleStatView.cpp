#include "orvane/game/ui/DoubleStatView.hpp"

#include <algorithm>

#include "orvane/game/ui/RichText.hpp"
#include "orvane/game/ui/StatNumberFormat.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DoubleStatView);
ENGINE_TYPE(DoubleStatView);

void DoubleStatView::SetValue1(float v) {
  value1 = v;
  Redraw();
}
void DoubleStatView::SetValue2(float v) {
  value2 = v;
  showValue2_ = true;
  Redraw();
}
void DoubleStatView::SetLabelText(std::string_view v) {
  labelText = v;
  Redraw();
}
void DoubleStatView::SetSufix(std::string_view v) {
  sufix = v;
  Redraw();
}
void DoubleStatView::SetSeparator(std::string_view v) {
  separator = v;
  Redraw();
}
void DoubleStatView::SetPrecision(int v) {
  precision = v;
  Redraw();
}

void DoubleStatView::Redraw() {
  precision = std::max(precision, 0);
  engine::ui::Text* field = valueTextField.Get();
  if (!field) return;
  std::string text;
  if (label) text += RichText::Format(labelText, labelSize, labelColor, false);
  if (showValue1_)
    text += RichText::Format(StatNumberFormat::Format(value1, percent, precision) + sufix, value1Size,
                             value1Color, true);
  if (showValue2_)
    text += RichText::Format(separator + StatNumberFormat::Format(value2, percent, precision) + sufix,
                             value2Size, value2Color, value2Bold);
  field->text = std::move(text);
}

}  // namespace orvane::gralmok
