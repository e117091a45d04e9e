/*
 * Drives the wizard screen through its own widgets and checks what reaches the wizard, the
 * animal's data and the other controls. A test hands the wizard an animal, types text or moves a
 * slider, then reads the result back. The reverse path is covered too: handing over an animal
 * fills the panel, and that must not write clamped values back into the data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "WizardScreenFixture.hpp"

namespace orvane::gralmok {
namespace {

class CharacterWizardScreenTest : public ::testing::Test, protected WizardScreenFixture {};

TEST_F(CharacterWizardScreenTest, TierIsClampedOrEmptied) {
  ASSERT_TRUE(wizard->SetSpecificNPCData(FreshAnimal()));
  struct Case {
    std::string typed;
    std::string shown;
    int tier;
  };
  // The rows run on one wizard, so their order matters. 7 is above the highest tier and is cut to
  // 3. -1 and wolf empty the field and set no tier, so the 1 expected there is left over from the
  // row before them.
  const std::vector<Case> cases = {
      {"7", "3", 3}, {"1", "1", 1}, {"-1", "", 1}, {"wolf", "", 1}, {"0", "0", 0}};
  for (const Case& c : cases) {
    input->tier->SetText(c.typed);
    // Setting the text does not commit a tier; the end of the edit does, so that event is raised
    // by hand.
    input->tier->onEndEdit.Invoke(input->tier->GetText());
    EXPECT_EQ(input->tier->GetText(), c.shown) << c.typed;
    EXPECT_EQ(wizard->Tier(), c.tier) << c.typed;
  }
}

TEST_F(CharacterWizardScreenTest, ButtonsFollowModelNameUpdateModeAndUpdatingAll) {
  struct Case {
    bool model, name, update;
    bool save, reskin;
  };
  // Saving needs a model and a name; reskin and test need update mode on top of both. The last row
  // has a name and update mode but no model, which enables neither.
  const std::vector<Case> cases = {{false, false, false, false, false},
                                   {true, false, false, false, false},
                                   {true, true, false, true, false},
                                   {true, true, true, true, true},
                                   {false, true, true, false, false}};
  for (const Case& c : cases) {
    gui->hasModel = c.model;
    gui->hasName = c.name;
    gui->SetUpdateMode(c.update);
    gui->RefreshInputInteraction();
    EXPECT_EQ(gui->saveButton->interactable, c.save);
    EXPECT_EQ(gui->saveReskinButton->interactable, c.reskin);
    EXPECT_EQ(gui->testButton->interactable, c.reskin);
    EXPECT_TRUE(gui->createNewButton->interactable);
    EXPECT_EQ(input->name->interactable, c.model);
    EXPECT_EQ(input->blobShadowSizeSlider->interactable, c.model);
  }

  gui->hasModel = gui->hasName = true;
  gui->SetUpdateMode(true);
  // Even the create button, which stays on in each row above, is locked while all animals are
  // being updated.
  gui->OnUpdateAllStarted();
  for (engine::ui::Selectable* control : std::vector<engine::ui::Selectable*>{
           gui->saveButton.Get(), gui->saveReskinButton.Get(), gui->testButton.Get(),
           gui->createNewButton.Get(), gui->updateAllButton.Get(), gui->loadNpcDropdown.Get(),
           input->name.Get(), input->tier.Get(), input->scaleSlider.Get()})
    EXPECT_FALSE(control->interactable) << control->GetObject().Name();
  gui->OnUpdateAllFinished();
  EXPECT_TRUE(gui->saveReskinButton->interactable);
  EXPECT_TRUE(gui->loadNpcDropdown->interactable);
  EXPECT_TRUE(input->scaleSlider->interactable);

  // An unchanged model state refreshes nothing.
  gui->saveButton->interactable = false;
  // The model is still there, so false is no change. A refresh would switch the button on again,
  // because model and name are both set; the false written by hand survives only if none ran.
  gui->ApplyNoModelState(false);
  EXPECT_FALSE(gui->saveButton->interactable);
}

TEST_F(CharacterWizardScreenTest, TheLineShowsTheMostUrgentMessage) {
  // A lower number is more urgent, so B with 1 hides A with 3 until B is removed.
  messages->AddMessage("A", 3);
  messages->AddMessage("B", 1);
  EXPECT_EQ(Line(), "B");
  messages->AddMessage("A", 0);  // already waiting: keeps its priority
  EXPECT_EQ(Line(), "B");
  messages->RemoveMessage("B");
  EXPECT_EQ(Line(), "A");
  messages->RemoveMessage("A");
  EXPECT_EQ(Line(), "");
  // A message with the largest priority is kept in the list but not shown, which is why one
  // message is still counted at the end.
  messages->AddMessage("Never", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Line(), "");
  messages->RemoveMessage("Absent");
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(CharacterWizardScreenTest, InputsGoStraightIntoTheWizard) {
  auto data = FreshAnimal();
  common::CharacterMeasurements m;
  m.Height = 2.0f;
  data->SetMeasurements(m);
  ASSERT_TRUE(wizard->SetSpecificNPCData(data));

  input->name->SetText("Dire Wolf");
  EXPECT_EQ(wizard->Name(), "Dire Wolf");
  EXPECT_EQ(data->DisplayName(), "Dire Wolf");

  input->scaleSlider->SetValue(1.5f);
  EXPECT_FLOAT_EQ(data->Measurements().Scale, 1.5f);
  // Height times scale: 2.0 * 1.5 gives 3.00.
  EXPECT_EQ(input->sizeIndicator->text, "(current height: 3.00m)");

  input->blobShadowAspectSlider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowAspectRatio, 0.75f);
  // The size slider is the cube root of the factor; with no shadow base yet
  // the factor shows in the handler's call only, so use the handler directly.
  input->OnShadowSizeChanged(0.5f);
  // 0.5 cubed is 0.125, so the offset is an eighth of the base.
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowProjectorOffset, wizard->BaseProjectorOffset() * 0.125f);
}

TEST_F(CharacterWizardScreenTest, FillingThePanelChangesNoMeasurements) {
  auto data = FreshAnimal();
  data->SetDisplayName("Wolf");
  data->CustomData()->SetTier(2);
  common::CharacterMeasurements m;
  m.Scale = 5.0f;  // beyond the scale slider's range
  m.Height = 1.0f;
  m.BlobShadowAspectRatio = 0.05f;  // below the aspect slider's
  data->SetMeasurements(m);
  int changes = 0;
  // Counting starts before the animal is handed over, so a write made while the panel fills is
  // caught.
  data->OnCharacterDataChange.Add([&] { ++changes; });
  ASSERT_TRUE(wizard->SetSpecificNPCData(data));
  EXPECT_EQ(input->name->GetText(), "Wolf");
  EXPECT_EQ(input->tier->GetText(), "2");
  // The slider stops at 2 while the data keeps 5. The indicator below reads the data: 1.0 * 5.0
  // gives 5.00m, not 2.00m.
  EXPECT_FLOAT_EQ(input->scaleSlider->Value(), 2.0f);
  EXPECT_FLOAT_EQ(data->Measurements().Scale, 5.0f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowAspectRatio, 0.05f);
  EXPECT_EQ(wizard->Name(), "Wolf") << "the name reaches the wizard";
  EXPECT_EQ(wizard->Tier(), -1) << "the tier only when its edit ends";
  EXPECT_EQ(input->sizeIndicator->text, "(current height: 5.00m)");
  EXPECT_LE(changes, 1) << "at most the name, never a measurement";

  ASSERT_TRUE(wizard->SetSpecificNPCData(nullptr));
  EXPECT_EQ(input->sizeIndicator->text, "");
}

}  // namespace
}  // namespace orvane::gralmok
