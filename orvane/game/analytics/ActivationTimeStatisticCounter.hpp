#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Adds the app's active seconds to "activeTimeTotal": every SaveInterval
// seconds from the first successful start of the backend connection, and
// when the app is paused or quits. Paused time is never counted.
class ActivationTimeStatisticCounter : public engine::Component {
 public:
  static constexpr float SaveInterval = 15.0f;

  ActivationTimeStatisticCounter() = default;
  ActivationTimeStatisticCounter(const ActivationTimeStatisticCounter& o) : Component(o) {}
  ActivationTimeStatisticCounter& operator=(const ActivationTimeStatisticCounter&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void StartCountingStats();
  // Adds the active seconds since the last addition (to the nearest whole).
  void SaveActiveTime();
  // The addition already scheduled still runs once, without scheduling another.
  void StopCountingStats() { repeating = false; }

  bool Started() const { return started; }

  ENGINE_FIELDS(ActivationTimeStatisticCounter)

 private:
  double RealTime() const;
  void SaveAndStop();

  bool started = false;
  bool repeating = false;
  double lastStamp = 0.0;
  engine::CallbackId startListener_ = 0;
};

}  // namespace orvane::gralmok
