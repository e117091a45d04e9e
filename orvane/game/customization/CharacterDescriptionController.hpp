#pragma once
#include <map>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"

namespace orvane::gralmok {

// Shows the localized name and description of the current character type.
// A type it has no keys for leaves both texts as they are.
class CharacterDescriptionController : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ShowDescription(const std::string& type);
  // Replaces the maps only when the whole configuration list was read.
  void BuildKeyMaps();

  engine::Ref<CharacterTypeController> typeController;
  engine::Ref<engine::ui::Text> descriptionField;
  engine::Ref<engine::ui::Text> nameField;
  std::map<std::string, std::string, std::less<>> descriptionKeys;
  std::map<std::string, std::string, std::less<>> nameKeys;

  ENGINE_FIELDS(CharacterDescriptionController, typeController, descriptionField, nameField)
};

}  // namespace orvane::gralmok
