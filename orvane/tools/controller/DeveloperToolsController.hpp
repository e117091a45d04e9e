#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Canvas.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/game/flow/IAutoplaySwitch.hpp"
#include "orvane/tools/controller/IDeveloperConsole.hpp"

namespace orvane::tools {

// The switches of the developer tools: whether the next gameplay runs with
// the player or with an autoplay bot, whether gameplay was started from the
// tools, and the regeneration values typed into the console. It feeds the
// console the profile identifier and a running count of failed saves, and
// shows the tools' canvas again after every scene unloading.
//
// Readers outside the tools must not create it (release builds have none);
// the gameplay reads the autoplay switch through IAutoplaySwitch.
class DeveloperToolsController : public common::SingletonBehaviour<DeveloperToolsController>,
                                 public gralmok::IAutoplaySwitch {
 public:
  static constexpr const char* kCooldownParameter = "Cooldown";
  // What short cooldowns keep of each skill's normal cooldown.
  static constexpr float kShortCooldownFactor = 0.1f;

  void GameplayStartClicked() { gameplayStarted = true; }
  bool UseAutoplayBot() const override { return useAutoplayBot; }
  void UpdateRegeneration(float start, float time);
  // Puts back the cooldowns that a switch to short cooldowns saved.
  void UseNormalSkillColldowns();
  // Saves every skill's normal cooldown under the skill's id and cuts it to
  // a tenth; a second call while short cooldowns are on changes nothing.
  void UseShortSkillCooldowns();
  // Restarting gameplay from the tools is not wired to a flow yet.
  void RestartGameplay() {}

  // The console found at start (the own object's, else the first loaded), or null.
  IDeveloperConsole* Console() const;

  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::Component> console;
  bool toolsEnabled = true;
  std::string reloadSceneName = "TempReloadGameplay";
  bool gameplayStarted = false;
  // The one autoplay switch (the gameplay's bot-and-player start reads it).
  bool useAutoplayBot = false;
  std::map<std::string, float, std::less<>> savedCooldowns;
  bool shortCooldownsOn = false;
  // Raised with the reason each time gameplay ends ("flowEvent_gameplayFinished").
  engine::Callbacks<gralmok::QuitReason> gameplayFinished;
  std::int32_t saveErrorCount = 0;
  float regenerationStart = 10.0f;
  float regenerationTime = 0.033f;
  bool keepCanvasOnSceneLoad = true;
  engine::Ref<engine::ui::Canvas> toolsCanvas;

  ENGINE_FIELDS(DeveloperToolsController, console, toolsEnabled, reloadSceneName, gameplayStarted,
                useAutoplayBot, shortCooldownsOn, saveErrorCount, regenerationStart, regenerationTime,
                keepCanvasOnSceneLoad, toolsCanvas)

 private:
  void FindConsole();
  void SubscribeToCloud();
  void UnsubscribeFromCloud();
  void OnCloudWrapperInitialized();
  void ShowProfileId();
  void ShowProfileIdAfterError(const cloud::CloudResult&) { ShowProfileId(); }
  void ShowProfileIdAfterCreateError(const cloud::CloudResult&, cloud::CredentialsValidationResult) {
    ShowProfileId();
  }
  void ShowSaveError(const cloud::CloudResult& result);
  void OnSceneLoaded();
  void OnSceneUnloaded();
  void OnGameplayFinished(gralmok::QuitReason reason);
  void SetCanvasEnabled(bool enabled);

  engine::Ref<cloud::CloudDataWrapper> subscribedTo_;
  bool listening_ = false;
};

}  // namespace orvane::tools
