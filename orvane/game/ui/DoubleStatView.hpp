#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/localization/ILocalize.hpp"

namespace orvane::gralmok {

// An optional label and two numbers (a value and its maximum, say) in one
// rich text, drawn again whenever a property is set. The text is composed in
// buffers the view keeps, so a redraw of a settled view allocates nothing.
class DoubleStatView : public engine::Component, public common::ILocalize {
 public:
  float Value1() const { return value1; }
  void SetValue1(float v);
  float Value2() const { return value2; }
  // Shows the second number again if it was hidden.
  void SetValue2(float v);
  // Both numbers in one redraw, the second shown again as SetValue2 does.
  void SetValues(float v1, float v2);
  const std::string& LabelText() const { return labelText; }
  void SetLabelText(std::string_view v);
  const std::string& Sufix() const { return sufix; }
  void SetSufix(std::string_view v);
  const std::string& Separator() const { return separator; }
  void SetSeparator(std::string_view v);
  int Precision() const { return precision; }
  void SetPrecision(int v);

  // Flags only: the next setter draws them. Nothing shows the first number
  // again once hidden.
  void HideValue1() { showValue1_ = false; }
  void HideValue2() { showValue2_ = false; }
  void HideLabel() { label = false; }
  void ShowLabel() { label = true; }

  void Localize(std::string_view text) override { labelText = text; }

  engine::Ref<engine::ui::Text> valueTextField;
  bool label = false;
  std::string labelText;
  engine::Color labelColor;
  int labelSize = 0;
  float value1 = 0.0f;
  engine::Color value1Color;
  int value1Size = 0;
  float value2 = 0.0f;
  engine::Color value2Color;
  int value2Size = 0;
  bool value2Bold = false;
  bool percent = false;
  int precision = 0;
  std::string sufix;
  std::string separator;

 private:
  void Redraw();

  // Appends a number with the suffix, after `prefix`, in the value's tags.
  void AppendValue(std::string_view prefix, float v, int size, const engine::Color& colour, bool bold);

  bool showValue1_ = true;
  bool showValue2_ = true;
  std::string text_;
  std::string part_;

  ENGINE_FIELDS(DoubleStatView, valueTextField, label, labelText, labelColor, labelSize, value1, value1Color,
                value1Size, value2, value2Color, value2Size, value2Bold, percent, precision, sufix, separator)
};

}  // namespace orvane::gralmok
