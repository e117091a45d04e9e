/*
 * Buys attribute levels for the main player until a purchase fails. The start and each change of
 * "points" lead to TryUpgrade, which keeps its chosen attribute until that is bought and then
 * draws another.
 */
#include "orvane/game/progression/AutomaticAttributeUpgrade.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AutomaticAttributeUpgrade);
ENGINE_TYPE(AutomaticAttributeUpgrade);

void AutomaticAttributeUpgrade::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  attributeCount_ = static_cast<int>(AttributeType::Speed);
}

void AutomaticAttributeUpgrade::OnStart() { TryUpgrade(); }

void AutomaticAttributeUpgrade::OnEnable() {
  if (rpgController_)
    currencyId_ = rpgController_->OnCurrencyChange.Add(this, &AutomaticAttributeUpgrade::OnCurrencyChange);
}

void AutomaticAttributeUpgrade::OnDisable() {
  // The controller was obtained from the save manager, so it is left alone once the manager is
  // gone.
  if (rpgController_ && PlayerSaveManager::hasInstance())
    rpgController_->OnCurrencyChange.Remove(currencyId_);
  currencyId_ = 0;
}

void AutomaticAttributeUpgrade::OnCurrencyChange(const std::string& name, int /*value*/) {
  if (name == "points") TryUpgrade();
}

void AutomaticAttributeUpgrade::TryUpgrade() {
  if (!rpgController_ || buying_) return;
  if (chosenAttribute_ == AttributeType::Null) PickRandomAttribute();
  buying_ = true;
  const bool bought = rpgController_->BuyAttribute(chosenAttribute_);
  buying_ = false;
  if (!bought) return;
  // Each success leads to one more attempt; the first failure ends the chain and keeps the new
  // pick.
  PickRandomAttribute();
  // What the announcement could not buy while the purchase ran.
  TryUpgrade();
}

void AutomaticAttributeUpgrade::PickRandomAttribute() {
  const float r = engine::World::Get().GetRandom().Value();
  // With four attributes a draw of 0.6 gives 2.4, cut to 2, plus 1 is Defence. The clamp keeps a
  // draw of 1.0 at Speed.
  const float index =
      std::clamp(r * static_cast<float>(attributeCount_), 0.0f, static_cast<float>(attributeCount_ - 1));
  chosenAttribute_ = static_cast<AttributeType>(static_cast<int>(index) + 1);
}

}  // namespace orvane::gralmok
