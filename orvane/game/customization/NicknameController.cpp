/*
 * Guards the nickname between the input field and the scene controller. Each change strips
 * untypable characters, while the end of editing runs the full check and may swap in a random
 * name. Both the saved name and edited ones go through Acceptable and then Accept, which alone
 * sets the nickname.
 */
#include "orvane/game/customization/NicknameController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/NicknameRules.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NicknameController);
ENGINE_TYPE(NicknameController);

void NicknameController::OnCreate() {
  if (!customSceneController.Get()) customSceneController = engine::FindFirst<CustomizationSceneController>();
  const PlayerSetup* setup = PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
  // A missing setup counts as an empty name, so a new player starts with a random one.
  std::string saved = Acceptable(setup ? setup->Name() : std::string());
  OnNickEdit();
  // Runs before the subscriptions below, and hands the name to the scene controller even if the
  // player never edits it.
  Accept(std::move(saved));
  if (engine::ui::InputField* field = inputField.Get()) {
    field->onValueChanged.Add(this, &NicknameController::OnFieldChanged);
    field->onEndEdit.Add(this, &NicknameController::OnFieldEditEnded);
  }
}

void NicknameController::OnDestroy() {
  if (engine::ui::InputField* field = inputField.Get()) {
    field->onValueChanged.RemoveOwner(this);
    field->onEndEdit.RemoveOwner(this);
  }
}

std::string NicknameController::Acceptable(std::string name) {
  if (name.empty() || NicknameRules::IsRejected(name)) return NicknameRules::RandomName();
  return name;
}

// Only filters characters; length and bad words wait for the end of editing, since a name being
// typed is too short at first.
void NicknameController::OnNickEdit() {
  engine::ui::InputField* field = inputField.Get();
  if (!field || field->GetText().empty()) return;
  const std::string kept = NicknameRules::KeepTypable(field->GetText());
  // Without notifying: the change would come straight back here.
  if (kept != field->GetText()) field->SetTextWithoutNotify(kept);
}

void NicknameController::OnNickEditEnd() {
  engine::ui::InputField* field = inputField.Get();
  // Without a field the text counts as empty, which yields a random name.
  Accept(Acceptable(field ? field->GetText() : std::string()));
}

// Writes the name back to the field because it may differ from what was typed, without notifying
// so that OnNickEdit is not triggered.
void NicknameController::Accept(std::string name) {
  nickname = std::move(name);
  if (engine::ui::InputField* field = inputField.Get()) field->SetTextWithoutNotify(nickname);
  if (CustomizationSceneController* scene = customSceneController.Get())
    scene->SetPlayerName(nickname);
  else
    logging::Error("ui", "NicknameController: no customisation scene controller to store the name");
}

}  // namespace orvane::gralmok
