/*
 * Joins the panel's controls to the game's singletons in both directions. Creation binds the
 * controls to methods that change player, quality, log, mode or network state, and the captions
 * are rebuilt where they depend on the result. Opening the panel reads the current settings back
 * into the controls, and while it is open each frame applies the gameplay lock and passes the
 * typed regeneration numbers to the tools controller. Control references may be unset and are
 * checked before use; the singletons must exist before the methods that use them run.
 */
#include "orvane/tools/console/DevConsole.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/FpsCounter.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/analytics/GralStatsConfig.hpp"
#include "orvane/game/analytics/RewardSource.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/quality/SharedMaterialsSwapper.hpp"
#include "orvane/tools/console/DevRegionBtn.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(DevConsole);
ENGINE_TYPE(DevConsole);

namespace {

// With a multiplier of 1 the points gift is 1000 up to a balance of 9999 and 10000 from there on
// to 99999; the gems gift is 10 up to 99 and 100 from there on to 999.
constexpr int kPointsBase = 1000;
constexpr int kPointsDigits = 3;
constexpr int kGemsBase = 10;
constexpr int kGemsDigits = 1;
constexpr int kSecondsPerExpGift = 3600;
constexpr const char* kPoints = "points";
constexpr const char* kGems = "gems";

// The engine's log types in its order, as the logger's thresholds.
constexpr logging::Level kLogTypeLevels[] = {logging::Level::Error, logging::Level::Error,
                                             logging::Level::Warn, logging::Level::Info,
                                             logging::Level::Critical};

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (engine::ui::Text* t = label.Get()) t->text = std::move(text);
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetInteractable(const std::vector<engine::Ref<engine::ui::Toggle>>& toggles, bool interactable) {
  for (const auto& t : toggles)
    if (engine::ui::Toggle* toggle = t.Get()) toggle->interactable = interactable;
}

void SetOnAt(const std::vector<engine::Ref<engine::ui::Toggle>>& toggles, int index) {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (engine::ui::Toggle* toggle = toggles[i].Get()) toggle->SetIsOn(static_cast<int>(i) == index, false);
}

// A decimal number typed by hand; nothing for an empty or half-typed text.
bool ParseDecimal(std::string_view text, float& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && *first == ' ') ++first;
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped here.
  if (first != last && *first == '+') ++first;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be used up, so "2.5x" fails, and so do "inf" and "nan", which from_chars
  // would read. On failure out keeps the caller's value, which ReadRegenerationFields relies on.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return true;
}

bool LegitOn(const engine::Ref<engine::ui::Toggle>& toggle) {
  const engine::ui::Toggle* t = toggle.Get();
  return t && t->IsOn();
}

}  // namespace

// Scales a gift to the balance. For 250000 with digits 3, log10 is about 5.39, less 3 is 2.39,
// floored to k = 2, so a base of 1000 becomes 1000 * 100 = 100000. A zero or negative balance has
// no logarithm and leaves k at 0, as a small one does through the max. The multiplier is cut to a
// whole number, so 2.9 counts as 2 and 0.5 gives nothing.
int DevConsole::GiveAmount(int balance, int base, int digits, float multiplier) {
  int k = 0;
  if (balance > 0)
    k = std::max(0, static_cast<int>(std::floor(std::log10(static_cast<double>(balance)) - digits)));
  const int power = static_cast<int>(std::lround(std::pow(10.0, k)));
  return static_cast<int>(multiplier) * base * power;
}

// Searches the table from the front, so Error, which stands at 0 and 1, gives 0. A level the table
// lacks gives -1, and SetOnAt then leaves no toggle marked.
int DevConsole::LogTypeIndexOfCurrentLevel() {
  const logging::Level level = logging::GetLevel();
  for (int i = 0; i < static_cast<int>(std::size(kLogTypeLevels)); ++i)
    if (kLogTypeLevels[i] == level) return i;
  return -1;
}

