#include "orvane/game/ui/WorldSpaceGUI.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "orvane/game/ui/PanelCamera.hpp"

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
    posed_ = false;
    ApplyFade();
    return;
  }
  const engine::Transform& camera = cameraObject->GetTransform();
  engine::Transform& own = GetTransform();
  // Most frames neither the panel nor the camera moved: the distance, and
  // the turn and scale applied at it, still hold. The camera is asked first:
  // when it moved, the panel's own line need not be walked.
  const bool moved = !cameraWatch_.Unchanged(camera) || !panelWatch_.Unchanged(own);
  const PanelCamera::View* view = nullptr;
  if (moved) {
    view = &GetWorld().Service<PanelCamera>().Of(camera, GetWorld().GetTime().frameCount);
    fromCamera_ = own.Position() - view->position;
    distance_ = glm::length(fromCamera_);
  }
  inRange = distance_ < maxDistance && distance_ > kNearDistance;
  ApplyFade();
  bool posedNow = false;
  if (!inRange) {
    // Not turned while out of range: whatever moves meanwhile, it is posed
    // again when it comes back.
    posed_ = false;
  } else if (moved || !posed_ || scale != posedScale_) {
    if (!view) view = &GetWorld().Service<PanelCamera>().Of(camera, GetWorld().GetTime().frameCount);
    FaceCamera(fromCamera_, view->up);
    ApplyDistanceScale(distance_);
    posed_ = true;
    posedScale_ = scale;
    posedNow = true;
  }
  // Its own turn and scale count as moves: noted after them.
  if (moved || posedNow) {
    panelWatch_.Note(own);
    cameraWatch_.Note(camera);
  }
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

void WorldSpaceGUI::FaceCamera(const glm::vec3& direction, const glm::vec3& cameraUp) {
  // Looking along the line from the camera, so its front is what the camera
  // sees, upright as the camera is.
  GetTransform().SetRotation(engine::vec::LookRotation(direction, cameraUp));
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
