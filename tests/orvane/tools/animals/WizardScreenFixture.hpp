/*
 * Builds the wizard's screen in code so that tests can drive it without a scene file. The
 * constructor loads the project settings into its own world, then creates the wizard, the input
 * panel, the button screen and the message line, each on its own object. Tests reach these through
 * the public pointers, advance time with Frame and read the outcome with Line.
 */
#pragma once
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/tools/animals/CharacterCreationValidator.hpp"
#include "orvane/tools/animals/CharacterWizardGUIController.hpp"
#include "orvane/tools/animals/CharacterWizardGUIInputController.hpp"
#include "orvane/tools/animals/GUIMessageQueueController.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {

// The wizard's authoring scene: the wizard, its screen (buttons, input panel,
// message line) and, when asked for, the validator.
class WizardScreenFixture {
 public:
  // The settings come first so that the components are created in a world that already has them.
  // The input panel and the button screen are switched off while their controls are assigned, and
  // enabling them is the last step for each, so their enable code finds no unset control.
  WizardScreenFixture() {
    engine::ProjectSettings::Load(world_);
    wizard = engine::Object::Create("Wizard")->AddComponent<NPCWizard>();
    wizard->npcCoreTemplate = engine::AssetRef<engine::Template>(std::string("NPC/Wizard/WizardNPCCore"));

    engine::Object* panel = engine::Object::Create("Input");
    input = panel->AddComponent<CharacterWizardGUIInputController>();
    input->SetEnabled(false);
    input->name = Control<engine::ui::InputField>("Name");
    input->tier = Control<engine::ui::InputField>("Tier");
    input->sizeIndicator = Control<engine::ui::Text>("Height");
    input->scaleSlider = Slider("Scale", 0.1f, 2.0f);
    input->blobShadowSizeSlider = Slider("ShadowSize", 0.0f, 2.0f);
    input->blobShadowAspectSlider = Slider("ShadowAspect", 0.1f, 4.0f);
    input->SetEnabled(true);

    gui = engine::Object::Create("Screen")->AddComponent<CharacterWizardGUIController>();
    gui->SetEnabled(false);
    gui->saveButton = Control<engine::ui::Button>("Save");
    gui->saveReskinButton = Control<engine::ui::Button>("SaveReskin");
    gui->testButton = Control<engine::ui::Button>("Test");
    gui->createNewButton = Control<engine::ui::Button>("CreateNew");
    gui->updateAllButton = Control<engine::ui::Button>("UpdateAll");
    gui->loadNpcDropdown = Control<engine::ui::Dropdown>("Load");
    gui->SetEnabled(true);

    messages = engine::Object::Create("Messages")->AddComponent<GUIMessageQueueController>();
    messages->output = Control<engine::ui::Text>("Line");
  }

  // Kept out of the constructor so that a test can also run the wizard with no validator present.
  CharacterCreationValidator* AddValidator() {
    return engine::Object::Create("Validator")->AddComponent<CharacterCreationValidator>();
  }
  // Measurements, thresholds and sounds keep their defaults; only an empty custom data object is
  // attached. Every call returns a new animal, so tests do not share changes.
  static std::shared_ptr<GralSpecificNPCData> FreshAnimal() {
    auto data = std::make_shared<GralSpecificNPCData>();
    data->SetCustomData(std::make_shared<GralNPCCustomData>());
    return data;
  }
  void Frame() { world_.Step(0.02f); }
  // Refers to the live text of the message line. Copy it to compare the line before and after a
  // frame.
  const std::string& Line() const { return messages->output->text; }

  // The order matters: the scope needs the world when it is built and must end before the world
  // does.
  engine::World world_;
  engine::World::Scope scope_{world_};
  NPCWizard* wizard = nullptr;
  CharacterWizardGUIInputController* input = nullptr;
  CharacterWizardGUIController* gui = nullptr;
  GUIMessageQueueController* messages = nullptr;

 private:
  template <class T>
  static T* Control(std::string_view name) {
    return engine::Object::Create(name)->AddComponent<T>();
  }
  // Only the range is set; the slider's value is left as created.
  static engine::ui::Slider* Slider(std::string_view name, float min, float max) {
    auto* slider = Control<engine::ui::Slider>(name);
    slider->minValue = min;
    slider->maxValue = max;
    return slider;
  }
};

}  // namespace orvane::gralmok
