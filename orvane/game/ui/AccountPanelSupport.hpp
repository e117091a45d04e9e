#pragma once
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"

namespace orvane::gralmok {

// What the account panels that wait on the backend share: the cloud layer's
// notifications, the waiting popup and their locked buttons.
struct AccountPanelSupport {
  static cloud::CloudDataWrapper::CloudActions& CloudActions();
  // The simple loading popup with an empty text.
  static void ShowSimpleLoading();
  static void HideSimpleLoading();
  static void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on);
};

}  // namespace orvane::gralmok
