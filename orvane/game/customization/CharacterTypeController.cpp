/*
 * Lets the player step through the character types with two buttons. Creation binds the buttons,
 * start collects the types and finds the stored skin among them, and each step stores the new type
 * through the scene controller before announcing it to listeners.
 */
#include "orvane/game/customization/CharacterTypeController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/PlayerTypes.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterTypeController);
ENGINE_TYPE(CharacterTypeController);

void CharacterTypeController::OnCreate() {
  if (!customSceneController.Get()) customSceneController = engine::FindFirst<CustomizationSceneController>();
  if (engine::ui::Button* b = nextButton.Get()) b->onClick.Add(this, &CharacterTypeController::NextType);
  if (engine::ui::Button* b = prevButton.Get()) b->onClick.Add(this, &CharacterTypeController::PrevType);
}

void CharacterTypeController::OnStart() {
  CollectTypes();
  currentType = PlayerTypes::SelectedSkin();
  const auto found = std::find(types.begin(), types.end(), currentType);
  // An index of -1 means that the stored skin is empty or not in the list. The skin is still
  // announced below as it is, and nothing is stored until the player steps.
  typeIndex = currentType.empty() || found == types.end() ? -1 : static_cast<int>(found - types.begin());
  OnTypeChanged.Invoke(currentType);
}

void CharacterTypeController::CollectTypes() {
  // Clearing first keeps a repeated call from listing the types twice.
  types.clear();
  if (std::vector<PlayerConfig>* configs = PlayerTypes::Configs())
    for (const PlayerConfig& config : *configs) types.push_back(config.CharacterType());
}

void CharacterTypeController::ChangeType(int step) {
  // Without any type there is nothing to step to (the index would read before the list).
  if (types.empty()) {
    logging::Warn("ui", "CharacterTypeController: no character types to choose from");
    return;
  }
  const int count = static_cast<int>(types.size());
  // With three types, a step of 1 from index 2 gives 3 and wraps to 0, and a step of -1 from 0
  // gives -1 and wraps to 2. From the unset index -1, next gives 0 and previous gives -2, which
  // becomes 2. A larger step that passes an end lands on the first or last type, without carrying
  // the rest over.
  typeIndex += step;
  if (typeIndex < 0) typeIndex = count - 1;
  if (typeIndex >= count) typeIndex = 0;
  currentType = types[static_cast<std::size_t>(typeIndex)];
  if (CustomizationSceneController* scene = customSceneController.Get()) scene->SetPlayerSkin(currentType);
  OnTypeChanged.Invoke(currentType);
}

}  // namespace orvane::gralmok
