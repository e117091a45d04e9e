#include "orvane/game/ui/AttributeView.hpp"

#include <string>

#include "orvane/common/localization/LocalizationController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AttributeView);
ENGINE_TYPE(AttributeView);

void AttributeView::OnCreate() {
  if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, &AttributeView::ButtonPressed);
}

void AttributeView::OnDestroy() {
  if (engine::ui::Button* b = button.Get()) b->onClick.RemoveOwner(this);
}

void AttributeView::SetValue(int v) {
  value = v;
  if (engine::ui::Text* t = valueText.Get()) t->text = std::to_string(v);
}

void AttributeView::SetPrice(int v) {
  price = v;
  if (engine::ui::Text* t = priceText.Get()) t->text = std::to_string(v);
}

void AttributeView::SetPriceColor(const engine::Color& colour) {
  if (engine::ui::Text* t = priceText.Get()) t->color = colour;
}

void AttributeView::HideButton() {
  if (engine::ui::Button* b = button.Get()) b->GetObject().SetActive(false);
  if (engine::Object* o = priceButton.Get()) o->SetActive(false);
}

void AttributeView::ShowMaxLevelLabel() {
  if (engine::ui::Text* t = maxLevelLabel.Get())
    t->text = common::LocalizationController::GetLocalizedString("Max Level!");
}

}  // namespace orvane::gralmok
