#pragma once
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorOverrideController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/customization/CharacterWizardSelectionButtonsController.hpp"

namespace orvane::gralmok {

class NPCWizard;
class CharacterWizardGUIController;
class GUIMessageQueueController;

// Checks every frame how complete the wizard's animal is, and drives the
// wizard screen from it: a message on the message line for each check that
// fails (removed when it passes again), the screen's model and name states,
// and the selection bar's two buttons.
class CharacterCreationValidator : public engine::Component {
 public:
  static constexpr std::string_view kModelsMessage = "Set models for your NPC";
  static constexpr std::string_view kMaterialsMessage = "Assign material(s)";
  static constexpr std::string_view kAnimationsMessage =
      "Drag all your model animations into a field in the inspector";
  static constexpr std::string_view kNameMessage = "Pick name for your NPC";
  static constexpr std::string_view kTierMessage = "Set tier (0-3)";
  static constexpr std::string_view kLodsMessage = "Some of the LODs are missing";
  static constexpr std::string_view kOverrideAnimationsMessage =
      "Some of the override animations in animator controller are missing";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnUpdateModeChanged(bool updateMode);

  void SetModelsValid(bool valid);
  void SetMaterialsValid(bool valid);
  void SetAnimationsValid(bool valid);
  void SetNameValid(bool valid);
  void SetTierValid(bool valid);
  // Fails without an override controller, and for a pair still playing its
  // base clip (or with no clip at all).
  void CheckOverrideAnimations(const engine::AnimatorOverrideController* controller);
  // Fails without models, data, a model, or the model's level renderers, and
  // for a level without its renderer.
  void CheckLods(const GralSpecificNPCData* data);
  void RefreshSelectionButtons();

  bool ModelsValid() const { return modelsValid_; }
  bool MaterialsValid() const { return materialsValid_; }
  bool AnimationsValid() const { return animationsValid_; }
  bool OverrideAnimationsValid() const { return overrideAnimationsValid_; }
  bool LodsValid() const { return lodsValid_; }
  bool NameValid() const { return nameValid_; }
  bool TierValid() const { return tierValid_; }
  // What the selection bar is told to show (kept also without a bar).
  bool ShowWizardButton() const { return showWizardButton_; }
  bool ShowAnimatorButton() const { return showAnimatorButton_; }

 private:
  // Takes the check's result; a change posts or removes its message.
  void Apply(bool& flag, bool valid, std::string_view message, std::int32_t priority);
  void Post(bool valid, std::string_view message, std::int32_t priority);
  bool NoNameState() const { return !nameValid_ || !tierValid_; }
  bool NameIsSet() const;
  bool TierIsSet() const;

  engine::Ref<NPCWizard> wizard_;
  engine::Ref<CharacterWizardGUIController> guiController_;
  engine::Ref<GUIMessageQueueController> messageQueue_;
  engine::Ref<CharacterWizardSelectionButtonsController> selectionButtons_;

  bool modelsValid_ = true;
  bool materialsValid_ = true;
  bool animationsValid_ = true;
  bool overrideAnimationsValid_ = true;
  bool lodsValid_ = true;
  bool nameValid_ = true;
  bool tierValid_ = true;
  bool showWizardButton_ = false;
  bool showAnimatorButton_ = false;

  ENGINE_FIELDS(CharacterCreationValidator)
};

}  // namespace orvane::gralmok
