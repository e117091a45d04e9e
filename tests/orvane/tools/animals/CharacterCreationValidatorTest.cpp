/*
 * Tests the validator that watches the animal wizard, posts a message for what is still missing
 * and switches the screen's buttons. The tests change the wizard through the shared fixture, run
 * Frame() so that the change is noticed, and then read the waiting messages, the shown line and
 * the button states. The checks on levels and override clips are also called directly, with data
 * built in the test, to reach cases the wizard itself would not easily produce.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "WizardScreenFixture.hpp"
#include "engine/data/Resources.hpp"

namespace orvane::gralmok {
namespace {

using V = CharacterCreationValidator;

// Wolf_Dead must stay last: one test removes the last clip to leave exactly that state without a
// replacement.
const std::vector<std::string> kAllClips = {"Wolf_Idle", "Wolf_IdleSniff", "Wolf_IdleStretch",
                                            "Wolf_Walk", "Wolf_Run",       "Wolf_Attack",
                                            "Wolf_Howl", "Wolf_Dying",     "Wolf_Dead"};

// Each call wraps the base controller in a new override controller with nothing replaced, so a
// test can change its pairs without touching another's.
std::shared_ptr<engine::AnimatorOverrideController> AnimalController() {
  return std::make_shared<engine::AnimatorOverrideController>(
      engine::Resources::Load<engine::AnimatorController>("Animation/CharacterAnimator"));
}

class CharacterCreationValidatorTest : public ::testing::Test, protected WizardScreenFixture {
 protected:
  // The fixture wolf's art, named and tiered; the clips as given.
  void GiveWolf(const std::vector<std::string>& clips) {
    // A failed ASSERT returns from this helper alone; the calling test would go on with a
    // half-filled wizard.
    ASSERT_TRUE(wizard->SetSpecificNPCData(FreshAnimal()));
    for (const char* name : {"Wolf_LOD0", "Wolf_LOD1", "Wolf_LOD2"})
      wizard->models.emplace_back(std::string("NPC/Wizard/Wolf/Models/") + name);
    wizard->materials.emplace_back(std::string("NPC/Wizard/Wolf/Materials/WolfFur"));
    wizard->SetAnimator(AnimalController());
    for (const std::string& clip : clips) wizard->animations.emplace_back("NPC/Wizard/Wolf/Clips/" + clip);
    wizard->SetName("Wolf");
    wizard->SetTier(1);
  }
  // Copies the texts in queue order and drops the priorities, so tests compare which messages wait
  // apart from which one is shown.
  std::vector<std::string> Waiting() const {
    std::vector<std::string> out;
    for (const auto& [text, priority] : messages->Messages()) out.push_back(text);
    return out;
  }
};

TEST_F(CharacterCreationValidatorTest, AFreshWizardPostsEveryMessageOnce) {
  V* validator = AddValidator();
  // Adding the validator posts the name and tier messages at once; the other five come with the
  // first frame. The second frame still finds 7, so a problem that lasts is not posted again.
  EXPECT_EQ(Waiting(),
            (std::vector<std::string>{std::string(V::kNameMessage), std::string(V::kTierMessage)}));
  EXPECT_EQ(Line(), V::kNameMessage);
  EXPECT_FALSE(gui->hasName);
  Frame();
  EXPECT_EQ(Waiting().size(), 7u);
  // The shown line moves from the name to the models although the name was posted earlier, so the
  // line is not simply the oldest message.
  EXPECT_EQ(Line(), V::kModelsMessage);
  EXPECT_TRUE(validator->ShowWizardButton());
  EXPECT_FALSE(validator->ShowAnimatorButton());
  EXPECT_FALSE(gui->hasModel);
  Frame();
  EXPECT_EQ(Waiting().size(), 7u);
}

TEST_F(CharacterCreationValidatorTest, ACompleteAnimalPassesEveryCheck) {
  V* validator = AddValidator();
  GiveWolf(kAllClips);
  Frame();  // the wizard assembles; the validator sees it on the same frame
  Frame();  // the screen's model state lags one frame
  EXPECT_TRUE(validator->LodsValid());
  EXPECT_TRUE(validator->OverrideAnimationsValid());
  EXPECT_TRUE(Waiting().empty()) << Line();
  EXPECT_EQ(Line(), "");
  EXPECT_TRUE(gui->hasModel);
  EXPECT_TRUE(gui->hasName);
  EXPECT_TRUE(gui->saveButton->interactable);
  EXPECT_FALSE(validator->ShowWizardButton());
  EXPECT_FALSE(validator->ShowAnimatorButton());

  // Clearing the name posts its message at the next pass; a name removes it.
  wizard->SetName("");
  // The message and the button follow the name only once a frame has run, hence a Frame() after
  // each change.
  Frame();
  EXPECT_EQ(Line(), V::kNameMessage);
  EXPECT_FALSE(gui->saveButton->interactable);
  wizard->SetName("Wolf");
  Frame();
  EXPECT_EQ(Line(), "");
}

TEST_F(CharacterCreationValidatorTest, OnlyTheOverrideAnimationsMissingShowsTheAnimatorButton) {
  V* validator = AddValidator();
  std::vector<std::string> clips = kAllClips;
  clips.pop_back();  // no clip for "Dead"
  GiveWolf(clips);
  Frame();
  Frame();
  EXPECT_EQ(Line(), V::kOverrideAnimationsMessage);
  // With the override message the only one shown, the way on is the animator, not the wizard, so
  // just that button appears.
  EXPECT_FALSE(validator->ShowWizardButton());
  EXPECT_TRUE(validator->ShowAnimatorButton());
}

TEST_F(CharacterCreationValidatorTest, OverridePairsPassOnlyWhenEveryClipIsReplacedByAnother) {
  V* validator = AddValidator();
  validator->CheckOverrideAnimations(nullptr);
  EXPECT_FALSE(validator->OverrideAnimationsValid());

  auto controller = AnimalController();
  std::vector<engine::AnimationClipPair> pairs = controller->GetOverrides();
  // Guards the rest of the test: with no pairs, the loop would prove nothing and pairs.back()
  // would be undefined.
  ASSERT_FALSE(pairs.empty());
  for (auto& pair : pairs) {
    pair.replacement = std::make_shared<engine::AnimationClip>();
    pair.replacement->name = "Wolf_" + pair.original->name;
  }
  controller->ApplyOverrides(pairs);
  validator->CheckOverrideAnimations(controller.get());
  EXPECT_TRUE(validator->OverrideAnimationsValid());

  // The original is a pointer to const and the replacement is not, hence the cast. One pair that
  // plays its own base clip is enough to fail the whole set.
  pairs.back().replacement = std::const_pointer_cast<engine::AnimationClip>(pairs.back().original);
  controller->ApplyOverrides(pairs);
  validator->CheckOverrideAnimations(controller.get());
  EXPECT_FALSE(validator->OverrideAnimationsValid()) << "a pair playing its base clip";

  auto bare = AnimalController();  // nothing replaced
  validator->CheckOverrideAnimations(controller.get());
  validator->CheckOverrideAnimations(bare.get());
  EXPECT_FALSE(validator->OverrideAnimationsValid());
}

TEST_F(CharacterCreationValidatorTest, ALevelGapOrMissingModelsFailTheLevels) {
  V* validator = AddValidator();
  // Splices the given JSON in as the fields of a single CharacterModelInfo component. The check
  // inside is an EXPECT because ASSERT does not compile in a function that returns a value.
  auto model = [](const char* lods) {
    auto t = std::make_shared<engine::Template>();
    engine::ReadContext ctx;
    EXPECT_TRUE(engine::Template::FillAsset(
        *t,
        nlohmann::json::parse(
            std::string(R"({"name": "M", "components": [{"type": "CharacterModelInfo", "fields": )") + lods +
            "}]}"),
        ctx));
    return t;
  };
  struct Case {
    std::string name;
    std::shared_ptr<engine::Template> model;
    bool valid;
  };
  // A template that exists but has no components, to keep a model without level information apart
  // from no model at all.
  auto noInfo = std::make_shared<engine::Template>();
  // A null between two levels is a gap and fails, while an empty list has no gap and passes.
  const std::vector<Case> cases = {{"all present", model(R"({"lodRenderers": ["a", "b", "c"]})"), true},
                                   {"level 1 missing", model(R"({"lodRenderers": ["a", null, "c"]})"), false},
                                   {"no levels", model(R"({"lodRenderers": []})"), true},
                                   {"no model info", noInfo, false},
                                   {"no model", nullptr, false}};
  for (const Case& c : cases) {
    auto data = FreshAnimal();
    data->characterModel = engine::AssetRef<engine::Template>(c.model);
    validator->CheckLods(data.get());
    EXPECT_EQ(validator->LodsValid(), c.valid) << c.name;
  }
  validator->CheckLods(nullptr);
  EXPECT_FALSE(validator->LodsValid());

  auto complete = FreshAnimal();
  complete->characterModel = engine::AssetRef<engine::Template>(cases[0].model);
  // The data is that of the first case, known to pass, so only this flag can cause the failure. It
  // is set before CheckLods because the check takes it into account.
  validator->SetModelsValid(false);
  validator->CheckLods(complete.get());
  EXPECT_FALSE(validator->LodsValid()) << "without models the levels fail whatever the data";
}

TEST_F(CharacterCreationValidatorTest, UpdateModeReachesTheScreen) {
  AddValidator();
  // Set by hand because no frame runs in this test to work them out.
  gui->hasModel = gui->hasName = true;
  wizard->ApplyUpdateMode(true);
  EXPECT_TRUE(gui->updateMode);
  EXPECT_TRUE(gui->saveReskinButton->interactable);
  wizard->CreateNewNpc();
  EXPECT_FALSE(gui->updateMode);
  EXPECT_FALSE(gui->saveReskinButton->interactable);
}

}  // namespace
}  // namespace orvane::gralmok
