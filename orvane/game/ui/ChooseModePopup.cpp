/*
 * Offers the two modes, runs the stored action of the tapped one and then asks to be closed. A
 * button carries two kinds of callback: a listener that switches both buttons off, and the bound
 * handler that runs the action. SetupButtonsCallbacks puts them in that order, and hiding removes
 * only the listeners. The arena lock is worked out from the player's level each time the popup is
 * shown.
 */
#include "orvane/game/ui/ChooseModePopup.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChooseModePopup);
ENGINE_TYPE(ChooseModePopup);

void ChooseModePopup::OnEnable() {
  Bind(huntingButton, this, &ChooseModePopup::OnHuntingButtonClicked);
  Bind(arenaButton, this, &ChooseModePopup::OnArenaButtonClicked);
}

void ChooseModePopup::OnDisable() {
  Unbind(huntingButton);
  Unbind(arenaButton);
}

void ChooseModePopup::ShowPopup() {
  GralPopup::ShowPopup();
  // The last tap may have left both buttons switched off, and the popup object is reused.
  ChangeButtonsMode(true);
  RefreshArenaLock();
}

void ChooseModePopup::HidePopup() {
  DetachButtonListeners();
  GralPopup::HidePopup();
}

void ChooseModePopup::SetupButtonsCallbacks(std::function<void()> hunting, std::function<void()> arena) {
  onHuntingChosen = std::move(hunting);
  onArenaChosen = std::move(arena);
  // A second setup while shown keeps one listener per button.
  DetachButtonListeners();
  if (engine::ui::Button* b = huntingButton.Get())
    huntingListener_ = b->onClick.Add([this] { ChangeButtonsMode(false); });
  if (engine::ui::Button* b = arenaButton.Get())
    arenaListener_ = b->onClick.Add([this] { ChangeButtonsMode(false); });
  // The handlers again, after the listeners: a choice closes the popup, and
  // the close detaches listeners that have not run yet.
  Bind(huntingButton, this, &ChooseModePopup::OnHuntingButtonClicked);
  Bind(arenaButton, this, &ChooseModePopup::OnArenaButtonClicked);
}

// Removes by stored id and resets the ids to 0, the value they hold while nothing is attached, so
// repeated calls from setup and hide do not reuse an old id.
void ChooseModePopup::DetachButtonListeners() {
  if (engine::ui::Button* b = huntingButton.Get()) b->onClick.Remove(huntingListener_);
  if (engine::ui::Button* b = arenaButton.Get()) b->onClick.Remove(arenaListener_);
  huntingListener_ = arenaListener_ = 0;
}

void ChooseModePopup::OnHuntingButtonClicked() {
  // The action runs before the close is raised, so it still finds the popup open. An empty action
  // is skipped and the popup closes all the same.
  if (onHuntingChosen) onHuntingChosen();
  CallCloseAction();
}

void ChooseModePopup::OnArenaButtonClicked() {
  if (onArenaChosen) onArenaChosen();
  CallCloseAction();
}

void ChooseModePopup::CallCloseAction() { OnCloseClicked.Invoke(*this); }

void ChooseModePopup::ChangeButtonsMode(bool interactable) {
  if (engine::ui::Button* b = huntingButton.Get()) b->interactable = interactable;
  if (engine::ui::Button* b = arenaButton.Get()) b->interactable = interactable;
}

int ChooseModePopup::GetArenaMinLevel() const {
  // The maximum player level is the starting value, so the result never exceeds it: with a maximum
  // of 50, difficulties at 12 and 8 give 8, and an empty list gives 50.
  int level = GameConfigManager::Instance()->Get<PlayerGlobalConfig>().MaxPlayerLevel();
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const std::string_view region = client ? std::string_view(client->CurrentRegion()) : std::string_view();
  for (const RoomDifficulty& d :
       RoomDifficultyManager::Instance()->GetRoomDifficultiesForMode(GameMode::pvp, region))
    level = std::min(level, d.MinLevel());
  return level;
}

void ChooseModePopup::RefreshArenaLock() {
  const int required = GetArenaMinLevel();
  const int level = PlayerSaveManager::Instance()->GetMainPlayerRPGController().Level();
  // The bound is inclusive: with 8 required, level 8 opens the arena and level 7 locks it.
  if (level >= required) {
    SetArenaLocked(false);
    return;
  }
  SetArenaLocked(true);
  ShowLevelRequirement(required);
}

// Marker and button object are switched in opposition, so one takes the place of the other. This
// is separate from the interactable flag, which ChangeButtonsMode controls.
void ChooseModePopup::SetArenaLocked(bool locked) {
  if (engine::Object* marker = arenaLocked.Get()) marker->SetActive(locked);
  if (engine::ui::Button* b = arenaButton.Get()) b->GetObject().SetActive(!locked);
}

void ChooseModePopup::ShowLevelRequirement(int level) {
  if (engine::ui::Text* text = levelValue.Get())
    text->text = "<b>Level " + std::to_string(level) + "</b> to play!";
}

}  // namespace orvane::gralmok
