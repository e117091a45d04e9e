/*
 * Follows an animal through the wizard: art is put into its lists, a frame assembles the model and
 * measures it, setters edit the data, and saving writes files that load again. The wizard works
 * once per frame by comparing its inputs with what it last processed, so a test changes inputs,
 * runs a frame and then looks. Name, tier and measurement setters act at once, though those that
 * touch the character or the shadow base need a frame before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorOverrideController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/core/EditorEnum.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/game/animals/NPCEconomyTemplates.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"
#include "orvane/tools/animals/NPCWizard.hpp"
#include "orvane/tools/animals/NpcTypeValuesGenerator.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kWolf = "NPC/Wizard/Wolf/";

template <class T>
engine::AssetRef<T> Asset(std::string_view name) {
  return engine::AssetRef<T>(std::string(kWolf) + std::string(name));
}

// An animal needs its custom data attached, since the tier, pack sizes and economy are written
// there.
std::shared_ptr<GralSpecificNPCData> FreshAnimal() {
  auto data = std::make_shared<GralSpecificNPCData>();
  data->SetCustomData(std::make_shared<GralNPCCustomData>());
  return data;
}

class NPCWizardTest : public ::testing::Test {
 protected:
  NPCWizardTest() { engine::ProjectSettings::Load(world_); }
  // A wizard with its core template but no animal and no art, for tests that start from nothing.
  NPCWizard* Wizard() {
    auto* wizard = engine::Object::Create("Wizard")->AddComponent<NPCWizard>();
    wizard->npcCoreTemplate = engine::AssetRef<engine::Template>(std::string("NPC/Wizard/WizardNPCCore"));
    return wizard;
  }
  // A wizard given the fixture wolf's art, in the order of the names.
  NPCWizard* WolfWizard(std::vector<std::string> modelNames = {"Wolf_LOD0", "Wolf_LOD2", "Wolf_LOD1"}) {
    // By default the names come as 0, 2, 1, so the main model has to be found by its level and not
    // by its place in the list.
    NPCWizard* wizard = Wizard();
    // Not a fatal assertion, because those can only be used in functions that return nothing.
    EXPECT_TRUE(wizard->SetSpecificNPCData(FreshAnimal()));
    for (const std::string& name : modelNames)
      wizard->models.push_back(Asset<engine::Template>("Models/" + name));
    wizard->materials.push_back(Asset<engine::Material>("Materials/WolfFur"));
    return wizard;
  }
  void Frame() { world_.Step(0.02f); }

  engine::World world_;
  // Declared after the world it is built from, and so ended before that world is destroyed.
  engine::World::Scope scope_{world_};
};

TEST(NPCWizardLevels, LevelIsTheDigitAfterTheFirstLod) {
  // Only one digit is read, so LOD12 gives 1. A missing or non-digit character gives 0, as does a
  // name without the upper-case mark. With two marks the first one counts: LOD4 followed by LOD1
  // gives 4.
  const std::vector<std::pair<std::string, int>> cases = {
      {"Wolf_LOD0", 0},  {"Wolf_LOD2", 2}, {"Body_LOD", 0}, {"Body_LODx", 0},
      {"Body_LOD12", 1}, {"Body", 0},      {"lod3", 0},     {"A_LOD4_LOD1", 4}};
  for (const auto& [name, level] : cases) EXPECT_EQ(NPCWizard::LodNumber(name), level) << name;
}

TEST_F(NPCWizardTest, AssemblesEveryLevelOnTheHighestLevelsSkeleton) {
  NPCWizard* wizard = WolfWizard();
  Frame();
  ASSERT_TRUE(wizard->ModelsProcessed());
  EXPECT_TRUE(wizard->MaterialsProcessed());
  ASSERT_NE(wizard->Character(), nullptr);

  // The character on screen carries the assembled model.
  auto* info = wizard->Character()->GetObject().GetComponentInChildren<common::CharacterModelInfo>();
  ASSERT_NE(info, nullptr);
  // The model of the highest level is the one kept; the others are copied onto it.
  EXPECT_EQ(info->GetObject().Name(), "Wolf_LOD2");
  ASSERT_EQ(info->lodRenderers.size(), 3u);
  const int npcLayer = world_.Layers().NameToLayer("NPC");
  // Holds the bone found at level 0, and the later levels must return the same address. Bones with
  // equal names in separate skeletons would fail here.
  engine::Transform* hips = nullptr;
  for (std::size_t level = 0; level < 3; ++level) {
    // Each slot has to hold a skinned renderer; another kind turns into null in the cast and stops
    // the test at that level.
    auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(info->lodRenderers[level].Get());
    ASSERT_NE(skin, nullptr) << level;
    EXPECT_EQ(skin->GetObject().Name(), "Wolf_LOD" + std::to_string(level));
    EXPECT_EQ(skin->GetMesh()->name, "Wolf_LOD" + std::to_string(level));
    EXPECT_EQ(skin->GetObject().Layer(), npcLayer);
    ASSERT_EQ(skin->SharedMaterials().size(), 1u);
    EXPECT_EQ(skin->SharedMaterials()[0]->name, "WolfFur");
    EXPECT_TRUE(skin->GetTransform().IsChildOf(info->GetTransform()));
    if (!hips) hips = skin->FindBone("Hips");
    EXPECT_EQ(skin->FindBone("Hips"), hips) << "every level follows one skeleton";
  }
  ASSERT_NE(hips, nullptr);
  EXPECT_TRUE(hips->IsChildOf(info->GetTransform()));
  ASSERT_NE(info->head.Get(), nullptr);
  EXPECT_EQ(info->head->GetObject().Name(), "Head");
  ASSERT_NE(info->torso.Get(), nullptr);
  EXPECT_EQ(info->torso->GetObject().Name(), "Torso");
  EXPECT_EQ(info->torso->Parent()->GetObject().Name(), "Spine");

  // The separate model instances are gone once the frame ended.
  Frame();
  // Inactive objects are counted too, so a separate model that was merely hidden would make the
  // number larger than 3.
  std::vector<engine::SkinnedMeshRenderer*> all;
  engine::FindAll(all, true);
  EXPECT_EQ(all.size(), 3u);
}

TEST_F(NPCWizardTest, OfTwoModelsOfTheHighestLevelTheFirstIsMain) {
  NPCWizard* wizard = WolfWizard({"Wolf_LOD2", "Wolf_LOD0", "Wolf_LOD2"});
  Frame();
  auto* info = wizard->Character()->GetObject().GetComponentInChildren<common::CharacterModelInfo>();
  ASSERT_NE(info, nullptr);
  // The later LOD2 copy replaced the main one's own renderer at level 2.
  ASSERT_EQ(info->lodRenderers.size(), 3u);
  // The slots go by level, up to the highest one. Levels 0 and 2 were given, so there are three
  // slots and the middle one is empty.
  EXPECT_NE(info->lodRenderers[0].Get(), nullptr);
  EXPECT_EQ(info->lodRenderers[1].Get(), nullptr);
  EXPECT_NE(info->lodRenderers[2].Get(), nullptr);
}

TEST_F(NPCWizardTest, MeasuresTheModelAndAnnouncesIt) {
  NPCWizard* wizard = WolfWizard();
  int announced = 0;
  // Added before the first frame, because that frame does the measuring.
  wizard->OnMeasurementsCalculated.Add([&](const std::shared_ptr<GralSpecificNPCData>&) { ++announced; });
  Frame();
  // Read from the animal's data, where the wizard stores the result. For the projector, tan(30°)
  // is about 0.577, so 2 / 0.577 puts it about 3.46 away.
  const common::CharacterMeasurements& m = wizard->SpecificNPCData()->Measurements();
  EXPECT_FLOAT_EQ(m.Height, 1.5f);
  EXPECT_FLOAT_EQ(m.YOffset, 0.125f);
  EXPECT_FLOAT_EQ(m.BlobShadowAspectRatio, 2.0f);
  EXPECT_FLOAT_EQ(m.Radius, 2.0f);
  EXPECT_FLOAT_EQ(m.Scale, 1.0f);
  // A 60° projector covers the half-depth of 2 from 2 / tan(30°).
  EXPECT_NEAR(m.BlobShadowProjectorOffset, 2.0f / std::tan(glm::radians(30.0f)), 1e-4f);
  EXPECT_EQ(announced, 1);

  Frame();  // nothing changed: nothing is assembled again
  EXPECT_EQ(announced, 1);
}

TEST_F(NPCWizardTest, ReplacingAnInputByAnotherReprocesses) {
  NPCWizard* wizard = WolfWizard();
  int assembled = 0;
  wizard->OnMeasurementsCalculated.Add([&](const std::shared_ptr<GralSpecificNPCData>&) { ++assembled; });
  Frame();
  // One entry is swapped for another, so the list's length stays 1. The change has to be noticed
  // by comparing the entries themselves.
  wizard->materials[0] = Asset<engine::Material>("Materials/WolfFurWinter");
  Frame();
  EXPECT_EQ(assembled, 2);
  auto* skin = wizard->Character()->GetObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(skin->SharedMaterials()[0]->name, "WolfFurWinter");
}

TEST_F(NPCWizardTest, WithoutModelsNothingIsAssembled) {
  NPCWizard* wizard = Wizard();
  wizard->materials.push_back(Asset<engine::Material>("Materials/WolfFur"));
  Frame();
  // The material alone starts nothing: its flag stays false too, as there is no model to put it
  // on.
  EXPECT_FALSE(wizard->ModelsProcessed());
  EXPECT_FALSE(wizard->MaterialsProcessed());
  EXPECT_EQ(wizard->Character(), nullptr);
}

TEST_F(NPCWizardTest, AModelWithoutARendererLeavesTheOtherLevelsOutWithAWarning) {
  // A template with a bare root and no components. Its name gives it level 3, above the wolf's 0,
  // so it becomes the main model.
  auto bare = std::make_shared<engine::Template>();
  bare->Root().name = "Bare_LOD3";
  NPCWizard* wizard = WolfWizard({"Wolf_LOD0"});
  wizard->models.push_back(engine::AssetRef<engine::Template>(bare));
  logging::Capture capture;
  Frame();
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "has no renderer to copy"));
  auto* info = wizard->Character()->GetObject().GetComponentInChildren<common::CharacterModelInfo>();
  ASSERT_NE(info, nullptr);
  // Level 3 as the highest makes four slots. With no renderer to copy from, none of them is
  // filled, not even the one for the wolf's level 0.
  EXPECT_EQ(info->lodRenderers.size(), 4u);
  for (const auto& lod : info->lodRenderers) EXPECT_EQ(lod.Get(), nullptr);
}

TEST_F(NPCWizardTest, ClipsReplaceTheFirstClipNamedLikeTheBaseClip) {
  // Two passes with the same clips, the walk and the fast walk swapped in the second, to show that
  // the list's order decides.
  for (const bool fastFirst : {false, true}) {
    NPCWizard* wizard = WolfWizard();
    auto controller = std::make_shared<engine::AnimatorOverrideController>(
        engine::Resources::Load<engine::AnimatorController>("Animation/CharacterAnimator"));
    wizard->SetAnimator(controller);
    std::vector<std::string> clips = {"Wolf_Idle", "Wolf_Walk", "Wolf_WalkFast", "Wolf_Run"};
    if (fastFirst) std::swap(clips[1], clips[2]);
    for (const std::string& clip : clips)
      wizard->animations.push_back(Asset<engine::AnimationClip>("Clips/" + clip));
    Frame();
    EXPECT_TRUE(wizard->AnimationsProcessed());
    for (const engine::AnimationClipPair& pair : controller->GetOverrides()) {
      const std::string& base = pair.original->name;
      // Both Wolf_Walk and Wolf_WalkFast contain the base name Walk, so whichever comes first is
      // taken. Putting the plain walk ahead of the fast one is up to whoever fills the list.
      if (base == "Walk") {
        ASSERT_NE(pair.replacement, nullptr);
        EXPECT_EQ(pair.replacement->name, fastFirst ? "Wolf_WalkFast" : "Wolf_Walk");
      } else if (base == "Idle") {
        EXPECT_EQ(pair.replacement->name, "Wolf_Idle");
      } else if (base == "Attack") {
        EXPECT_EQ(pair.replacement, nullptr) << "no clip of that name: the base clip plays";
      }
    }
    // The wizard is removed and the frame carries that out, so the next pass starts without it.
    engine::Destroy(&wizard->GetObject());
    Frame();
  }
}

TEST_F(NPCWizardTest, TierSetsPackSizesAndTheTiersEconomy) {
  NPCEconomyConfig rich;
  rich.SetXPForPlayerBase(9.0f);
  // The tier is the index into the presets, so the fourth entry belongs to tier 3 and is the one
  // that differs from the rest.
  NPCEconomyTemplates::Instance()->presets = {NPCEconomyConfig(), NPCEconomyConfig(), NPCEconomyConfig(),
                                              rich};
  NPCWizard* wizard = WolfWizard();
  // The cast holds because the animal was built with this class of custom data. The pointer is to
  // the animal's own object, so it shows each later change.
  auto* custom = static_cast<GralNPCCustomData*>(wizard->SpecificNPCData()->CustomData());
  // The largest pack shrinks as the tier rises: 5 minus the tier gives 2 for tier 3, 5 for tier 0
  // and 4 for tier 1.
  const std::vector<std::pair<int, int>> cases = {{3, 2}, {0, 5}, {1, 4}};
  for (const auto& [tier, maxPack] : cases) {
    wizard->SetTier(tier);
    EXPECT_EQ(wizard->Tier(), tier);
    EXPECT_EQ(custom->Tier(), tier);
    EXPECT_EQ(custom->MinPackCount(), 1);
    EXPECT_EQ(custom->MaxPackCount(), maxPack);
  }
  // The loop ended on tier 1, so this has to swap the economy back to the one marked with 9.
  wizard->SetTier(3);
  EXPECT_FLOAT_EQ(custom->EconomyConfig().XPForPlayerBase(), 9.0f);
}

TEST_F(NPCWizardTest, DataOfAnotherClassIsRefusedAndTheGamesBecomesTheCurrentAnimal) {
  NPCWizard* wizard = Wizard();
  int set = 0;
  wizard->OnNpcDataSet.Add([&](const std::shared_ptr<GralSpecificNPCData>&) { ++set; });
  auto data = FreshAnimal();
  ASSERT_TRUE(wizard->SetSpecificNPCData(data));
  EXPECT_EQ(CurrentNPCDataHolder::Instance()->NpcData(), data);
  {
    logging::Capture capture;
    // The base class alone is not enough: the call reports failure and logs an error.
    EXPECT_FALSE(wizard->SetSpecificNPCData(std::make_shared<common::SpecificNPCData>()));
    EXPECT_TRUE(capture.Contains(logging::Level::Error, "not the game's animal data"));
  }
  // A refusal leaves the earlier animal in place and announces nothing, so the count stays at one.
  EXPECT_EQ(wizard->SpecificNPCData(), data);
  EXPECT_EQ(set, 1);
}

TEST_F(NPCWizardTest, NameRenamesTheCharacterAndTheData) {
  NPCWizard* wizard = WolfWizard();
  // The character exists only after a frame, and the name must reach both it and the data.
  Frame();
  wizard->SetName("Dire Wolf");
  EXPECT_EQ(wizard->Character()->GetObject().Name(), "Dire Wolf");
  EXPECT_EQ(wizard->SpecificNPCData()->DisplayName(), "Dire Wolf");
}

TEST_F(NPCWizardTest, MeasurementSettersEachAnnounceANewRecord) {
  NPCWizard* wizard = WolfWizard();
  // Measuring sets the projector's base. Without this frame there would be nothing for the shadow
  // size to multiply.
  Frame();
  const float base = wizard->BaseProjectorOffset();
  ASSERT_GT(base, 0.0f);
  int changes = 0;
  wizard->SpecificNPCData()->OnCharacterDataChange.Add([&] { ++changes; });
  wizard->SetScale(1.5f);
  wizard->SetBlobShadowAspect(0.7f);
  wizard->SetBlobShadowSize(0.5f);
  const common::CharacterMeasurements& m = wizard->SpecificNPCData()->Measurements();
  EXPECT_FLOAT_EQ(m.Scale, 1.5f);
  EXPECT_FLOAT_EQ(m.BlobShadowAspectRatio, 0.7f);
  // Here the factor is used as it is: 0.5 halves the base. The cubing belongs to the screen's
  // slider handler.
  EXPECT_FLOAT_EQ(m.BlobShadowProjectorOffset, base * 0.5f);
  EXPECT_FLOAT_EQ(m.Height, 1.5f) << "the other measurements stay";
  // Three setters, one announcement each. Listening began after the frame, so the measuring itself
  // is not counted.
  EXPECT_EQ(changes, 3);
}

TEST_F(NPCWizardTest, ResetKeepsOnlyTheMatchedAnimations) {
  NPCWizard* wizard = WolfWizard();
  wizard->SetAnimator(std::make_shared<engine::AnimatorOverrideController>(
      engine::Resources::Load<engine::AnimatorController>("Animation/CharacterAnimator")));
  wizard->animations.push_back(Asset<engine::AnimationClip>("Clips/Wolf_Walk"));
  wizard->SetName("Wolf");
  wizard->SetTier(2);
  Frame();
  ASSERT_TRUE(wizard->AnimationsProcessed());
  // Only a request: the next frame carries it out and clears the flag.
  wizard->reset = true;
  Frame();
  EXPECT_FALSE(wizard->reset);
  // The one flag that survives, although the animator itself is dropped below.
  EXPECT_TRUE(wizard->AnimationsProcessed());
  EXPECT_FALSE(wizard->ModelsProcessed());
  EXPECT_FALSE(wizard->MaterialsProcessed());
  EXPECT_EQ(wizard->Name(), "");
  // -1 means that no tier has been chosen; 0 is a valid tier.
  EXPECT_EQ(wizard->Tier(), -1);
  EXPECT_EQ(wizard->SpecificNPCData(), nullptr);
  EXPECT_EQ(wizard->Animator(), nullptr);
  EXPECT_TRUE(wizard->models.empty());
}

TEST_F(NPCWizardTest, CreateNewRemovesTheCharacterAndResets) {
  NPCWizard* fresh = Wizard();
  fresh->CreateNewNpc();  // before any character: only a reset
  EXPECT_EQ(fresh->Character(), nullptr);

  NPCWizard* wizard = WolfWizard();
  Frame();
  // A reference instead of a plain pointer, because it turns null once the character is destroyed
  // and can still be asked afterwards.
  engine::Ref<common::CharacterCache> character(wizard->Character());
  ASSERT_NE(character.Get(), nullptr);
  wizard->CreateNewNpc();
  // The character goes away with the frame, not inside the call.
  Frame();
  EXPECT_EQ(character.Get(), nullptr);
  EXPECT_FALSE(wizard->ModelsProcessed());
}

TEST_F(NPCWizardTest, AMaterialMadeInCodeReachesTheCharacterOnScreen) {
  NPCWizard* wizard = WolfWizard();
  // This material has neither a path nor a name, so it cannot be found again by loading it. The
  // checks below compare the object itself.
  auto made = std::make_shared<engine::Material>();
  wizard->materials = {engine::AssetRef<engine::Material>(made)};
  Frame();
  ASSERT_NE(wizard->Character(), nullptr);
  std::vector<engine::SkinnedMeshRenderer*> renderers;
  // Inactive renderers are included, so each of the three levels is checked.
  wizard->Character()->GetObject().GetComponentsInChildren(renderers, true);
  ASSERT_EQ(renderers.size(), 3u);
  for (engine::SkinnedMeshRenderer* renderer : renderers) {
    ASSERT_EQ(renderer->SharedMaterials().size(), 1u) << renderer->GetObject().Name();
    EXPECT_EQ(renderer->SharedMaterials()[0], made) << renderer->GetObject().Name();
  }
}

TEST_F(NPCWizardTest, SaveNeedsANameAndThenRegeneratesTheTypeList) {
  engine::test::TempDataDir scratch;
  const std::filesystem::path folder = scratch.Root() / "Resources" / "NPC";
  // An empty list in memory takes the place of the configured one, so its contents after saving
  // can only come from the save.
  auto types = std::make_shared<common::EditorEnum>();
  NpcTypeValuesGenerator::Instance()->typeEnum = engine::AssetRef<common::EditorEnum>(types);
  NPCWizard* wizard = WolfWizard();
  int saved = 0;
  wizard->OnSaved.Add([&] { ++saved; });
  {
    logging::Capture capture;
    // No name has been given yet, so saving must stop before it touches the disk, the type list or
    // the saved event.
    EXPECT_FALSE(wizard->Save(false, folder).Ok());
    EXPECT_TRUE(capture.Contains(logging::Level::Warn,
                                 "Could not initialize folder structure. NPC name has not been set up!"));
  }
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(types->GetValues().empty());
  EXPECT_FALSE(std::filesystem::exists(folder));
  // The model must be assembled before it can be saved.
  Frame();
  wizard->SetName("Wolf");
  wizard->SetTier(2);
  const engine::FileStatus status = wizard->Save(true, folder);
  ASSERT_TRUE(status.Ok()) << status.error;
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(types->GetValues(), NPCDatabaseBrowser::Instance()->GetNpcNames());
  // The paths of the written files go into the saved animal only. The one being edited keeps an
  // empty model path and can be saved again.
  EXPECT_TRUE(wizard->SpecificNPCData()->CharacterModel().Path().empty())
      << "the edited animal keeps its records";

  // What was written loads back as the animal, with its model and tier.
  engine::World other;
  // A second world with its own data root, so the animal comes from the files just written and not
  // from objects already loaded.
  engine::World::Scope otherScope(other);
  // The root is the scratch folder and the files were saved under Resources/NPC in it, which is
  // why they load as NPC/Wolf/Wolf.
  engine::Resources::Of(other).SetDataRoot(scratch.Root());
  auto loaded = engine::Resources::Load<GralSpecificNPCData>("NPC/Wolf/Wolf");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->DisplayName(), "Wolf");
  EXPECT_EQ(loaded->NpcType(), "Wolf");
  ASSERT_NE(loaded->CustomData(), nullptr);
  EXPECT_EQ(loaded->CustomData()->Tier(), 2);
  EXPECT_EQ(loaded->CharacterModel().Path(), "NPC/Wolf/WolfModel");
  EXPECT_NE(engine::Resources::Load<engine::Template>("NPC/Wolf/WolfModel"), nullptr);
}

TEST_F(NPCWizardTest, SaveRefusesANameThatCannotNameAFolder) {
  engine::test::TempDataDir scratch;
  NPCWizard* wizard = WolfWizard();
  // Used as a folder name, this would step out of the output folder, so the check below looks
  // beside the scratch folder and not in it.
  wizard->SetName("../Wolf");
  logging::Capture capture;
  EXPECT_FALSE(wizard->Save(false, scratch.Root()).Ok());
  EXPECT_FALSE(std::filesystem::exists(scratch.Root().parent_path() / "Wolf"));
}

TEST_F(NPCWizardTest, UpdateAllTakesAFramePerAnimal) {
  NPCDatabaseBrowser::Instance()->npcPaths = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
  NPCWizard* wizard = Wizard();
  int started = 0;
  int finished = 0;
  wizard->OnUpdateAllStarted.Add([&] { ++started; });
  wizard->OnUpdateAllFinished.Add([&] { ++finished; });
  wizard->UpdateAll();
  EXPECT_EQ(started, 1);
  // Three animals take three frames: after two the end has not been announced, and the third
  // brings it.
  for (int frame = 0; frame < 2; ++frame) {
    Frame();
    EXPECT_EQ(finished, 0) << frame;
  }
  Frame();
  EXPECT_EQ(finished, 1);

  NPCDatabaseBrowser::Instance()->npcPaths.clear();
  // With an empty directory the start and the end are both announced inside the call, so listeners
  // that lock the screen are released without waiting for a frame.
  wizard->UpdateAll();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 2) << "no animals: both at once";
}

}  // namespace
}  // namespace orvane::gralmok
