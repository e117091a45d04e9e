#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/tools/animals/CharacterWizardGUIInputController.hpp"

namespace orvane::gralmok {

class NPCWizard;

// Which of the wizard screen's buttons can be pressed, and whether its input
// panel can be used: from whether the animal has models and materials, has
// a name and tier, is an existing one being edited, and whether the wizard
// is updating every animal.
class CharacterWizardGUIController : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // True holds the save buttons for want of a name or tier.
  void ApplyNoNameState(bool noName);
  // True holds the save buttons and the input panel for want of models or materials.
  void ApplyNoModelState(bool noModel);
  void SetUpdateMode(bool on);
  void Refresh();
  void RefreshInputInteraction();
  void OnUpdateAllStarted();
  void OnUpdateAllFinished();

  engine::Ref<engine::ui::Text> messageBox;
  engine::Ref<engine::ui::Button> saveButton;
  engine::Ref<engine::ui::Button> saveReskinButton;
  engine::Ref<engine::ui::Button> testButton;
  engine::Ref<engine::ui::Button> createNewButton;
  engine::Ref<engine::ui::Button> updateAllButton;
  engine::Ref<engine::ui::Dropdown> loadNpcDropdown;
  engine::Ref<CharacterWizardGUIInputController> inputController;

  bool hasModel = false;
  bool hasName = false;
  bool updateMode = false;
  bool isUpdatingAll = false;

 private:
  void RefreshGlobalButtons();
  void RefreshSaveButton();
  void RefreshSaveReskinButton();
  void RefreshTestButton();

  engine::Ref<NPCWizard> wizard_;

  ENGINE_FIELDS(CharacterWizardGUIController, messageBox, saveButton, saveReskinButton, testButton,
                createNewButton, updateAllButton, loadNpcDropdown, inputController)
};

}  // namespace orvane::gralmok
