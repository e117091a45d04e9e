/*
 * Turns health, experience, level and critical-strike events into floating labels at the
 * character's anchor. Health takes the slow path: HandleHealthChange adds whole points to two
 * pending sums, and two endless routines empty those sums into labels. The other handlers show or
 * queue their label straight away. OnEnable subscribes, records the totals that later gains are
 * measured from and starts the routines; OnDisable undoes this except for the critical-strike
 * listener, which stays until OnDestroy.
 */
#include "orvane/game/ui/CharacterInGameLabelController.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterInGameLabelController);
ENGINE_TYPE(CharacterInGameLabelController);

namespace {

constexpr const char* kCriticalDamage = "OnCharacterCriticalDamage";
constexpr float kQueueDelay = 0.45f;
constexpr float kStyleDuration = -1.0f;
// Damage at most every damageRefreshTime, heals and critical strikes, each
// shown while its animation plays: fewer than this over one character at once.
constexpr std::size_t kLabelsAtOnce = 8;

// Nearest whole number, halves to the even neighbour (the default rounding
// mode), so a run of changes sums to the rounded last minus the rounded first.
int Whole(float value) { return static_cast<int>(std::nearbyint(value)); }

// Null while there is no label controller, so the result has to be checked before a label is
// shown.
common::InGameLabelController* Labels() {
  return common::InGameLabelController::hasInstance() ? common::InGameLabelController::Instance() : nullptr;
}

}  // namespace

void CharacterInGameLabelController::OnCreate() {
  characterCache_ = engine::Ref<common::CharacterCache>(GetComponent<common::CharacterCache>());
  // Both routines are made once here; OnEnable and OnDisable only start and stop these same two.
  damageRoutine_ = RefreshDamage();
  regenerationRoutine_ = RefreshRegeneration();
  // Room on the anchor for the labels shown over the character at once,
  // made with the character rather than when a fight first shows that many.
  if (engine::Transform* anchor = GetLabelAnchor())
    anchor->ReserveChildren(anchor->ChildCount() + kLabelsAtOnce);
}

engine::Transform* CharacterInGameLabelController::GetLabelAnchor() {
  // Asks again on each call until a UICanvas handle exists, since the canvas may be registered
  // after this component is created. Until then the result is null.
  if (!labelAnchor_ && characterCache_) {
    if (auto* handles = characterCache_->GetCachedComponent<common::HandleController>())
      labelAnchor_ = engine::Ref<engine::Transform>(handles->GetHandle(common::HandleType::UICanvas));
  }
  return labelAnchor_.Get();
}

void CharacterInGameLabelController::OnEnable() {
  if (common::CharacterCache* character = characterCache_.Get()) {
    health_ =
        engine::Ref<common::HealthController>(character->GetCachedComponent<common::HealthController>());
    if (common::HealthController* h = health_.Get()) {
      h->HealthChanged.Add(this, &CharacterInGameLabelController::HandleHealthChange);
      h->MaxHealthChanged.Add(this, &CharacterInGameLabelController::HandleMaxHealthChange);
    }
    // OnDisable leaves this listener in place, so without the flag each enable would add it once
    // more.
    if (!listensForCriticals_) {
      common::Messenger<common::CharacterCache*>::AddListener(
          kCriticalDamage, this, &CharacterInGameLabelController::HandleCriticalDamage);
      listensForCriticals_ = true;
    }
    PlayerInfo* info = character->GetCachedComponent<PlayerInfo>();
    rpgController_ = info ? info->playerRPGController() : nullptr;
    if (rpgController_) {
      rpgController_->OnExpChange.Add(this, &CharacterInGameLabelController::HandleExpChange);
      rpgController_->OnLevelChange.Add(this, &CharacterInGameLabelController::HandleLevelChange);
      // Starting totals for the gains. Counted from the initial -1 instead, a player with 500
      // experience who earns 20 would see +521XP rather than +20XP. Reading them on each enable
      // also keeps gains made while disabled out of the next label.
      lastExp_ = rpgController_->ExpPoints();
      lastPoints_ = rpgController_->GetCurrencyValue("points");
      lastGems_ = rpgController_->GetCurrencyValue("gems");
    }
  }
  StartRoutine(damageRoutine_);
  // Decided once per enable: for a character that is not a player the routine is not started, so
  // no heal labels appear.
  if (IsPlayer()) StartRoutine(regenerationRoutine_);
}

void CharacterInGameLabelController::OnDisable() {
  StopRoutine(regenerationRoutine_);
  StopRoutine(damageRoutine_);
  if (!characterCache_) return;
  if (common::HealthController* h = health_.Get()) {
    h->HealthChanged.RemoveOwner(this);
    h->MaxHealthChanged.RemoveOwner(this);
  }
  if (rpgController_) {
    rpgController_->OnExpChange.RemoveOwner(this);
    rpgController_->OnLevelChange.RemoveOwner(this);
  }
}

void CharacterInGameLabelController::OnDestroy() {
  if (listensForCriticals_)
    common::Messenger<common::CharacterCache*>::RemoveListener(
        kCriticalDamage, this, &CharacterInGameLabelController::HandleCriticalDamage);
}

