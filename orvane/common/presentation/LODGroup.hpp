#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/presentation/QualityEnums.hpp"

namespace orvane::quality {

// Shows the one model of an object whose distance band holds the main
// camera, checking a few times a second with a random phase per object.
// With N limits there are N + 1 bands; an object with only N models shows
// nothing beyond the last limit. The limits come from the current quality
// level's preset for the object's kind, or from its own distances.
class LODGroup : public engine::Component {
 public:
  static constexpr const char* kUpdateMethod = "UpdateLodLevel";

  LODPresetType Preset() const { return preset; }
  // With usePreset, takes the preset's limits at once; the model follows at
  // the next check.
  void Preset(LODPresetType value);
  const std::vector<engine::Ref<engine::Renderer>>& LODRenderers() const { return lodModels; }
  // Hides every model; the next check shows the right one again.
  void LODRenderers(std::vector<engine::Ref<engine::Renderer>> models);

  // The periodic check.
  void UpdateLodLevel();
  int CurrentLevel() const { return currentLevel_; }
  const std::vector<float>& SquaredDistances() const { return squaredDistances_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  bool usePreset = true;
  LODPresetType preset = LODPresetType::Medium;
  std::vector<float> distanceRanges;
  std::vector<engine::Ref<engine::Renderer>> lodModels;
  float refreshRate = 1.0f;

 private:
  void TakeLimits();
  void HideAll();
  void Show(int level, bool visible);

  int currentLevel_ = -1;
  engine::Ref<engine::Transform> cameraTransform_;
  std::vector<float> squaredDistances_;
  bool started_ = false;

  ENGINE_FIELDS(LODGroup, usePreset, preset, distanceRanges, lodModels, refreshRate)
};

// Kept for scenes that name it; the ground's groups need nothing started.
class LODGroupGroundAssigner : public engine::Component {
 public:
  void startGroundLODRefresh() {}

  ENGINE_FIELDS(LODGroupGroundAssigner)
};

}  // namespace orvane::quality
