#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "orvane/tools/controller/IDeveloperConsole.hpp"

namespace orvane::gralmok {
class PlayerRPGController;
}

namespace orvane::tools {

class DeveloperToolsController;

// The testers' on-screen panel: gives the local player points, gems and
// experience, switches quality, resolution, log level, game mode, player or
// bot, ground material and region, wipes the stored settings, and shows the
// frame rate, the profile identifier and the failed saves. The controls'
// clicks are bound when the component is created; the operations stay
// callable while the component is disabled.
class DevConsole : public engine::Component, public IDeveloperConsole {
 public:
  static constexpr float kOpenWidth = 1100.0f;
  static constexpr float kClosedWidth = 550.0f;
  static constexpr const char* kRegionRoutine = "ToggleRegionNextFrame";

  // What a give button adds to a balance: the whole multiplier times `base`
  // times the power of ten the balance has above `digits` digits.
  static int GiveAmount(int balance, int base, int digits, float multiplier);
  // The logger's levels for the engine's log types, in the engine's order:
  // error, assert, warning, log, exception.
  static int LogTypeIndexOfCurrentLevel();

  void ChangeVisibility();
  void ResetConsolePosition();
  void AddPoints();
  void AddGems();
  void AddExp();
  void ChangeQuality(const engine::ui::Dropdown& dropdown);
  void SetResolution(float factor);
  void DeleteStoredSettings();
  void RestartGame();
  void PlayerType(int index);
  void GameModeType(int index);
  void LogLevelType(int index);
  void SkillCooldownType(int index);
  void ToggleRegion();
  void SwitchGroundMaterials();
  // No wolf material swap exists yet.
  void SwitchWolfSharedMaterial() {}

  void OnLoginStatusChanged(std::string_view text) override;
  void OnSaveErrorChanged(std::string_view text) override;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  int PointsAmount();
  int GemsAmount();
  // The region of the last active toggle, empty (the best region) when none.
  std::string ChosenRegion() const;

  bool on = false;
  engine::Ref<engine::Object> consoleMainPanel;
  std::vector<engine::Ref<engine::ui::Toggle>> logLevelToggles;
  std::vector<engine::Ref<engine::ui::Toggle>> gameModeToggles;
  std::vector<engine::Ref<engine::ui::Toggle>> playerTypeToggles;
  engine::Ref<engine::ui::Toggle> legitProgressToggle;
  engine::Ref<engine::ui::Text> pointsLabel;
  engine::Ref<engine::ui::Text> gemsLabel;
  engine::Ref<engine::ui::Text> expLabel;
  engine::Ref<engine::ui::Text> qualityLevel;
  engine::Ref<engine::ui::Text> bloomOn;
  engine::Ref<engine::ui::InputField> profileId;
  engine::Ref<engine::ui::Text> errorCnt;
  engine::Ref<engine::ui::InputField> regenStart;
  engine::Ref<engine::ui::InputField> regenTime;
  engine::Ref<engine::ui::Text> fpsCounteText;
  engine::Ref<engine::Object> restartButton;
  engine::Ref<engine::ui::Dropdown> qualityChange;
  engine::Ref<engine::ui::ToggleGroup> regionToggleGroup;
  float amountMultiplier = 1.0f;
  // The buttons and toggles whose clicks the console binds.
  engine::Ref<engine::ui::Button> visibilityButton;
  engine::Ref<engine::ui::Button> resetPositionButton;
  engine::Ref<engine::ui::Button> addPointsButton;
  engine::Ref<engine::ui::Button> addGemsButton;
  engine::Ref<engine::ui::Button> addExpButton;
  engine::Ref<engine::ui::Button> deletePrefsButton;
  engine::Ref<engine::ui::Button> groundMaterialButton;
  std::vector<engine::Ref<engine::ui::Toggle>> skillCooldownToggles;

  ENGINE_FIELDS(DevConsole, on, consoleMainPanel, logLevelToggles, gameModeToggles, playerTypeToggles,
                legitProgressToggle, pointsLabel, gemsLabel, expLabel, qualityLevel, bloomOn, profileId,
                errorCnt, regenStart, regenTime, fpsCounteText, restartButton, qualityChange,
                regionToggleGroup, amountMultiplier, visibilityButton, resetPositionButton, addPointsButton,
                addGemsButton, addExpButton, deletePrefsButton, groundMaterialButton, skillCooldownToggles)

 private:
  engine::Routine ToggleRegionNextFrame();
  void BindControls();
  void FullRefresh();
  void RefreshCaptions();
  void SetWidth(float width);
  void ShowGameplayLock(bool gameplayStarted);
  void ReadRegenerationFields();
  static gralmok::PlayerRPGController& Player();
  static DeveloperToolsController& Tools();

  engine::Ref<engine::ui::RectTransform> rect_;
  engine::RoutineHandle regionRoutine_;
};

}  // namespace orvane::tools
