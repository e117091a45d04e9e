#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// Lets code set a button's title and value texts and colours, and show or
// hide the button. A text that is not set is logged and left alone.
class ButtonController : public engine::Component {
 public:
  void ShowButton() { GetObject().SetActive(true); }
  void HideButton() { GetObject().SetActive(false); }

  void SetTitle(std::string_view text);
  void SetTitleColor(const engine::Color& colour);
  void SetTitle(std::string_view text, const engine::Color& colour);
  void SetValue(std::string_view text);
  void SetValueColor(const engine::Color& colour);
  void SetValue(std::string_view text, const engine::Color& colour);

  engine::ui::Button* GetButton();

  engine::Ref<engine::ui::Text> value;
  engine::Ref<engine::ui::Text> title;

 private:
  engine::Ref<engine::ui::Button> bttn;

  ENGINE_FIELDS(ButtonController, value, title)
};

}  // namespace orvane::gralmok