gralmok::PlayerRPGController& DevConsole::Player() {
  return gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

DeveloperToolsController& DevConsole::Tools() { return *DeveloperToolsController::Instance(); }

void DevConsole::OnCreate() {
  rect_ = GetComponent<engine::ui::RectTransform>();
  BindControls();
}

void DevConsole::BindControls() {
  const auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (DevConsole::*method)()) {
    if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, method);
  };
  bind(visibilityButton, &DevConsole::ChangeVisibility);
  bind(resetPositionButton, &DevConsole::ResetConsolePosition);
  bind(addPointsButton, &DevConsole::AddPoints);
  bind(addGemsButton, &DevConsole::AddGems);
  bind(addExpButton, &DevConsole::AddExp);
  bind(deletePrefsButton, &DevConsole::DeleteStoredSettings);
  bind(groundMaterialButton, &DevConsole::SwitchGroundMaterials);
  if (engine::Object* restart = restartButton.Get())
    if (auto* b = restart->GetComponent<engine::ui::Button>()) b->onClick.Add(this, &DevConsole::RestartGame);
  if (engine::ui::Dropdown* d = qualityChange.Get())
    d->onValueChanged.Add([this, ref = qualityChange](int) {
      // The reference is resolved again at the time of the change, so one that no longer resolves
      // is skipped. ChangeQuality reads the new value from the control itself.
      if (engine::ui::Dropdown* dropdown = ref.Get()) ChangeQuality(*dropdown);
    });
  // A choice among toggles is bound as "switched on: that index".
  const auto bindChoices = [this](const std::vector<engine::Ref<engine::ui::Toggle>>& toggles,
                                  void (DevConsole::*method)(int)) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
      if (engine::ui::Toggle* t = toggles[i].Get())
        t->onValueChanged.Add([this, method, index = static_cast<int>(i)](bool isOn) {
          // When a choice moves from toggle 0 to toggle 2, the switching off of 0 is ignored and
          // the method runs once, with 2.
          if (isOn) (this->*method)(index);
        });
  };
  bindChoices(logLevelToggles, &DevConsole::LogLevelType);
  bindChoices(gameModeToggles, &DevConsole::GameModeType);
  bindChoices(playerTypeToggles, &DevConsole::PlayerType);
  bindChoices(skillCooldownToggles, &DevConsole::SkillCooldownType);
  if (engine::ui::ToggleGroup* group = regionToggleGroup.Get()) {
    std::vector<DevRegionBtn*> buttons;
    group->GetObject().GetComponentsInChildren(buttons, true);
    for (DevRegionBtn* button : buttons)
      if (auto* t = button->GetComponent<engine::ui::Toggle>())
        t->onValueChanged.Add([this](bool isOn) {
          // Region toggles pass no index, because the chosen code is looked up a frame later.
          if (isOn) ToggleRegion();
        });
  }
}

void DevConsole::OnStart() {
  // A drop-down left empty offers the engine's quality levels.
  if (engine::ui::Dropdown* d = qualityChange.Get(); d && d->options.empty())
    d->AddOptions(engine::QualitySettings::Current().Names());
  // The options are filled before this point, since FullRefresh selects the current level among
  // them.
  if (on) {
    FullRefresh();
    SetWidth(kOpenWidth);
  } else {
    SetWidth(kClosedWidth);
  }
}

void DevConsole::SetWidth(float width) {
  if (engine::ui::RectTransform* r = rect_.Get()) r->SetSizeDelta({width, r->Size().y});
}

void DevConsole::ChangeVisibility() {
  on = !on;
  SetActive(consoleMainPanel, on);
  if (on) {
    // Balances and settings may have changed while the panel was shut, and OnFrame does not
    // rebuild the captions.
    FullRefresh();
    SetWidth(kOpenWidth);
  } else {
    SetWidth(kClosedWidth);
  }
}

void DevConsole::ResetConsolePosition() {
  if (engine::ui::RectTransform* r = rect_.Get()) r->SetAnchoredPosition({0.0f, -50.0f});
}

int DevConsole::PointsAmount() {
  return GiveAmount(Player().GetCurrencyValue(kPoints), kPointsBase, kPointsDigits, amountMultiplier);
}

int DevConsole::GemsAmount() {
  return GiveAmount(Player().GetCurrencyValue(kGems), kGemsBase, kGemsDigits, amountMultiplier);
}

