#include "orvane/game/ui/WorldSpaceGUI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(WorldSpaceGUI);
ENGINE_TYPE(WorldSpaceGUI);

namespace {

constexpr float kFadeSpeed = 10.0f;
constexpr float kDrawnOpacity = 0.1f;

// 1 / s per axis; an axis scaled to nothing is left alone.
float Compensation(float s) { return s != 0.0f ? 1.0f / s : 1.0f; }

}  // namespace

void WorldSpaceGUI::OnCreate() {
  uiRoot = engine::Ref<engine::ui::UIRoot>(GetComponent<engine::ui::UIRoot>());
  fadeGroup = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
}

void WorldSpaceGUI::OnStart() {
  if (engine::Camera* camera = engine::Camera::Main())
    cameraTransform = engine::Ref<engine::Object>(&camera->GetObject());
  // Every panel fades in.
  if (engine::ui::CanvasGroup* group = fadeGroup.Get()) group->SetAlpha(0.0f);
}

void WorldSpaceGUI::OnFrame() {
  const engine::Object* cameraObject = cameraTransform.Get();
  if (hidden || !cameraObject) {
    inRange = false;
    ApplyFade();
    return;
  }
  const engine::Transform& camera = cameraObject->GetTransform();
  const glm::vec3 d = GetTransform().Position() - camera.Position();
  const float dist = glm::length(d);
  inRange = dist < maxDistance && dist > kNearDistance;
  ApplyFade();
  if (!inRange) return;
  FaceCamera(d, camera);
  ApplyDistanceScale(dist);
}

float WorldSpaceGUI::GetScaleForDistance(float dist) const { return std::sqrt(dist * 0.5f) * scale; }

void WorldSpaceGUI::ApplyFade() {
  engine::ui::CanvasGroup* group = fadeGroup.Get();
  if (!group) return;
  const float target = inRange ? 1.0f : 0.0f;
  const float step = std::clamp(kFadeSpeed * GetWorld().GetTime().deltaTime, 0.0f, 1.0f);
  group->SetAlpha(group->alpha + (target - group->alpha) * step);
  if (engine::ui::UIRoot* root = uiRoot.Get()) root->SetOn(group->alpha > kDrawnOpacity);
}

void WorldSpaceGUI::FaceCamera(const glm::vec3& direction, const engine::Transform& camera) {
  // Looking along the line from the camera, so its front is what the camera
  // sees, upright as the camera is.
  GetTransform().SetRotation(engine::vec::LookRotation(direction, camera.Up()));
}

void WorldSpaceGUI::ApplyDistanceScale(float dist) {
  const float s = GetScaleForDistance(dist);
  engine::Transform& own = GetTransform();
  glm::vec3 compensation(1.0f);
  if (const engine::Transform* parent = own.Parent()) {
    const glm::vec3 p = parent->LossyScale();
    compensation = {Compensation(p.x), Compensation(p.y), Compensation(p.z)};
  }
  own.SetLocalScale(s * compensation);
}

}  // namespace orvane::gralmok
