#pragma once
#include "engine/ui/Text.hpp"
#include "orvane/common/audio/GUISoundType.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// The short notice after a purchase granted gems or points: the amount, a
// sound, and it closes itself two seconds after it was shown.
class ResourcesReceivedPopup : public GralPopup {
 public:
  static constexpr float kCloseAfterSeconds = 2.0f;

  // Shown as a plain decimal number.
  void SetResourcesCount(int count);

  void ShowPopup() override;
  // Drops the pending self-close: a notice closed by hand closes only once.
  void HidePopup() override;
  // Only asks to be closed; the notice has no custom close action.
  void CloseButtonClicked() override;

  common::GUISoundType soundOnShow = common::GUISoundType::GemsReward;
  engine::Ref<engine::ui::Text> resources;

  ENGINE_FIELDS_WITH_BASE(ResourcesReceivedPopup, GralPopup, soundOnShow, resources)
};

}  // namespace orvane::gralmok
