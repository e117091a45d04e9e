#pragma once
#include <functional>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// The step from customisation into a room: hunting (a cooperative room) or
// arena (players against each other). Arena shows a locked marker with its
// level requirement while the player is below the lowest minimum level of
// the region's arena difficulties. The first tap on either choice makes both
// buttons non-interactable, so a second tap cannot start a second join.
class ChooseModePopup : public GralPopup {
 public:
  // Enables both buttons and recomputes the arena lock on every opening.
  void ShowPopup() override;
  // Detaches the listeners SetupButtonsCallbacks attached; the actions stay.
  void HidePopup() override;

  // Stores the two actions (kept until the next call replaces them) and
  // makes a tap on either button switch both off first.
  void SetupButtonsCallbacks(std::function<void()> hunting, std::function<void()> arena);
  void OnHuntingButtonClicked();
  void OnArenaButtonClicked();
  // Raises OnCloseClicked, so the manager hides the popup.
  void CallCloseAction();
  void ChangeButtonsMode(bool interactable);
  void RefreshArenaLock();
  // The lowest minimum level of the current region's arena difficulties,
  // the maximum player level when there are none.
  int GetArenaMinLevel() const;
  void SetArenaLocked(bool locked);
  void ShowLevelRequirement(int level);

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> huntingButton;
  engine::Ref<engine::ui::Button> arenaButton;
  engine::Ref<engine::Object> arenaLocked;
  engine::Ref<engine::ui::Text> levelValue;

  ENGINE_FIELDS_WITH_BASE(ChooseModePopup, GralPopup, huntingButton, arenaButton, arenaLocked, levelValue)

 private:
  void DetachButtonListeners();

  std::function<void()> onHuntingChosen;
  std::function<void()> onArenaChosen;
  engine::CallbackId huntingListener_ = 0;
  engine::CallbackId arenaListener_ = 0;
};

}  // namespace orvane::gralmok
