#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// Makes a fixed text shimmer: a highlight of blinkColor slides across it one
// character per step, fading to baseColor over gradientLength characters on
// each side; after each sweep it rests, then starts again from the left or,
// in ping-pong mode, sweeps back. While active it owns the element's text.
class TextBlinkEffect : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  engine::Routine Refresh();

  // The text of one step with the highlight centred on `position`: the g
  // characters before it and the g - 1 after it wrapped in colour tags at
  // weight 1 - distance / g, the rest plain. Appends to `out`.
  static void Compose(std::string_view text, int position, int g, const engine::Color& base,
                      const engine::Color& blink, std::string& out);

  engine::Ref<engine::ui::Text> textElement;
  std::string blinkingText = "Blinking text HERE";
  engine::Color blinkColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color baseColor{0.5f, 0.5f, 0.5f, 1.0f};
  int gradientLength = 5;
  float blinkTime = 0.03f;
  float sleepTime = 2.0f;
  bool pingPong = false;

  int Position() const { return position; }
  int Direction() const { return direction; }

 private:
  int direction = 1;
  int position = 0;
  std::string composedText;

  ENGINE_FIELDS(TextBlinkEffect, textElement, blinkingText, blinkColor, baseColor, gradientLength, blinkTime,
                sleepTime, pingPong)
};

}  // namespace orvane::gralmok
