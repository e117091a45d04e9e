#pragma once
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/ui/CharacterGUIMediator.hpp"
#include "orvane/game/ui/StatView.hpp"
#include "orvane/game/ui/WorldSpaceGUI.hpp"

namespace orvane::gralmok {

// Fills an animal's overhead canvas: health bar, level, display name (kept in
// step every frame) and might line. One second after the animal dies the
// canvas fades out; it comes back as soon as the animal lives again.
class NPCGUIMediator : public CharacterGUIMediator {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Fades the canvas out; called by name one second after a death is seen.
  void Hide();
  // Low graphics quality: only the health bar, in `lowQualityColor`.
  void SetLowQualityGui();

  engine::Ref<StatView> level;
  engine::Ref<WorldSpaceGUI> gui;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> debugMight;
  engine::Ref<engine::Object> healthText;
  engine::Ref<engine::ui::Image> progressBarImage;
  engine::Color lowQualityColor;

 private:
  void RefreshAnimalGui();
  void ApplyMightVisibility();
  // The name text shows something other than the animal's display name.
  bool DisplayNameStale() const;
  engine::Routine UpdateDisplayName();
  void OnLevelChange(int) { RefreshAnimalGui(); }
  void OnDied(common::HealthController*) { RefreshAnimalGui(); }
  void OnRevived(common::HealthController*) { RefreshAnimalGui(); }
  void OnMightChange(float might);

  engine::Ref<NPCLevelController> levelController_;
  engine::Ref<MightProvider> mightProvider_;
  engine::Ref<common::NPCInfo> info_;
  engine::Routine displayNameRoutine_;

  ENGINE_FIELDS_WITH_BASE(NPCGUIMediator, CharacterGUIMediator, level, gui, nameText, debugMight, healthText,
                          progressBarImage, lowQualityColor)
};

}  // namespace orvane::gralmok
