#include "orvane/game/ui/CharacterGUIMediator.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterGUIMediator);

common::CharacterCache* CharacterGUIMediator::Character() {
  if (!characterCache)
    characterCache = engine::Ref<common::CharacterCache>(GetComponentInParent<common::CharacterCache>(true));
  return characterCache.Get();
}

std::string CharacterGUIMediator::MightLine(float might) {
  return "Might: " + engine::DeviceCulture::Current().numbers.FormatGeneral(might);
}

void CharacterGUIMediator::OnCreate() { Character(); }

void CharacterGUIMediator::OnEnable() {
  common::CharacterCache* character = Character();
  healthController_ = engine::Ref<common::HealthController>(
      character ? character->GetCachedComponent<common::HealthController>() : nullptr);
  common::HealthController* h = healthController_.Get();
  if (!h) return;
  RefreshHealthBar();
  h->HealthChanged.Add(this, &CharacterGUIMediator::OnHealthChange);
  h->MaxHealthChanged.Add(this, &CharacterGUIMediator::OnMaxHealthChange);
}

void CharacterGUIMediator::OnDisable() {
  if (common::HealthController* h = healthController_.Get()) {
    h->HealthChanged.RemoveOwner(this);
    h->MaxHealthChanged.RemoveOwner(this);
  }
}

void CharacterGUIMediator::RefreshHealthBar() {
  ProgressBar* bar = health.Get();
  common::HealthController* h = healthController_.Get();
  if (!bar || !h) return;
  bar->SetMax(std::ceil(h->MaxHealth()));
  bar->SetValue(std::ceil(h->CurrentHealth()));
}

}  // namespace orvane::gralmok
