#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// One row of the attributes tab: the level, the next level's price and the
// button that buys it; at the top level the button gives way to a label.
class AttributeView : public engine::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  int Value() const { return value; }
  void SetValue(int v);
  int Price() const { return price; }
  void SetPrice(int v);
  void SetPriceColor(const engine::Color& colour);
  // Switches off the button's object and the price shown beside it.
  void HideButton();
  void ShowMaxLevelLabel();

  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Button> button;
  int value = 0;
  int price = 0;
  engine::Ref<engine::Object> priceButton;
  engine::Ref<engine::ui::Text> maxLevelLabel;
  // Raised when the button is pressed.
  engine::Callbacks<> onClick;

 private:
  void ButtonPressed() { onClick.Invoke(); }

  ENGINE_FIELDS(AttributeView, valueText, priceText, button, value, price, priceButton, maxLevelLabel)
};

}  // namespace orvane::gralmok
