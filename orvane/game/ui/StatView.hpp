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

// An optional label and one number, composed into one rich text and drawn
// again whenever a property is set.
class StatView : public engine::Component, public common::ILocalize {
 public:
  float Value() const { return value; }
  void SetValue(float v);
  const std::string& LabelText() const { return labelText; }
  void SetLabelText(std::string_view v);
  const std::string& Sufix() const { return sufix; }
  void SetSufix(std::string_view v);
  bool Percent() const { return percent; }
  void SetPercent(bool v);
  int Precision() const { return precision; }
  void SetPrecision(int v);
  const engine::Color& ValueColor() const { return valueColor; }
  void SetValueColor(const engine::Color& v);

  // The localised label, kept for the next drawing.
  void Localize(std::string_view text) override { labelText = text; }

  engine::Ref<engine::ui::Text> valueTextField;
  bool label = false;
  std::string labelText;
  engine::Color labelColor;
  int labelSize = 0;
  float value = 0.0f;
  bool percent = false;
  int precision = 0;
  engine::Color valueColor;
  int valueSize = 0;
  std::string sufix;

 private:
  // Kept between drawings: a redraw builds its text in their room.
  std::string drawn_;
  std::string valueText_;
  void Redraw();

  ENGINE_FIELDS(StatView, valueTextField, label, labelText, labelColor, labelSize, value, percent, precision,
                valueColor, valueSize, sufix)
};

}  // namespace orvane::gralmok
