#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/BloomEffect.hpp"
#include "engine/render/Camera.hpp"
#include "orvane/common/presentation/QualityLevelData.hpp"

namespace orvane::quality {

// On the main camera's object: applies the current level's far plane,
// bloom, per-layer cull distances and sky once, when the scene starts.
class CameraQualityController : public engine::Component {
 public:
  void OnStart() override;

  engine::Ref<engine::BloomEffect> bloom;

 private:
  const quality::CameraQualityData* cameraQualityData_ = nullptr;
  engine::Ref<engine::Camera> mainCamera_;

  ENGINE_FIELDS(CameraQualityController, bloom)
};

}  // namespace orvane::quality