// The amount is fixed before the balance changes, so the statistics get the number that was added.
// At 9500 points and a multiplier of 1 the gift is 1000; the new balance of 10500 makes the next
// one 10000, so the captions must be rebuilt.
void DevConsole::AddPoints() {
  const int amount = PointsAmount();
  Player().AddCurrency(kPoints, amount);
  if (LegitOn(legitProgressToggle)) gralmok::GralStatisticsController::Instance()->PointsBought(amount);
  RefreshCaptions();
}

void DevConsole::AddGems() {
  const int amount = GemsAmount();
  Player().AddCurrency(kGems, amount);
  if (LegitOn(legitProgressToggle))
    gralmok::GralStatisticsController::Instance()->GemsReceived(gralmok::RewardSource::Purchase, amount);
  RefreshCaptions();
}

// Gives half the experience ExpForNextLevel reports, with the points the formulas pair with it.
// Both amounts are worked out before anything is added, because gaining experience can change
// ExpForNextLevel. The halving is whole-number division, so 101 gives 50.
void DevConsole::AddExp() {
  gralmok::PlayerRPGController& player = Player();
  const int experience = player.ExpForNextLevel() / 2;
  const int points = gralmok::ProgressionFormulas::GetPointsForExp(static_cast<float>(experience));
  player.AddCurrency(kPoints, points);
  player.AddExperience(experience);
  if (LegitOn(legitProgressToggle)) {
    gralmok::GralStatisticsController::Instance()->PointsBought(points);
    gralmok::GralStatisticsController::Count(&gralmok::GralStatsConfig::gameplayTime, kSecondsPerExpGift);
  }
  RefreshCaptions();
}

void DevConsole::ChangeQuality(const engine::ui::Dropdown& dropdown) {
  engine::QualitySettings::Current().SetLevel(dropdown.Value());
  RefreshCaptions();
}

// Scales the native size and not the current one, so repeated calls do not build up: 0.5 on 1920
// by 1080 gives 960 by 540 each time. Fractions of a pixel are cut off.
void DevConsole::SetResolution(float factor) {
  const quality::QualityController* quality = quality::QualityController::Instance();
  const int width = static_cast<int>(static_cast<float>(quality->nativeWidth) * factor);
  const int height = static_cast<int>(static_cast<float>(quality->nativeHeight) * factor);
  engine::Screen::Current().SetResolution(width, height, true);
}

void DevConsole::DeleteStoredSettings() { GetWorld().Service<engine::StoredSettings>().DeleteAll(); }

void DevConsole::RestartGame() { Tools().gameplayStarted = true; }

void DevConsole::PlayerType(int index) { Tools().useAutoplayBot = index == 0; }

// The index is cast straight to the enum and FullRefresh casts it back, so the toggles must stand
// in the order of the GameMode values.
void DevConsole::GameModeType(int index) {
  gralmok::GameModeManager::Instance()->SetGameMode(static_cast<gralmok::GameMode>(index));
}

void DevConsole::LogLevelType(int index) {
  // The toggle list can be longer than the table; an extra toggle logs a warning and leaves the
  // level alone.
  if (index < 0 || index >= static_cast<int>(std::size(kLogTypeLevels))) {
    logging::Warn("", "DevConsole: no log type {}", index);
    return;
  }
  logging::SetLevel(kLogTypeLevels[index]);
}

void DevConsole::SkillCooldownType(int index) {
  if (index == 1) Tools().UseNormalSkillColldowns();
  if (index == 0) Tools().UseShortSkillCooldowns();
}

std::string DevConsole::ChosenRegion() const {
  const engine::ui::ToggleGroup* group = regionToggleGroup.Get();
  if (!group) return {};
  std::vector<DevRegionBtn*> buttons;
  group->GetObject().GetComponentsInChildren(buttons, true);
  std::string region;
  for (DevRegionBtn* button : buttons) {
    const auto* toggle = button->GetComponent<engine::ui::Toggle>();
    // A toggle counts only when it is on and belongs to this group; if several qualify, the last
    // one found wins.
    if (toggle && toggle->IsOn() && toggle->Group() == group) region = button->RegionCode();
  }
  return region;
}