void CharacterInGameLabelController::HandleHealthChange(common::HealthController*, float previous,
                                                        float current) {
  // Nothing is counted until MaxHealthChanged has fired once; after that, tracking stays on across
  // disables and enables.
  if (!healthTracked_) return;
  // Rounds both ends rather than the difference, so small changes are not lost. From 10.0 to 9.6
  // gives 0 and from 9.6 to 9.2 gives -1, together the same -1 as going straight from 10.0 to 9.2.
  // Rounding each difference of -0.4 would give 0 both times.
  const int d = Whole(current) - Whole(previous);
  if (d < 0)
    pendingDamage_ += d;
  else if (d > 0)
    pendingRegeneration_ += d;
}

bool CharacterInGameLabelController::DamageLabelDue() const {
  // Measured in real time, so slowing or pausing the game does not stretch the gap. With the
  // default 0.5, a label shown at 12.0 allows the next one after 12.5. The last time starts at -1,
  // so the first damage is due at once.
  return pendingDamage_ < 0 &&
         GetWorld().GetTime().realtimeSinceStartup > lastDamageLabelTime_ + damageRefreshTime;
}

engine::Routine CharacterInGameLabelController::RefreshDamage() {
  for (;;) {
    // Tested here as well as in the wait below, because the first pass runs before any wait. With
    // no label controller the sum is kept and tried again later.
    common::InGameLabelController* labels = DamageLabelDue() ? Labels() : nullptr;
    if (labels) {
      // Copied out and cleared before ShowLabel, so damage arriving during that call counts
      // towards the next label. The sum is negative, so the text brings its own minus sign, as in
      // "-12".
      const int sum = pendingDamage_;
      pendingDamage_ = 0;
      labels->ShowLabel(std::to_string(sum),
                        IsMe() ? common::InGameLabelType::DamageSelf : common::InGameLabelType::DamageOther,
                        GetLabelAnchor(), kStyleDuration);
      lastDamageLabelTime_ = GetWorld().GetTime().realtimeSinceStartup;
    }
    // Looked at every frame, in the order of the routines that wait a frame,
    // so labels (and their random tilts) come in the same order; the routine
    // itself only resumes in frames with a label due.
    co_await engine::WaitFrameUntil::Of<&CharacterInGameLabelController::DamageLabelDue>(this);
  }
}

engine::Routine CharacterInGameLabelController::RefreshRegeneration() {
  for (;;) {
    // The wait comes first, so healing gathers for a period before it is shown: 3, 2 and 4 points
    // within one second appear as a single "9". A period without healing shows nothing.
    co_await engine::WaitSeconds{regenerationRefreshTime};
    if (common::InGameLabelController* labels = Labels()) {
      const int sum = pendingRegeneration_;
      pendingRegeneration_ = 0;
      if (sum > 0)
        labels->ShowLabel(std::to_string(sum), common::InGameLabelType::Heal, GetLabelAnchor(),
                          kStyleDuration);
    }
  }
}

void CharacterInGameLabelController::HandleCriticalDamage(common::CharacterCache* dealer) {
  // The listener stays registered while the component is disabled, so that state is filtered out
  // here. The message carries its dealer, and only the controller on that character reacts. The
  // null test keeps a message without a dealer from matching a controller that has no character.
  if (!IsActiveAndEnabled() || dealer != characterCache_.Get() || !dealer) return;
  if (common::InGameLabelController* labels = Labels())
    labels->ShowLabel("critical\nstrike", common::InGameLabelType::Critical, GetLabelAnchor(),
                      kStyleDuration);
}

void CharacterInGameLabelController::HandleExpChange(int exp) {
  if (!IsMe()) return;
  const int d = exp - lastExp_;
  // Stored even when no label follows, so a gain is measured from the latest total: 500 to 480
  // shows nothing, and 480 to 510 then shows +30XP.
  lastExp_ = exp;
  if (common::InGameLabelController* labels = Labels(); labels && d > 0)
    labels->QueueLabel("+" + std::to_string(d) + "XP", common::InGameLabelType::Exp, GetLabelAnchor(),
                       kQueueDelay, kStyleDuration);
}

void CharacterInGameLabelController::HandleLevelChange(int) {
  if (common::InGameLabelController* labels = Labels())
    labels->QueueLabel("Level Up!", common::InGameLabelType::LevelUp, GetLabelAnchor(), kQueueDelay,
                       kStyleDuration);
}

void CharacterInGameLabelController::HandleCurrencyChange(const std::string& currency, int value) {
  // Leaves before the stored totals are touched when no label can be shown, so a gain missed that
  // way is included in the next one. The check also covers QueueGain, which uses Labels() without
  // testing it.
  if (!IsMe() || !Labels()) return;
  if (currency == "points")
    QueueGain(" points", common::InGameLabelType::PointReward, value, lastPoints_);
  else if (currency == "gems")
    QueueGain(" gems", common::InGameLabelType::GemReward, value, lastGems_);
}

void CharacterInGameLabelController::QueueGain(std::string_view name, common::InGameLabelType type, int value,
                                               int& last) {
  const int d = value - last;
  // `last` refers to lastPoints_ or lastGems_ and is updated even when the total falls, so
  // spending shows nothing and the next gain counts from the lower total.
  last = value;
  if (d < 1) return;
  Labels()->QueueLabel("+" + std::to_string(d) + std::string(name), type, GetLabelAnchor(), kQueueDelay,
                       kStyleDuration);
}

}  // namespace orvane::gralmok
