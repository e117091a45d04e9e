#include "orvane/game/ui/AttributesTabMediator.hpp"

#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AttributesTabMediator);
ENGINE_TYPE(AttributesTabMediator);
ENGINE_METHOD(AttributesTabMediator, AddPointToAttribute);

void AttributesTabMediator::OnCreate() {
  if (!rpgController) rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void AttributesTabMediator::OnEnable() {
  if (!rpgController) return;
  BindRows();
  Refresh();
  rpgController->OnAttributeChange.Add(this, &AttributesTabMediator::HandleAttributeChange);
  rpgController->OnCurrencyChange.Add(this, &AttributesTabMediator::HandleCurrencyChange);
}

void AttributesTabMediator::OnDisable() {
  if (!rpgController) return;
  rpgController->OnAttributeChange.RemoveOwner(this);
  rpgController->OnCurrencyChange.RemoveOwner(this);
  UnbindRows();
}

// Each row's button buys the row's own attribute while the tab is enabled.
void AttributesTabMediator::BindRows() {
  UnbindRows();
  for (const AttributeViewData& row : attributeList) {
    AttributeView* view = row.view.Get();
    if (!view) continue;
    const int attribute = static_cast<int>(row.name);
    bindings_.push_back({row.view, view->onClick.Add([this, attribute] { AddPointToAttribute(attribute); })});
  }
}

void AttributesTabMediator::UnbindRows() {
  for (const RowBinding& binding : bindings_)
    if (AttributeView* view = binding.view.Get()) view->onClick.Remove(binding.id);
  bindings_.clear();
}

void AttributesTabMediator::Refresh() {
  if (!rpgController) return;
  const int points = rpgController->GetCurrencyValue("points");
  for (const AttributeViewData& row : attributeList) {
    AttributeView* view = row.view.Get();
    if (!view) continue;
    const int level = rpgController->GetAttributeLevel(row.name);
    const int price = ProgressionFormulas::GetAttributePrice(level + 1);
    view->SetPriceColor(points < price ? notEnoughColor : defaultColor);
    view->SetValue(level);
    view->SetPrice(price);
    if (rpgController->IsAttributeMaxed(row.name)) {
      view->HideButton();
      view->ShowMaxLevelLabel();
    }
  }
}

void AttributesTabMediator::AddPointToAttribute(int attribute) {
  if (rpgController) rpgController->BuyAttribute(static_cast<AttributeType>(attribute));
}

}  // namespace orvane::gralmok
