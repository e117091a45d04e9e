/*
 * Keeps the name and description texts in step with the chosen character type. Creation subscribes
 * to type changes and builds two maps from type to localization key; start then shows the stored
 * skin, and later changes arrive through the callback. The maps have to be filled before the first
 * announcement, because an unknown type is skipped without a retry.
 */
#include "orvane/game/customization/CharacterDescriptionController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/customization/PlayerTypes.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterDescriptionController);
ENGINE_TYPE(CharacterDescriptionController);

void CharacterDescriptionController::OnCreate() {
  if (CharacterTypeController* types = typeController.Get())
    types->OnTypeChanged.Add(this, &CharacterDescriptionController::ShowDescription);
  BuildKeyMaps();
}

void CharacterDescriptionController::OnStart() { ShowDescription(PlayerTypes::SelectedSkin()); }

void CharacterDescriptionController::OnDestroy() {
  // The type controller may outlive this one.
  if (CharacterTypeController* types = typeController.Get()) types->OnTypeChanged.RemoveOwner(this);
}

// Fills local maps first and moves them in at the end, so a missing configuration list keeps the
// earlier keys. If two configurations share a type, the later one wins.
void CharacterDescriptionController::BuildKeyMaps() {
  const std::vector<PlayerConfig>* configs = PlayerTypes::Configs();
  if (!configs) return;
  std::map<std::string, std::string, std::less<>> descriptions;
  std::map<std::string, std::string, std::less<>> names;
  for (const PlayerConfig& config : *configs) {
    descriptions[config.CharacterType()] = config.CharacterDescription();
    names[config.CharacterType()] = config.CharacterName();
  }
  descriptionKeys = std::move(descriptions);
  nameKeys = std::move(names);
}

// Looks up both keys before writing either text, so a name is not paired with another type's
// description. The two text fields are independent after that: an unset one is passed over and the
// other is still written.
void CharacterDescriptionController::ShowDescription(const std::string& type) {
  const auto description = descriptionKeys.find(type);
  const auto name = nameKeys.find(type);
  if (description == descriptionKeys.end() || name == nameKeys.end()) return;
  if (engine::ui::Text* text = descriptionField.Get())
    text->text = common::LocalizationController::GetLocalizedString(description->second);
  if (engine::ui::Text* text = nameField.Get())
    text->text = common::LocalizationController::GetLocalizedString(name->second);
}

}  // namespace orvane::gralmok
