#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// How popups fill their texts from optional parameters: what is not given
// keeps the template's text.
struct PopupTexts {
  // Sets the text when one is given (an empty one too).
  static void Set(const engine::Ref<engine::ui::Text>& field, std::optional<std::string_view> text);
  // Sets a caption only when one is given and not empty.
  static void SetCaption(const engine::Ref<engine::ui::Text>& field, std::optional<std::string_view> caption);
  static void ShowButton(const engine::Ref<engine::ui::Button>& button, bool show);
};

}  // namespace orvane::gralmok
