/*
 * Follows one animal's data through three parameter panels and back. A test wires a panel to
 * sliders or input fields, then makes an animal current through CurrentNPCDataHolder, which every
 * panel here listens to. The panel fills its controls from that animal, and later control changes
 * go through a separate updater component into the same data object. The tests read both ends, so
 * they catch a value that is converted wrongly in either direction as well as a fill that writes
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/common/presentation/QualityConfig.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/tools/animals/AnimationParametersGUIMediator.hpp"
#include "orvane/tools/animals/MeasurementParametersGUIMediator.hpp"
#include "orvane/tools/animals/SoundParametersGUIMediator.hpp"

namespace orvane::gralmok {
namespace {

class WizardPanelsTest : public ::testing::Test {
 protected:
  // Blob is the starting type because it is the one that leaves the two shadow sliders usable. The
  // members below are built before this body runs, so the quality controller is reached with the
  // test's world already current.
  WizardPanelsTest() { AnimalShadows(quality::CharacterShadowType::Blob); }

  // Replaces the whole configuration with levels 0 to 5 that all carry the same type, so the
  // outcome does not depend on which of them is current. A panel that is already showing is
  // brought up to date by calling RefreshInteractable afterwards.
  void AnimalShadows(quality::CharacterShadowType type) {
    auto config = std::make_shared<quality::QualityConfig>();
    for (int i = 0; i < 6; ++i) {
      quality::QualityLevelData level;
      level.QualityLevelId = i;
      level.QualityParams.ShadowsQuality.NpcShadowType = type;
      config->qualityLevels.push_back(level);
    }
    quality::QualityController::Instance()->config = config;
  }
  // Static because the wiring lambdas capture nothing, not even the test object.
  static engine::ui::Slider* Slider(float min, float max) {
    auto* s = engine::Object::Create("Slider")->AddComponent<engine::ui::Slider>();
    s->minValue = min;
    s->maxValue = max;
    return s;
  }
  // The panel is switched off while its controls are assigned, so that enabling it again runs with
  // every control in place. The wiring is a plain function pointer, which is why callers put a
  // plus before a captureless lambda and set the updater, a local variable, only after this
  // returns.
  template <class Panel>
  Panel* Make(void (*wire)(Panel&)) {
    auto* panel = engine::Object::Create("Panel")->AddComponent<Panel>();
    panel->SetEnabled(false);
    wire(*panel);
    panel->SetEnabled(true);
    return panel;
  }
  // The thresholds 4 and 9 are squares, so the speed sliders should read 2 and 3. The projector
  // offset of 2 differs from the 1 that the shadow size slider shows, which keeps the two from
  // being confused.
  static std::shared_ptr<GralSpecificNPCData> Animal() {
    auto data = std::make_shared<GralSpecificNPCData>();
    common::CharacterMeasurements m;
    m.Scale = 1.2f;
    m.YOffset = 0.1f;
    m.BlobShadowAspectRatio = 0.6f;
    m.BlobShadowProjectorOffset = 2.0f;
    data->SetMeasurements(m);
    common::CharacterAnimationThresholds t;
    t.WalkSlowThreshold = 4.0f;
    t.WalkFastThreshold = 6.0f;
    t.RunThreshold = 9.0f;
    data->SetAnimationThresholds(t);
    return data;
  }

  // The world is declared first so that the scope making it current ends before the world is
  // destroyed.
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(WizardPanelsTest, MeasurementPanelShowsTheAnimalAndPassesSquaredShadowSizes) {
  auto* updater = engine::Object::Create("Updater")->AddComponent<NPCMeasurementsUpdater>();
  auto* panel = Make<MeasurementParametersGUIMediator>(+[](MeasurementParametersGUIMediator& p) {
    p.scaleSlider = Slider(0.1f, 3.0f);
    p.shadowAspectRatioSlider = Slider(0.1f, 3.0f);
    p.shadowSizeSlider = Slider(0.0f, 2.0f);
    p.groundOffsetSlider = Slider(-1.0f, 1.0f);
  });
  panel->npcMeasurementsUpdater = updater;
  EXPECT_FALSE(panel->scaleSlider->interactable) << "no animal yet";

  auto data = Animal();
  int changes = 0;
  // Subscribed before the animal becomes current, so a write made while the sliders are being
  // filled would be counted.
  data->OnCharacterDataChange.Add([&] { ++changes; });
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  EXPECT_EQ(changes, 0) << "showing values writes nothing";
  EXPECT_FLOAT_EQ(panel->scaleSlider->Value(), 1.2f);
  EXPECT_FLOAT_EQ(panel->shadowAspectRatioSlider->Value(), 0.6f);
  EXPECT_FLOAT_EQ(panel->shadowSizeSlider->Value(), 1.0f) << "whatever the stored size";
  EXPECT_FLOAT_EQ(panel->groundOffsetSlider->Value(), 0.1f);
  EXPECT_TRUE(panel->shadowSizeSlider->interactable);

  // The slider is a factor on the stored size and is squared on the way: 0.5 becomes 0.25, and 2.0
  // times 0.25 stores 0.5.
  panel->shadowSizeSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(data->Measurements().BlobShadowProjectorOffset, 2.0f * 0.25f);
  panel->groundOffsetSlider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(data->Measurements().YOffset, 0.3f);

  // Only blob shadows have a size and an aspect ratio to adjust. With no shadow or a real one
  // those two sliders lock, while scale and ground offset stay usable.
  for (const auto type : {quality::CharacterShadowType::None, quality::CharacterShadowType::Real}) {
    AnimalShadows(type);
    panel->RefreshInteractable();
    EXPECT_FALSE(panel->shadowSizeSlider->interactable);
    EXPECT_FALSE(panel->shadowAspectRatioSlider->interactable);
    EXPECT_TRUE(panel->scaleSlider->interactable);
    EXPECT_TRUE(panel->groundOffsetSlider->interactable);
  }

  // Clearing the animal locks the controls but does not reset them.
  CurrentNPCDataHolder::Instance()->SetNpcData(nullptr);
  EXPECT_FALSE(panel->scaleSlider->interactable);
  EXPECT_FLOAT_EQ(panel->scaleSlider->Value(), 1.2f) << "the last values stay";
}

// The stored thresholds are squares of the slider speeds. The panel shows the roots, 2 and 3, and
// squares a value again before passing it on.
TEST_F(WizardPanelsTest, AnimationPanelPassesSquaresOnlyWithWalkBelowRun) {
  auto* updater = engine::Object::Create("Updater")->AddComponent<NPCAnimationParametersUpdater>();
  auto* panel = Make<AnimationParametersGUIMediator>(+[](AnimationParametersGUIMediator& p) {
    p.walkSpeedSlider = Slider(0.0f, 4.0f);
    p.runSpeedSlider = Slider(0.0f, 4.0f);
  });
  panel->npcAnimParametersUpdater = updater;
  auto data = Animal();
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  EXPECT_FLOAT_EQ(panel->walkSpeedSlider->Value(), 2.0f);
  EXPECT_FLOAT_EQ(panel->runSpeedSlider->Value(), 3.0f);
  EXPECT_FLOAT_EQ(data->AnimationThresholds().WalkSlowThreshold, 4.0f) << "filling passes nothing";

  // Walk at 1.5 is still below run at 3, so 1.5 squared, 2.25, is stored.
  panel->walkSpeedSlider->SetValue(1.5f);
  EXPECT_FLOAT_EQ(data->AnimationThresholds().WalkSlowThreshold, 2.25f);
  // Equal speeds are refused too: both sliders now stand at 1.5, and the stored run threshold
  // stays 9.
  panel->runSpeedSlider->SetValue(1.5f);  // walk no longer below run
  EXPECT_FLOAT_EQ(data->AnimationThresholds().RunThreshold, 9.0f);
  // The run slider kept the refused 1.5, so walk at 1.2 is below it again and 1.44 goes through.
  panel->walkSpeedSlider->SetValue(1.2f);
  EXPECT_FLOAT_EQ(data->AnimationThresholds().WalkSlowThreshold, 1.44f);
}

// Here the animal is current before the panel exists. Enabling the panel unlocks its sliders but
// leaves them at 0; only the next change of animal fills them. The second animal has equal values
// but is a different object, and that is enough to count as a change.
TEST_F(WizardPanelsTest, AnEnabledPanelKeepsItsSceneValuesUntilTheAnimalChanges) {
  auto data = Animal();
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  auto* panel = Make<AnimationParametersGUIMediator>(+[](AnimationParametersGUIMediator& p) {
    p.walkSpeedSlider = Slider(0.0f, 4.0f);
    p.runSpeedSlider = Slider(0.0f, 4.0f);
  });
  EXPECT_FLOAT_EQ(panel->walkSpeedSlider->Value(), 0.0f);
  EXPECT_TRUE(panel->walkSpeedSlider->interactable);
  CurrentNPCDataHolder::Instance()->SetNpcData(Animal());
  EXPECT_FLOAT_EQ(panel->walkSpeedSlider->Value(), 2.0f);
}

TEST_F(WizardPanelsTest, SoundInputsPassOnlyTextThatReadsAsANumber) {
  // Set before the panel is filled, because the separator shapes both the text shown for 12.5 and
  // the way typed text is read.
  engine::DeviceCulture::Current().numbers.decimalSeparator = ",";
  auto* updater = engine::Object::Create("Updater")->AddComponent<NPCSoundParametersUpdater>();
  auto* panel = Make<SoundParametersGUIMediator>(+[](SoundParametersGUIMediator& p) {
    p.volumeSlider = Slider(0.0f, 1.0f);
    p.gralSoundProbabilitySlider = Slider(0.0f, 1.0f);
    p.spreadDistanceInput = engine::Object::Create("Spread")->AddComponent<engine::ui::InputField>();
    p.minSoundPlaybackIntervalInput = engine::Object::Create("Min")->AddComponent<engine::ui::InputField>();
    p.maxSoundPlaybackIntervalInput = engine::Object::Create("Max")->AddComponent<engine::ui::InputField>();
  });
  panel->npcSoundParametersUpdater = updater;
  auto data = Animal();
  // Only the spread distance is set, so the 10 expected for the shortest interval is a default.
  common::CharacterSoundProperties p;
  p.SpreadDistance = 12.5f;
  data->SetSoundProperties(p);
  CurrentNPCDataHolder::Instance()->SetNpcData(data);
  EXPECT_EQ(panel->spreadDistanceInput->GetText(), "12,5");
  EXPECT_EQ(panel->minSoundPlaybackIntervalInput->GetText(), "10");

  struct Case {
    std::string typed;
    float stored;
  };
  // The cases run in order on one animal, so text that is not a number must leave the value of the
  // case before it: "x" still finds the 4.5 from "4,5". A trailing separator is accepted, so "4,"
  // reads as 4.
  const std::vector<Case> cases = {{"", 12.5f},  {"-", 12.5f},  {"4", 4.0f},
                                   {"4,", 4.0f}, {"4,5", 4.5f}, {"x", 4.5f}};
  for (const Case& c : cases) {
    panel->spreadDistanceInput->SetText(c.typed);
    EXPECT_FLOAT_EQ(data->SoundProperties().SpreadDistance, c.stored) << "'" << c.typed << "'";
  }
  // Volume is passed on as it stands, without squaring.
  panel->volumeSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(data->SoundProperties().Volume, 0.25f);
}

}  // namespace
}  // namespace orvane::gralmok
