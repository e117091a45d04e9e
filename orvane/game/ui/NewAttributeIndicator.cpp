/*
 * Lights a mark when the number of attributes the player can afford to raise goes up. Each
 * currency or attribute change recounts them and compares the result with the count kept from the
 * time before. OnCreate has to fetch the main player's controller first, since subscribing and
 * counting do nothing without it.
 */
#include "orvane/game/ui/NewAttributeIndicator.hpp"

#include "engine/core/Object.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NewAttributeIndicator);
ENGINE_TYPE(NewAttributeIndicator);
ENGINE_METHOD(NewAttributeIndicator, Show);
ENGINE_METHOD(NewAttributeIndicator, Hide);

void NewAttributeIndicator::Show() {
  if (engine::Object* mark = indicator.Get()) mark->SetActive(true);
}

void NewAttributeIndicator::Hide() {
  if (engine::Object* mark = indicator.Get()) mark->SetActive(false);
}

void NewAttributeIndicator::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

// What is affordable at the start becomes the baseline, so it does not light the mark by itself.
void NewAttributeIndicator::OnStart() {
  lastCount_ = CountAffordableAttributes();
  Hide();
}

void NewAttributeIndicator::OnEnable() {
  if (!rpgController_) return;
  rpgController_->OnCurrencyChange.Add(this, &NewAttributeIndicator::OnCurrencyChange);
  rpgController_->OnAttributeChange.Add(this, &NewAttributeIndicator::OnAttributeChange);
}

void NewAttributeIndicator::OnDisable() {
  if (!rpgController_) return;
  rpgController_->OnCurrencyChange.RemoveOwner(this);
  rpgController_->OnAttributeChange.RemoveOwner(this);
}

int NewAttributeIndicator::CountAffordableAttributes() const {
  if (!rpgController_) return 0;
  const int points = rpgController_->GetCurrencyValue("points");
  int count = 0;
  // With 10 points and next-level prices of 8, 10, 12 and 15 the count is 2, though the points pay
  // for only one of them.
  for (AttributeType type :
       {AttributeType::Health, AttributeType::Damage, AttributeType::Defence, AttributeType::Speed})
    if (points >= ProgressionFormulas::GetAttributePrice(rpgController_->GetAttributeLevel(type) + 1))
      ++count;
  return count;
}

void NewAttributeIndicator::RecheckAttributes() {
  const int count = CountAffordableAttributes();
  // Going from 1 to 2 lights the mark. Going from 2 to 1 only lowers the baseline, so a later
  // return to 2 lights it again.
  if (lastCount_ < count) Show();
  lastCount_ = count;
}

}  // namespace orvane::gralmok
