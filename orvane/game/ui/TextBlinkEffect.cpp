/*
 * Runs an endless routine that rebuilds the coloured text at each step and then moves the
 * highlight by direction. OnEnable starts it and OnDisable stops it; position and direction are
 * members, so a re-enabled effect goes on from where it stopped.
 */
#include "orvane/game/ui/TextBlinkEffect.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/ui/RichText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TextBlinkEffect);
ENGINE_TYPE(TextBlinkEffect);
// OnEnable starts the routine by this name as a string, so the two must match.
ENGINE_METHOD(TextBlinkEffect, Refresh);

namespace {

engine::Color Blend(const engine::Color& from, const engine::Color& to, float w) {
  return {from.r + (to.r - from.r) * w, from.g + (to.g - from.g) * w, from.b + (to.b - from.b) * w,
          from.a + (to.a - from.a) * w};
}

}  // namespace

void TextBlinkEffect::OnCreate() {
  if (!textElement.Get()) textElement = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
}

void TextBlinkEffect::OnEnable() { StartRoutine("Refresh"); }

void TextBlinkEffect::Compose(std::string_view text, int position, int g, const engine::Color& base,
                              const engine::Color& blink, std::string& out) {
  const int length = static_cast<int>(text.size());
  const int head = std::min(position - g, length);
  if (head >= 1) out.append(text.substr(0, static_cast<std::size_t>(head)));
  for (int i = position - g; i <= position + g - 1; ++i) {
    if (i < 0 || i >= length) continue;
    // With g = 5 and position = 5 the loop covers characters 0 to 9: weight 0 at 0, 1 at 5 and 0.2
    // at 9.
    const float w = 1.0f - static_cast<float>(std::abs(position - i)) / static_cast<float>(g);
    out += RichText::ColorTag(text.substr(static_cast<std::size_t>(i), 1), Blend(base, blink, w));
  }
  const int tail = std::max(position + g, 0);
  if (tail < length) out.append(text.substr(static_cast<std::size_t>(tail)));
}

engine::Routine TextBlinkEffect::Refresh() {
  for (;;) {
    co_await engine::WaitSeconds{blinkTime};
    // Compose divides by this length, so zero is replaced before it is used.
    if (gradientLength == 0) {
      logging::Error("ui", "GradientLength cannot be zero!");
      gradientLength = 1;
    }
    composedText.clear();
    const int length = static_cast<int>(blinkingText.size());
    // At either limit the highlight lies wholly outside the text. With 18 characters and a
    // gradient of 5, position runs from -5 to 23; the rest comes only at 23, also in ping-pong
    // mode.
    if (position >= length + gradientLength) {
      if (pingPong)
        direction = -1;
      else
        position = -gradientLength;
      co_await engine::WaitSeconds{sleepTime};
    } else if (position <= -gradientLength) {
      direction = 1;
    }
    Compose(blinkingText, position, gradientLength, baseColor, blinkColor, composedText);
    if (engine::ui::Text* t = textElement.Get()) t->text = composedText;
    position += direction;
  }
}

}  // namespace orvane::gralmok
