/*
 * Measures active time as the distance from lastStamp to the clock; each save moves the stamp on,
 * so no span is added twice. The first successful backend start sets the stamp and begins a chain
 * in which each save schedules the next.
 */
#include "orvane/game/analytics/ActivationTimeStatisticCounter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ActivationTimeStatisticCounter);
ENGINE_TYPE(ActivationTimeStatisticCounter);
ENGINE_METHOD(ActivationTimeStatisticCounter, SaveActiveTime);

double ActivationTimeStatisticCounter::RealTime() const { return GetWorld().GetTime().realtimeSinceStartup; }

void ActivationTimeStatisticCounter::OnEnable() {
  startListener_ = cloud::CloudDataWrapper::Instance()->Actions().OnStartSuccess.Add(
      this, &ActivationTimeStatisticCounter::StartCountingStats);
}

void ActivationTimeStatisticCounter::OnDisable() {
  if (cloud::CloudDataWrapper::hasInstance())
    cloud::CloudDataWrapper::Instance()->Actions().OnStartSuccess.Remove(startListener_);
  startListener_ = 0;
}

void ActivationTimeStatisticCounter::StartCountingStats() {
  repeating = true;
  // A repeated start must not move the stamp, or the seconds since the last save would be lost.
  if (started) return;
  started = true;
  lastStamp = RealTime();
  SaveActiveTime();
}

void ActivationTimeStatisticCounter::SaveActiveTime() {
  const double now = RealTime();
  // Never negative: the stamp is never ahead of the clock.
  const long seconds = std::lrint(std::max(0.0, now - lastStamp));
  if (common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder())
    save->GameStatistics().AddToStatLong("activeTimeTotal", seconds);
  lastStamp = now;
  if (repeating) Invoke("SaveActiveTime", SaveInterval);
}

void ActivationTimeStatisticCounter::SaveAndStop() {
  // Cleared before the save, which would otherwise schedule another; CancelInvoke then removes the
  // one already waiting.
  repeating = false;
  SaveActiveTime();
  CancelInvoke();
}

void ActivationTimeStatisticCounter::OnAppPause(bool paused) {
  if (!started) return;
  if (paused)
    SaveAndStop();
  else
    lastStamp = RealTime();
}

void ActivationTimeStatisticCounter::OnAppQuit() {
  if (started) SaveAndStop();
}

}  // namespace orvane::gralmok
