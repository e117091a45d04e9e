/*
 * Composes the label and number into one rich text. The setters store their value and redraw at
 * once, while code that writes the fields directly must finish with a setter to get them drawn.
 */
#include "orvane/game/ui/StatView.hpp"

#include <algorithm>

#include "orvane/game/ui/RichText.hpp"
#include "orvane/game/ui/StatNumberFormat.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(StatView);
ENGINE_TYPE(StatView);

void StatView::SetValue(float v) {
  value = v;
  Redraw();
}
void StatView::SetLabelText(std::string_view v) {
  labelText = v;
  Redraw();
}
void StatView::SetSufix(std::string_view v) {
  sufix = v;
  Redraw();
}
void StatView::SetPercent(bool v) {
  percent = v;
  Redraw();
}
void StatView::SetPrecision(int v) {
  precision = v;
  Redraw();
}
void StatView::SetValueColor(const engine::Color& v) {
  valueColor = v;
  Redraw();
}

void StatView::Redraw() {
  // Corrected before the field check, so a negative precision becomes 0 even without a text field.
  precision = std::max(precision, 0);
  engine::ui::Text* field = valueTextField.Get();
  if (!field) return;
  drawn_.clear();
  if (label) RichText::AppendFormat(drawn_, labelText, labelSize, labelColor, false);
  valueText_ = StatNumberFormat::Format(value, percent, precision);
  // Joined to the number, so the suffix shares its size and colour.
  valueText_ += sufix;
  RichText::AppendFormat(drawn_, valueText_, valueSize, valueColor, true);
  field->text.assign(drawn_);
}

}  // namespace orvane::gralmok
