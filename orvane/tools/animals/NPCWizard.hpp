#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorOverrideController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Files.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Material.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/core/EditorEnum.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

// Turns art into an animal: the models (one per level of detail, the level
// read from the name), materials and clips given to it become one model on
// one skeleton, measured and shown as the animal's core character, with its
// clips matched by name into the animal's animator override. It edits one
// animal's data, which it shares through the current-animal holder.
class NPCWizard : public engine::Component {
 public:
  template <class T>
  using Assets = std::vector<engine::AssetRef<T>>;

  // Settings.
  engine::AssetRef<engine::Template> npcCoreTemplate;
  engine::AssetRef<engine::Template> npcBaseAttackTemplate;
  engine::AssetRef<engine::AnimatorController> npcTemplateAnimatorController;
  engine::AssetRef<common::EditorEnum> npcTypeEnum;
  std::string saveLocation = "NPC";  // resource folder of saved animals, one folder each
  std::string tempFolder = "Assets/_CharacterWizard/Temp";
  bool reset = false;  // set by hand: the wizard resets on its next frame

  // Inputs.
  Assets<engine::Template> models;
  Assets<engine::Material> materials;
  Assets<engine::AnimationClip> animations;
  Assets<engine::AudioClip> firstSoundClips;
  Assets<engine::AudioClip> secondSoundClips;

  const std::string& Name() const { return name_; }
  // Renames the character on screen and the data's display name too.
  void SetName(std::string value);
  std::int32_t Tier() const { return tier_; }
  // Tier, pack sizes (1 to 5 - tier) and the tier's economy template.
  void SetTier(std::int32_t value);

  const std::shared_ptr<GralSpecificNPCData>& SpecificNPCData() const { return npcData_; }
  // Takes the game's animal data or none, and makes it the current animal.
  // Data of another class is refused (false, logged) and nothing changes.
  bool SetSpecificNPCData(std::shared_ptr<common::SpecificCharacterData> data);

  engine::AnimatorOverrideController* Animator() const { return animatorOverride_.get(); }
  // The animal's override of the shared animal controller, from loading.
  void SetAnimator(std::shared_ptr<engine::AnimatorOverrideController> controller);

  bool ModelsProcessed() const { return HasEntries(processedModels_); }
  bool MaterialsProcessed() const { return HasEntries(processedMaterials_); }
  bool AnimationsProcessed() const { return HasEntries(processedAnimations_); }
  bool UpdateMode() const { return updateMode_; }

  // Each changes the data's measurements and announces them.
  void SetScale(float scale);
  void SetBlobShadowAspect(float aspect);
  // The factor times the offset that fits the model's shadow.
  void SetBlobShadowSize(float factor);

  void CreateNewNpc();
  void ResetWizard();
  void ApplyUpdateMode(bool on);
  // Takes the directory's animal of that name to edit (update mode): its
  // data, name, tier and character on screen. Its art is not read back, so
  // the models, materials and clips are given anew to reprocess it.
  void LoadNpc(std::string_view npcName);
  // One frame per animal of the directory, between the two notifications.
  void UpdateAll();
  // Writes the animal under `folder`/<name>/: its data as <name>.json, its
  // custom data and stats made in the wizard beside it, and the assembled
  // model as the template <name>Model.json; the data refers to them by
  // resource paths under `saveLocation`. Then regenerates the animal-type
  // list. Refused without a name or data; a failed write regenerates nothing.
  engine::FileStatus Save(bool asReskin, const std::filesystem::path& folder);
  // `saveLocation` inside the game's resource folder.
  std::filesystem::path SaveFolder() const;

  // The digit right after the first "LOD" of the name, else 0.
  static int LodNumber(std::string_view name);

  common::CharacterCache* Character() const { return characterCache_.Get(); }
  common::CharacterModelInfo* ModelInfo() const { return modelInfo_.Get(); }
  const engine::Bounds& ModelBounds() const { return modelBounds_; }
  float BaseProjectorOffset() const { return baseProjectorOffset_; }

  engine::Callbacks<const std::shared_ptr<GralSpecificNPCData>&> OnNpcDataSet;
  engine::Callbacks<const std::shared_ptr<GralSpecificNPCData>&> OnMeasurementsCalculated;
  engine::Callbacks<bool> OnUpdateModeChanged;
  engine::Callbacks<> OnUpdateAllStarted;
  engine::Callbacks<> OnUpdateAllFinished;
  engine::Callbacks<> OnSaved;

  void OnStart() override;
  void OnFrame() override;

 private:
  template <class T>
  static bool HasEntries(const std::optional<Assets<T>>& list) {
    return list && !list->empty();
  }
  // The same entries as last processed; an empty list never counts as unchanged.
  template <class T>
  static bool IsUnchanged(const Assets<T>& now, const std::optional<Assets<T>>& processed) {
    if (!processed || now.empty() || now.size() != processed->size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i].Get() != (*processed)[i].Get()) return false;
    return true;
  }
  template <class T>
  static bool BothEmpty(const Assets<T>& now, const std::optional<Assets<T>>& processed) {
    return now.empty() && !HasEntries(processed);
  }

  void ProcessModels();
  void ProcessAnimations();
  std::vector<engine::Object*> InstantiateModels();
  void AssembleRenderers(const std::vector<engine::Object*>& instances);
  void MarkHeadAndTorso();
  void CreateCoreCharacter();
  void RestoreMadeMaterials(engine::Object& character) const;
  void CalculateMeasurements();
  float CalculateProjectorOffset();
  void ChangeMeasurements(void (*change)(common::CharacterMeasurements&, float), float value);
  engine::Routine UpdateAllRoutine();

  std::string name_;
  std::int32_t tier_ = -1;
  std::shared_ptr<GralSpecificNPCData> npcData_;
  std::shared_ptr<engine::AnimatorOverrideController> animatorOverride_;
  engine::Ref<common::CharacterCache> characterCache_;
  engine::Bounds modelBounds_;
  std::optional<Assets<engine::Template>> processedModels_;
  std::optional<Assets<engine::Material>> processedMaterials_;
  std::optional<Assets<engine::AnimationClip>> processedAnimations_;
  engine::Ref<engine::Transform> mainModelRoot_;
  nlohmann::json assembledModel_;  // the model's tree as its template file holds it
  engine::Ref<common::CharacterModelInfo> modelInfo_;
  float baseProjectorOffset_ = 0.0f;
  int highestLodIndex_ = -1;
  bool updateMode_ = false;

  ENGINE_FIELDS(NPCWizard, npcCoreTemplate, npcBaseAttackTemplate, npcTemplateAnimatorController, npcTypeEnum,
                saveLocation, tempFolder, reset, models, materials, animations, firstSoundClips,
                secondSoundClips)
};

}  // namespace orvane::gralmok
