/*
 * Connects the developer console to the scene, cloud and gameplay events, and holds the tool
 * settings the console edits. On start it finds the console, subscribes to the cloud wrapper if
 * there is one and hides the canvas; from then on scene events show or hide the tools, and cloud
 * results are passed on as console text. The cloud subscription has a life of its own, because the
 * wrapper can appear later or be replaced, so it is tracked apart from the messenger listeners.
 * Skill cooldowns can also be shortened and put back, using values saved at the moment of
 * shortening.
 */
#include "orvane/tools/controller/DeveloperToolsController.hpp"

#include <fmt/format.h>

#include <vector>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/PlayerSkillDataHolder.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillTreesDataHolder.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(DeveloperToolsController);
ENGINE_TYPE(DeveloperToolsController);

using common::EnvironmentEventsLauncher;

namespace {
constexpr const char* kGameplayFinishedEvent = "flowEvent_gameplayFinished";
// The tools answer the gameplay's autoplay switch when they exist; a find
// never creates them.
[[maybe_unused]] const bool kAutoplayProvided =
    common::Seam<gralmok::IAutoplaySwitch>::Provide([]() -> gralmok::IAutoplaySwitch* {
      return DeveloperToolsController::hasInstance() ? DeveloperToolsController::Instance() : nullptr;
    });
}  // namespace

// The open console calls this each frame, with the old numbers when its fields hold no readable
// text.
void DeveloperToolsController::UpdateRegeneration(float start, float time) {
  regenerationStart = start;
  regenerationTime = time;
}

// The reference is held as a component, so the interface is reached by a cast across the two
// bases. The result is null when no console was found, and callers must check it.
IDeveloperConsole* DeveloperToolsController::Console() const {
  return dynamic_cast<IDeveloperConsole*>(console.Get());
}

// A console on this same object wins over those elsewhere. Otherwise the first one the search
// returns is taken, and with none the reference is cleared.
void DeveloperToolsController::FindConsole() {
  std::vector<engine::Component*> own;
  GetComponents(own);
  for (engine::Component* c : own)
    if (dynamic_cast<IDeveloperConsole*>(c)) {
      console = c;
      return;
    }
  std::vector<IDeveloperConsole*> found;
  engine::FindAll(found, true);
  console = found.empty() ? nullptr : dynamic_cast<engine::Component*>(found.front());
}

// The console must be found before the canvas is hidden, because SetCanvasEnabled switches the
// console component as well.
void DeveloperToolsController::OnStart() {
  FindConsole();
  SubscribeToCloud();
  SetCanvasEnabled(false);
  common::Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneLoaded, this,
                                   &DeveloperToolsController::OnSceneLoaded);
  common::Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneUnloaded, this,
                                   &DeveloperToolsController::OnSceneUnloaded);
  // The first scene starts before the scene with the cloud layer is loaded:
  // a wrapper that comes later is subscribed when it announces itself.
  common::Messenger<>::AddListener(cloud::CloudDataWrapper::kInitializedEvent, this,
                                   &DeveloperToolsController::OnCloudWrapperInitialized);
  common::Messenger<gralmok::QuitReason>::AddListener(kGameplayFinishedEvent, this,
                                                      &DeveloperToolsController::OnGameplayFinished);
  // Records that the listeners were added, so OnDestroy removes them only if OnStart has run.
  listening_ = true;
}

void DeveloperToolsController::OnDestroy() {
  // Done before the listening check, as the cloud subscription keeps its own record and this call
  // does nothing without one.
  UnsubscribeFromCloud();
  if (!listening_) return;
  common::Messenger<>::RemoveListener(EnvironmentEventsLauncher::kSceneLoaded, this,
                                      &DeveloperToolsController::OnSceneLoaded);
  common::Messenger<>::RemoveListener(EnvironmentEventsLauncher::kSceneUnloaded, this,
                                      &DeveloperToolsController::OnSceneUnloaded);
  common::Messenger<>::RemoveListener(cloud::CloudDataWrapper::kInitializedEvent, this,
                                      &DeveloperToolsController::OnCloudWrapperInitialized);
  common::Messenger<gralmok::QuitReason>::RemoveListener(kGameplayFinishedEvent, this,
                                                         &DeveloperToolsController::OnGameplayFinished);
  listening_ = false;
}

void DeveloperToolsController::OnCloudWrapperInitialized() {
  // A repeated announcement of the wrapper already subscribed to changes nothing. A different one
  // replaces it, and the old subscription is removed first.
  if (!cloud::CloudDataWrapper::hasInstance() || subscribedTo_.Get() == cloud::CloudDataWrapper::Instance())
    return;
  UnsubscribeFromCloud();
  SubscribeToCloud();
}

// Each login-type outcome, good or bad, refreshes the profile identifier, while a save error goes
// to its own counter. An event added here also needs its RemoveOwner line in UnsubscribeFromCloud,
// or the handler would stay behind after this object is gone.
void DeveloperToolsController::SubscribeToCloud() {
  if (!cloud::CloudDataWrapper::hasInstance()) return;
  cloud::CloudDataWrapper* wrapper = cloud::CloudDataWrapper::Instance();
  cloud::CloudDataWrapper::CloudActions& a = wrapper->Actions();
  a.OnAdminLoginSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnCreateEmailSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnLoginEmailSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnLogoutEmailSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnResumeSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnStartSuccess.Add(this, &DeveloperToolsController::ShowProfileId);
  a.OnSaveError.Add(this, &DeveloperToolsController::ShowSaveError);
  a.OnAdminLoginError.Add(this, &DeveloperToolsController::ShowProfileIdAfterError);
  a.OnCreateEmailError.Add(this, &DeveloperToolsController::ShowProfileIdAfterCreateError);
  a.OnLoginEmailError.Add(this, &DeveloperToolsController::ShowProfileIdAfterError);
  a.OnLogoutEmailError.Add(this, &DeveloperToolsController::ShowProfileIdAfterError);
  a.OnResumeError.Add(this, &DeveloperToolsController::ShowProfileIdAfterError);
  a.OnStartError.Add(this, &DeveloperToolsController::ShowProfileIdAfterError);
  // Remembers which wrapper holds the handlers, so they are later removed from that one even if
  // Instance() has come to return another.
  subscribedTo_ = wrapper;
}

