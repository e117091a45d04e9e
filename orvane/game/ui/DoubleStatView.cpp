/*
 * Composes an optional label and up to two numbers into one rich text string. The setters store
 * their value and call Redraw, which rebuilds the whole string from the current fields. Fields
 * written directly, and the hide, show and Localize calls, therefore appear only with the next
 * setter.
 */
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
void DoubleStatView::SetValues(float v1, float v2) {
  value1 = v1;
  value2 = v2;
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

void DoubleStatView::AppendValue(std::string_view prefix, float v, int size, const engine::Color& colour,
                                 bool bold) {
  // Prefix, number and suffix are joined first so that they share one set of tags. With the
  // separator " +" and the suffix "%", the second part is " +", the number, then "%".
  part_.assign(prefix);
  part_ += StatNumberFormat::Format(v, percent, precision);
  part_ += sufix;
  RichText::AppendFormat(text_, part_, size, colour, bold);
}

void DoubleStatView::Redraw() {
  // Clamped here and not in SetPrecision because the field is public and can be written directly;
  // -2 becomes 0.
  precision = std::max(precision, 0);
  engine::ui::Text* field = valueTextField.Get();
  if (!field) return;
  text_.clear();
  if (label) RichText::AppendFormat(text_, labelText, labelSize, labelColor, false);
  if (showValue1_) AppendValue({}, value1, value1Size, value1Color, true);
  // The separator goes in as the prefix, so it takes the second number's style and disappears with
  // it.
  if (showValue2_) AppendValue(separator, value2, value2Size, value2Color, value2Bold);
  // Copying into the text keeps its buffer once it is large enough.
  if (field->text != text_) field->text = text_;
}

}  // namespace orvane::gralmok
