/*
 * Maps points between world, view, viewport and screen space, and decides which layers are drawn
 * at what distance. A world point is turned into view space, divided by its depth under
 * perspective, scaled by the half extents and placed in the viewport's pixels; the way back undoes
 * these steps in reverse. Transform, screen size and lens fields are read on each call, so changes
 * to them count at once.
 */
#include "engine/render/Camera.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

ENGINE_TYPE(Camera);

Camera* Camera::Main() {
  World* w = World::Current();
  if (!w) return nullptr;
  // A world has a few cameras and many objects: the cameras of active
  // objects, in the order a walk of the world meets them, are what is looked
  // at, not every object's tag. The first object tagged for it whose own
  // (first) camera is enabled wins.
  for (Component* c : detail::FindAllIndexed(*w, detail::QueryFor<Camera>(), false)) {
    const Object& o = c->GetObject();
    if (!o.CompareTag(kMainCameraTag)) continue;
    // An object with two cameras comes up twice, but only its first camera counts: if that one is
    // disabled, the search moves on to other objects.
    Camera* first = o.GetComponent<Camera>();
    if (first == c && first->IsActiveAndEnabled()) return first;
  }
  return nullptr;
}

// At least one pixel each way, so neither Aspect nor ScreenToWorldPoint divides by zero.
glm::vec2 Camera::PixelSize() const {
  const Screen& s = Screen::Of(GetWorld());
  return {std::max(1.0f, rect.z * static_cast<float>(s.Width())),
          std::max(1.0f, rect.w * static_cast<float>(s.Height()))};
}

float Camera::Aspect() const {
  const glm::vec2 p = PixelSize();
  return p.x / p.y;
}

// A 60 degree field of view gives tan(30°), about 0.577, as half height; at aspect 2 the half
// width is about 1.155.
glm::vec2 Camera::HalfExtent() const {
  const float halfH = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
  return {halfH * Aspect(), halfH};
}

// The conjugate undoes the rotation only while the quaternion has unit length.
glm::vec3 Camera::ToView(const glm::vec3& world) const {
  const Transform& t = GetTransform();
  return glm::conjugate(t.Rotation()) * (world - t.Position());
}

glm::vec3 Camera::FromView(const glm::vec3& view) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * view;
}

// With a 90 degree view and aspect 1, view point (1, 0, 2) gives x = 1 / 2 = 0.5, so viewport
// (0.75, 0.5, 2). A negative z in the result marks a point behind the camera.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 v = ToView(world);
  const glm::vec2 half = HalfExtent();
  float x = v.x, y = v.y;
  if (!orthographic) {
    // A point on the camera plane has no projection; keep it finite.
    const float z = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
    x /= z;
    y /= z;
  }
  return {(x / half.x + 1.0f) * 0.5f, (y / half.y + 1.0f) * 0.5f, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 vp = WorldToViewportPoint(world);
  const Screen& s = Screen::Of(GetWorld());
  const glm::vec2 px = PixelSize();
  return {rect.x * static_cast<float>(s.Width()) + vp.x * px.x,
          rect.y * static_cast<float>(s.Height()) + vp.y * px.y, vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Screen& s = Screen::Of(GetWorld());
  const glm::vec2 px = PixelSize();
  const float vx = (screen.x - rect.x * static_cast<float>(s.Width())) / px.x * 2.0f - 1.0f;
  const float vy = (screen.y - rect.y * static_cast<float>(s.Height())) / px.y * 2.0f - 1.0f;
  const glm::vec2 half = HalfExtent();
  glm::vec3 view{vx * half.x, vy * half.y, screen.z};
  // Perspective half extents hold at distance 1 and widen with depth, so screen z = 0 gives the
  // camera's own position.
  if (!orthographic) {
    view.x *= screen.z;
    view.y *= screen.z;
  }
  return FromView(view);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  Ray r;
  if (orthographic) {
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    r.direction = GetTransform().Forward();
    return r;
  }
  r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  r.direction = glm::normalize(ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - GetTransform().Position());
  return r;
}

// With the far plane at 1000, a layer distance of 50 gives 50 and one of 2000 gives 1000.
float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return farClipPlane;
  const float d = layerCullDistances[static_cast<std::size_t>(layer)];
  return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

bool Camera::DrawsLayerAt(int layer, float distance) const {
  // Checked before the shift, which is undefined for a negative count or one of 32 and more.
  if (layer < 0 || layer >= kLayerCount) return false;
  if ((cullingMask & (1u << layer)) == 0) return false;
  return distance >= 0.0f && distance <= CullDistance(layer);
}

}  // namespace engine
