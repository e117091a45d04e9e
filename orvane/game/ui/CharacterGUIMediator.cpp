/*
 * Shows the health of the character above the canvas on a progress bar. OnEnable finds the health
 * controller, draws the bar once and subscribes to its two events; from then on the handlers raise
 * a flag and OnFrame does the drawing. OnDisable ends the subscriptions.
 */
#include "orvane/game/ui/CharacterGUIMediator.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"
#include "log/Log.hpp"
#include "orvane/common/localization/LocalizationController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterGUIMediator);
ENGINE_TYPE(CharacterGUIMediator);

common::CharacterCache* CharacterGUIMediator::Cache() {
  // A failed search is not remembered, so each call tries again until a character is found; a
  // reference assigned beforehand is used as it is.
  if (!characterCache)
    characterCache = engine::Ref<common::CharacterCache>(GetComponentInParent<common::CharacterCache>(true));
  return characterCache.Get();
}

std::string CharacterGUIMediator::MightLine(float might) {
  // "Might: " in English.
  return common::LocalizationController::GetLocalizedString("Might line") +
         engine::DeviceCulture::Current().numbers.FormatGeneral(might);
}

void CharacterGUIMediator::OnCreate() {
  if (!Cache())
    logging::Error("ui", "{}: overhead canvas without a character among its parents", GetObject().Name());
}

void CharacterGUIMediator::OnEnable() {
  common::CharacterCache* character = Cache();
  // Replaced on every enable, with null when there is no character, so RefreshHealth and OnDisable
  // work with the controller found last.
  healthController_ = engine::Ref<common::HealthController>(
      character ? character->GetCachedComponent<common::HealthController>() : nullptr);
  common::HealthController* h = healthController_.Get();
  if (!h) return;
  // The draw that follows already shows the current health, so a flag left from before the last
  // disable would only cause a second redraw.
  healthChanged_ = false;
  RefreshHealth();
  h->HealthChanged.Add(this, &CharacterGUIMediator::HandleHealthChange);
  h->MaxHealthChanged.Add(this, &CharacterGUIMediator::HandleMaxHealthChange);
}

void CharacterGUIMediator::OnDisable() {
  if (common::HealthController* h = healthController_.Get()) {
    h->HealthChanged.RemoveOwner(this);
    h->MaxHealthChanged.RemoveOwner(this);
  }
}

void CharacterGUIMediator::OnFrame() {
  if (!healthChanged_) return;
  // Cleared before drawing, so a change raised during the redraw is kept for the next frame.
  healthChanged_ = false;
  RefreshHealth();
}

void CharacterGUIMediator::RefreshHealth() {
  ProgressBar* bar = health.Get();
  common::HealthController* h = healthController_.Get();
  if (!bar || !h) return;
  // The maximum goes in first, so the value is set against the limit it belongs to. Rounding up
  // turns 0.3 into 1 and 99.2 into 100, while 0 stays 0.
  bar->SetMax(std::ceil(h->MaxHealth()));
  bar->SetValue(std::ceil(h->CurrentHealth()));
}

}  // namespace orvane::gralmok
