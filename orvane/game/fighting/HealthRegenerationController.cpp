#include "orvane/game/fighting/HealthRegenerationController.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(HealthRegenerationController);
ENGINE_TYPE(HealthRegenerationController);
ENGINE_METHOD(HealthRegenerationController, RegularRestore);

namespace {
constexpr std::string_view kRegularRestore = "RegularRestore";

bool Connected() {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  return client && client->IsConnectedAndReady();
}
}  // namespace

double HealthRegenerationController::Now() const {
  if (useNetworkTime_)
    if (const rooms::RoomClient* client = rooms::RoomClient::Find()) return client->ServerTime();
  return const_cast<HealthRegenerationController*>(this)->GetWorld().GetTime().time;
}

void HealthRegenerationController::TakeClock() {
  useNetworkTime_ = Connected();
  lastDamageTime_ = Now();
  lastRegenerationTime_ = lastDamageTime_;
}

void HealthRegenerationController::SetLastDamageTime(double value) {
  useNetworkTime_ = Connected();
  lastDamageTime_ = value;
  // What the character missed until now is not this controller's to give.
  lastRegenerationTime_ = Now();
  firstTickPending_ = true;
}

void HealthRegenerationController::OnCreate() {
  cache_ = GetComponent<common::CharacterCache>();
  health_ = cache_ ? cache_->GetCachedComponent<common::HealthController>()
                   : GetComponent<common::HealthController>();
  TakeClock();
}

void HealthRegenerationController::OnEnable() {
  // A pooled instance made before the connection would otherwise compare game
  // time with the server times copied into it: the clock is taken again
  // whenever it changes, starting the times afresh on the new one.
  if (Connected() != useNetworkTime_) TakeClock();
  common::HealthController* health = health_.Get();
  if (!health) return;
  changedId_ = health->HealthChanged.Add(this, &HealthRegenerationController::OnHealthChanged);
  diedId_ = health->Died.Add(this, &HealthRegenerationController::OnDied);
  if (health->CurrentHealth() < health->MaxHealth()) ScheduleRegeneration();
  // Looked up on enable, so a progression installed after the character was
  // made is followed too.
  common::CharacterCache* cache = cache_.Get();
  if (cache && cache->IsMe() && (progress_ = IMainPlayerProgress::Current()))
    levelId_ = progress_->OnLevelChange().Add(this, &HealthRegenerationController::OnLevelChange);
}

void HealthRegenerationController::OnDisable() {
  if (common::HealthController* health = health_.Get()) {
    health->HealthChanged.Remove(changedId_);
    health->Died.Remove(diedId_);
  }
  // One uninstalled since may be gone with its callbacks.
  if (progress_ && progress_ == IMainPlayerProgress::Current()) progress_->OnLevelChange().Remove(levelId_);
  progress_ = nullptr;
  CancelInvoke(kRegularRestore);
}

void HealthRegenerationController::ScheduleRegeneration() {
  const double waited = Now() - lastDamageTime_;
  const float delay = static_cast<float>(std::max(0.0, minTimeToStartRegeneration - waited));
  InvokeRepeating(kRegularRestore, delay, timeBetweenRegenerations);
}

void HealthRegenerationController::RegularRestore() {
  ApplyRegeneration(static_cast<float>(regeneration * (Now() - lastRegenerationTime_)));
}

void HealthRegenerationController::ApplyRegeneration(float percent) {
  common::CharacterCache* cache = cache_.Get();
  common::HealthController* health = health_.Get();
  if (!cache || !health || !cache->IsMine()) return;
  if (firstTickPending_) percent = regeneration * timeBetweenRegenerations;
  health->RestorePercentage(percent);
  lastRegenerationTime_ = Now();
  firstTickPending_ = false;
}

void HealthRegenerationController::OnHealthChanged(common::HealthController* /*health*/, float oldHealth,
                                                   float newHealth) {
  if (!(oldHealth > newHealth)) return;
  lastDamageTime_ = Now();
  CancelInvoke(kRegularRestore);
  firstTickPending_ = true;
  ScheduleRegeneration();
}

void HealthRegenerationController::OnDied(common::HealthController* /*health*/) {
  lastDamageTime_ = Now();
  lastRegenerationTime_ = lastDamageTime_;
  CancelInvoke(kRegularRestore);
}

void HealthRegenerationController::OnLevelChange(int /*level*/) {
  common::HealthController* health = health_.Get();
  // A level-up heals the living; it revives nobody.
  if (health && health->IsAlive()) health->Restore();
}

}  // namespace orvane::gralmok
