/*
 * Loads the real wizard scene and follows one session through it: a new wizard with nothing
 * chosen, then an animal picked from the dropdown. It checks that the scene's wiring carries the
 * choice to the wizard, the shared data holder, the input fields and the measurement panel. The
 * world is stepped by hand after the load and after the choice, before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/tools/animals/CharacterCreationValidator.hpp"
#include "orvane/tools/animals/CharacterWizardGUIController.hpp"
#include "orvane/tools/animals/CharacterWizardGUIInputController.hpp"
#include "orvane/tools/animals/GUIMessageQueueController.hpp"
#include "orvane/tools/animals/MeasurementParametersGUIMediator.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"

namespace orvane::gralmok {
namespace {

TEST(CharacterWizardScene, AFreshWizardAsksForItsArtAndLoadsTheDirectorysAnimals) {
  engine::World world;
  // The scope comes before the settings and the scene, so that what they create and look up
  // belongs to this world.
  engine::World::Scope scope(world);
  engine::ProjectSettings::Load(world);
  engine::Scenes::Current().Load("CharacterWizard");
  world.Step(0.02f);
  world.Step(0.02f);

  auto* wizard = engine::FindFirst<NPCWizard>();
  auto* validator = engine::FindFirst<CharacterCreationValidator>();
  auto* messages = engine::FindFirst<GUIMessageQueueController>();
  auto* screen = engine::FindFirst<CharacterWizardGUIController>();
  ASSERT_NE(wizard, nullptr);
  ASSERT_NE(validator, nullptr);
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(messages->output->text, CharacterCreationValidator::kModelsMessage);
  EXPECT_EQ(messages->Messages().size(), 7u);
  EXPECT_TRUE(validator->ShowWizardButton());
  // This lookup shows that the path down to the bar is right, so the null for its neighbour below
  // means the button is hidden and not that the path is mistyped.
  ASSERT_NE(engine::FindObject("WizardScreen/SelectionBar/ShowWizard"), nullptr);
  EXPECT_EQ(engine::FindObject("WizardScreen/SelectionBar/ShowAnimator"), nullptr) << "hidden";
  EXPECT_FALSE(screen->saveButton->interactable);
  EXPECT_TRUE(screen->createNewButton->interactable);
  EXPECT_FALSE(screen->inputController->name->interactable);

  engine::ui::Dropdown* load = screen->loadNpcDropdown.Get();
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->options, (std::vector<std::string>{"Bear", "Boar", "Rabbit", "Wolf"}));
  // Picks by position, counted from 0, so 3 is Wolf. An animal added to the shipped data with a
  // name sorting before it would move the index.
  load->SetValue(3);
  world.Step(0.02f);
  ASSERT_NE(wizard->SpecificNPCData(), nullptr);
  EXPECT_EQ(wizard->Name(), "Wolf");
  // Compares pointers: the holder and the wizard must share one object, not hold equal copies.
  EXPECT_EQ(CurrentNPCDataHolder::Instance()->NpcData(), wizard->SpecificNPCData());
  EXPECT_TRUE(screen->updateMode);
  EXPECT_NE(wizard->Character(), nullptr);
  EXPECT_EQ(screen->inputController->name->GetText(), "Wolf");

  auto* panel = engine::FindFirst<MeasurementParametersGUIMediator>();
  ASSERT_NE(panel, nullptr);
  // The slider must already show the chosen animal's scale, after the same single step.
  EXPECT_FLOAT_EQ(panel->scaleSlider->Value(), wizard->SpecificNPCData()->Measurements().Scale);
}

}  // namespace
}  // namespace orvane::gralmok
