#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"

namespace orvane::gralmok {

// Steps through the character types (the player configurations' types, in
// order), wrapping at both ends; a chosen type is stored as the player's
// skin and announced to the other widgets.
class CharacterTypeController : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  // Bound to the scene's arrows.
  void NextType() { ChangeType(1); }
  void PrevType() { ChangeType(-1); }
  void ChangeType(int step);
  void CollectTypes();

  engine::Ref<CustomizationSceneController> customSceneController;
  engine::Ref<engine::ui::Button> nextButton;
  engine::Ref<engine::ui::Button> prevButton;
  engine::Callbacks<const std::string&> OnTypeChanged;
  std::string currentType;
  std::vector<std::string> types;
  int typeIndex = -1;

  ENGINE_FIELDS(CharacterTypeController, customSceneController, nextButton, prevButton)
};

}  // namespace orvane::gralmok
