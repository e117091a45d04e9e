#include "orvane/common/presentation/LODGroup.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "log/Log.hpp"
#include "orvane/common/presentation/LODPresetUtils.hpp"

namespace orvane::quality {

namespace {
// The phases of the checks draw from a stream of their own: showing detail
// must not shift the draws that gameplay makes from the world's random.
struct PhaseRandom {
  engine::Random random{0x10d};
};
}  // namespace

ENGINE_COMPONENT(LODGroup);
ENGINE_TYPE(LODGroup);
ENGINE_COMPONENT(LODGroupGroundAssigner);
ENGINE_TYPE(LODGroupGroundAssigner);
ENGINE_METHOD(LODGroup, UpdateLodLevel);

void LODGroup::Preset(LODPresetType value) {
  preset = value;
  if (usePreset) TakeLimits();
}

void LODGroup::LODRenderers(std::vector<engine::Ref<engine::Renderer>> models) {
  lodModels = std::move(models);
  HideAll();
  // The shown level is forgotten with the models it named, or the new
  // models would stay hidden while the camera keeps to its band.
  currentLevel_ = -1;
}

void LODGroup::TakeLimits() {
  squaredDistances_.clear();
  if (usePreset) {
    auto limits = LODPresetUtils::GetPresetDistances(preset);
    // Without level data the object has one band: its first model everywhere.
    if (!limits) logging::Warn("quality", "'{}' has no detail distances for its preset.", Name());
    if (limits) squaredDistances_.assign(limits->begin(), limits->end());
  } else {
    squaredDistances_ = distanceRanges;
  }
  for (float& limit : squaredDistances_) limit *= limit;
}

void LODGroup::HideAll() {
  for (const engine::Ref<engine::Renderer>& model : lodModels)
    if (engine::Renderer* r = model.Get()) r->GetObject().SetActive(false);
}

void LODGroup::Show(int level, bool visible) {
  if (level < 0 || level >= static_cast<int>(lodModels.size())) return;
  if (engine::Renderer* r = lodModels[static_cast<std::size_t>(level)].Get())
    r->GetObject().SetActive(visible);
}

void LODGroup::OnEnable() {
  currentLevel_ = -1;
  HideAll();
  if (refreshRate > 0.0f) {
    const float period = 1.0f / refreshRate;
    InvokeRepeating(kUpdateMethod, period * GetWorld().Service<PhaseRandom>().random.Value(), period);
  }
}

void LODGroup::OnDisable() { CancelInvoke(kUpdateMethod); }

void LODGroup::OnStart() {
  if (engine::Camera* camera = engine::Camera::Main()) cameraTransform_ = &camera->GetTransform();
  TakeLimits();
  started_ = true;
}

void LODGroup::UpdateLodLevel() {
  if (!started_) return;
  engine::Transform* camera = cameraTransform_.Get();
  if (!camera) {
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    camera = &main->GetTransform();
    cameraTransform_ = camera;
  }
  const glm::vec3 offset = camera->Position() - GetTransform().Position();
  const float squared = glm::dot(offset, offset);
  int level = static_cast<int>(squaredDistances_.size());
  for (std::size_t i = 0; i < squaredDistances_.size(); ++i)
    if (squaredDistances_[i] > squared) {
      level = static_cast<int>(i);
      break;
    }
  if (level == currentLevel_) return;
  Show(currentLevel_, false);
  Show(level, true);
  currentLevel_ = level;
}

}  // namespace orvane::quality
