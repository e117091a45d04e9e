#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::utils {

// Counts the frames of real time and reports the frames per second every
// `ReportInterval` seconds to OnFpsChanged.
class FpsCounter : public common::SingletonBehaviour<FpsCounter> {
 public:
  static constexpr float ReportInterval = 0.5f;

  FpsCounter() = default;
  // A copy has no listeners and starts a fresh count.
  FpsCounter(const FpsCounter& o) : SingletonBehaviour(o) {}
  FpsCounter& operator=(const FpsCounter&) { return *this; }

  void OnFrame() override;
  // The last figure reported; 0 before the first report.
  float CurrentFps() const { return currentFps_; }

  engine::Callbacks<float> OnFpsChanged;

  ENGINE_FIELDS(FpsCounter)

 private:
  int frames_ = 0;
  float elapsed_ = 0.0f;
  float currentFps_ = 0.0f;
};

}  // namespace orvane::utils