// A pending switch is stopped before a new one starts, so several changes within a frame lead to
// one reconnect.
void DevConsole::ToggleRegion() {
  StopRoutine(regionRoutine_);
  regionRoutine_ = StartRoutine(ToggleRegionNextFrame());
}

engine::Routine DevConsole::ToggleRegionNextFrame() {
  // Waiting a frame lets the toggles settle; during the callback the previous choice may still be
  // on.
  co_await engine::WaitFrame{};
  const std::string region = ChosenRegion();
  network::NetworkFacade::Disconnect();
  network::NetworkFacade::Connect(region);
}

void DevConsole::SwitchGroundMaterials() {
  quality::SharedMaterialsSwapper::Instance()->SwitchMaterial(quality::SharedMaterialType::Ground);
}

void DevConsole::OnLoginStatusChanged(std::string_view text) {
  if (engine::ui::InputField* f = profileId.Get()) f->SetText(text);
}

void DevConsole::OnSaveErrorChanged(std::string_view text) { SetText(errorCnt, std::string(text)); }

void DevConsole::FullRefresh() {
  // Set without notifying, since a notification would run ChangeQuality and apply the level again.
  if (engine::ui::Dropdown* d = qualityChange.Get())
    d->SetValueWithoutNotify(engine::QualitySettings::Current().Level());
  SetOnAt(logLevelToggles, LogTypeIndexOfCurrentLevel());
  SetOnAt(gameModeToggles, static_cast<int>(gralmok::GameModeManager::Instance()->gameMode()));
  RefreshCaptions();
  SetActive(consoleMainPanel, on);
}

void DevConsole::RefreshCaptions() {
  SetText(pointsLabel, "Add " + std::to_string(PointsAmount()) + " points");
  SetText(gemsLabel, "Add " + std::to_string(GemsAmount()) + " gems");
  SetText(expLabel, "Add " + std::to_string(Player().ExpForNextLevel() / 2) + " exp");
  SetText(qualityLevel, std::to_string(engine::QualitySettings::Current().Level()));
  if (engine::ui::Text* bloom = bloomOn.Get()) {
    // Without camera data bloom shows red, the same as when it is off.
    const quality::CameraQualityData* camera = quality::QualityController::Instance()->CameraQualityData();
    bloom->color = camera && camera->CameraBloom ? kGreen : kRed;
  }
}

// Called each frame while the panel is open, so the controls follow gameplayStarted without an
// event. Once play has started, the restart button appears and mode, player type and quality are
// locked.
void DevConsole::ShowGameplayLock(bool gameplayStarted) {
  if (engine::Object* restart = restartButton.Get())
    if (restart->ActiveSelf() != gameplayStarted) restart->SetActive(gameplayStarted);
  SetInteractable(gameModeToggles, !gameplayStarted);
  SetInteractable(playerTypeToggles, !gameplayStarted);
  if (engine::ui::Dropdown* d = qualityChange.Get()) d->GetObject().SetActive(!gameplayStarted);
}

void DevConsole::ReadRegenerationFields() {
  // Kept as typed until the text is a number again, so an empty or half-typed
  // field ("", "-", "1.") neither fails every frame nor zeroes the value.
  DeveloperToolsController& tools = Tools();
  // The current values are the fallback: a missing field or unreadable text passes the old number
  // back, and one bad field does not hold up the other.
  float start = tools.regenerationStart;
  float time = tools.regenerationTime;
  if (const engine::ui::InputField* f = regenStart.Get()) ParseDecimal(f->GetText(), start);
  if (const engine::ui::InputField* f = regenTime.Get()) ParseDecimal(f->GetText(), time);
  tools.UpdateRegeneration(start, time);
}

void DevConsole::OnFrame() {
  if (on) {
    ShowGameplayLock(Tools().gameplayStarted);
    ReadRegenerationFields();
  }
  // The frame rate is updated even with the panel shut, as long as the component receives frames.
  // The text is assigned only when it differs, which spares the label needless changes.
  if (engine::ui::Text* fps = fpsCounteText.Get()) {
    const std::string& output = common::FpsCounter::Instance()->output;
    if (fps->text != output) fps->text = output;
  }
}

}  // namespace orvane::tools
