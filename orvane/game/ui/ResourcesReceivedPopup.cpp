/*
 * Shows an amount with a sound and schedules its own close request, which hiding the notice
 * cancels.
 */
#include "orvane/game/ui/ResourcesReceivedPopup.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "orvane/common/audio/SoundManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ResourcesReceivedPopup);
ENGINE_TYPE(ResourcesReceivedPopup);
// ShowPopup schedules this method by its name in a string, so a rename must change both places.
ENGINE_METHOD(ResourcesReceivedPopup, CloseButtonClicked);

void ResourcesReceivedPopup::SetResourcesCount(int count) {
  if (engine::ui::Text* text = resources.Get()) text->text = std::to_string(count);
}

void ResourcesReceivedPopup::ShowPopup() {
  common::SoundManager::Instance()->playGUISound(soundOnShow);
  GralPopup::ShowPopup();
  // Shown again while up, it stays its two seconds from now.
  CancelInvoke();
  Invoke("CloseButtonClicked", kCloseAfterSeconds);
}

void ResourcesReceivedPopup::HidePopup() {
  CancelInvoke();
  GralPopup::HidePopup();
}

// Hides nothing itself; that is left to whoever listens to OnCloseClicked.
void ResourcesReceivedPopup::CloseButtonClicked() { OnCloseClicked.Invoke(*this); }

}  // namespace orvane::gralmok