void DeveloperToolsController::UnsubscribeFromCloud() {
  cloud::CloudDataWrapper* wrapper = subscribedTo_.Get();
  // Cleared whether or not the wrapper still resolves, so a second call finds nothing to do. If
  // the wrapper is gone there are no lists left to clean up.
  subscribedTo_ = nullptr;
  if (!wrapper) return;
  cloud::CloudDataWrapper::CloudActions& a = wrapper->Actions();
  a.OnAdminLoginSuccess.RemoveOwner(this);
  a.OnCreateEmailSuccess.RemoveOwner(this);
  a.OnLoginEmailSuccess.RemoveOwner(this);
  a.OnLogoutEmailSuccess.RemoveOwner(this);
  a.OnResumeSuccess.RemoveOwner(this);
  a.OnStartSuccess.RemoveOwner(this);
  a.OnSaveError.RemoveOwner(this);
  a.OnAdminLoginError.RemoveOwner(this);
  a.OnCreateEmailError.RemoveOwner(this);
  a.OnLoginEmailError.RemoveOwner(this);
  a.OnLogoutEmailError.RemoveOwner(this);
  a.OnResumeError.RemoveOwner(this);
  a.OnStartError.RemoveOwner(this);
}

void DeveloperToolsController::ShowProfileId() {
  if (IDeveloperConsole* c = Console()) c->OnLoginStatusChanged(cloud::CloudStatus::GetProfileID(true));
}

void DeveloperToolsController::ShowSaveError(const cloud::CloudResult& result) {
  // Counted even without a console, so the number covers all the errors reported here. The third
  // one is shown as "3," followed by its type name.
  ++saveErrorCount;
  if (IDeveloperConsole* c = Console())
    c->OnSaveErrorChanged(fmt::format("{},{}", saveErrorCount, cloud::CloudResult::TypeName(result.type)));
}

// The console's per-frame work (frame rate, gameplay lock, regeneration
// fields) runs exactly while the tools are on screen; its bound operations
// work either way.
void DeveloperToolsController::SetCanvasEnabled(bool enabled) {
  if (engine::ui::Canvas* canvas = toolsCanvas.Get()) canvas->SetEnabled(enabled);
  if (engine::Component* c = console.Get()) c->SetEnabled(enabled);
}

void DeveloperToolsController::OnGameplayFinished(gralmok::QuitReason reason) { gameplayFinished(reason); }

void DeveloperToolsController::OnSceneLoaded() {
  // The canvas is left as it was only when both flags are set; if either is off, loading a scene
  // hides it.
  if (!keepCanvasOnSceneLoad || !toolsEnabled) SetCanvasEnabled(false);
}

void DeveloperToolsController::OnSceneUnloaded() {
  // Unloading a scene brings the tools back, but only if they are enabled; otherwise the canvas
  // keeps its state.
  if (toolsEnabled) SetCanvasEnabled(true);
}

namespace {
// Each skill's cooldown parameter, in the skill list's order.
template <class F>
void ForEachCooldown(F&& f) {
  for (gralmok::SkillData* skill : gralmok::SkillConfigs::Current().HeldSkillData()) {
    if (!skill) continue;
    for (gralmok::SkillParameterData& p : skill->SkillParameters())
      if (p.ParameterName() == DeveloperToolsController::kCooldownParameter) {
        f(*skill, p);
        // Only the first matching parameter of a skill is handled, so saving and restoring both
        // act on the same one.
        break;
      }
  }
}
}  // namespace

void DeveloperToolsController::UseShortSkillCooldowns() {
  // A second pass would save the shortened values as the normal ones. With a factor of 0.5, a base
  // of 8 becomes 4; without this check the next call would save 4 and set 2, and the 8 would be
  // lost.
  if (shortCooldownsOn) return;
  // Values from an earlier round are dropped, so a restore uses only what this pass saved.
  savedCooldowns.clear();
  ForEachCooldown([this](const gralmok::SkillData& skill, gralmok::SkillParameterData& cooldown) {
    // The base must be saved before the next line overwrites it.
    savedCooldowns[skill.SkillID()] = cooldown.BaseValue();
    cooldown.SetBaseValue(cooldown.BaseValue() * kShortCooldownFactor);
  });
  shortCooldownsOn = true;
}

// Puts back the saved numbers instead of dividing by the factor, so no rounding creeps in. A base
// changed while the short cooldowns were on is overwritten by the saved one.
void DeveloperToolsController::UseNormalSkillColldowns() {
  if (!shortCooldownsOn) return;
  ForEachCooldown([this](const gralmok::SkillData& skill, gralmok::SkillParameterData& cooldown) {
    logging::Info("", "{}", skill.SkillID());
    // A skill that was not in the list when the cooldowns were shortened has no saved value and
    // keeps its present one.
    if (const auto saved = savedCooldowns.find(skill.SkillID()); saved != savedCooldowns.end()) {
      logging::Info("", "temp: {}", saved->second);
      cooldown.SetBaseValue(saved->second);
    }
  });
  shortCooldownsOn = false;
}

}  // namespace orvane::tools
