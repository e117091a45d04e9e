#pragma once
#include <string>
#include <vector>

#include "engine/core/World.hpp"

namespace engine {

// The engine's drawing quality: named levels and the one in use, the frame
// rate it aims at. Five levels by default, 0 the lowest.
class QualitySettings {
 public:
  QualitySettings();
  static QualitySettings& Of(World& world) { return world.Service<QualitySettings>(); }
  static QualitySettings& Current() { return Of(World::Get()); }

  const std::vector<std::string>& Names() const { return names_; }
  void SetNames(std::vector<std::string> names);
  int LevelCount() const { return static_cast<int>(names_.size()); }
  int Level() const { return level_; }
  // Clamped into the levels there are.
  void SetLevel(int level);

  // -1: as fast as the platform allows.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps < -1 ? -1 : fps; }
  int VSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int n) { vSyncCount_ = n < 0 ? 0 : n; }
  float ShadowDistance() const { return shadowDistance_; }
  void SetShadowDistance(float d) { shadowDistance_ = d; }

 private:
  std::vector<std::string> names_;
  int level_ = 2;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 0;
  float shadowDistance_ = 50.0f;
};

}  // namespace engine
