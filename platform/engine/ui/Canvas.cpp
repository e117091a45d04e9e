/*
 * Works out a canvas's scale and rectangle, and enters the canvas in its world's event system
 * while enabled. CanvasRect divides the screen size by ScaleFactor, so both follow the current
 * Screen size at each call; nothing is cached.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_TYPE(Canvas);

float Canvas::ScaleFactor() const {
  if (InWorld()) return 1.0f;
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  const Screen& s = Screen::Of(GetWorld());
  // Ratios and logarithms need positive reference sizes.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  // Blends width and height ratios in log space, so scaling up and down by
  // the same amount weigh the same.
  const float w = std::log2(static_cast<float>(s.Width()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(s.Height()) / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Screen 1600x600 with reference 800x600 gives w = 1 and h = 0; a match of 0.5 yields 2^0.5,
  // about 1.41, where a plain average would give 1.5.
  return std::pow(2.0f, w + (h - w) * m);
}

Rect Canvas::CanvasRect() const {
  if (InWorld()) {
    const RectTransform* rt = GetComponent<RectTransform>();
    const glm::vec2 size = rt ? rt->SizeDelta() : glm::vec2(0.0f);
    // Puts the pivot at the local origin: size (200, 100) with pivot (0.5, 0) starts at (-100, 0).
    // Without a RectTransform the rectangle is empty.
    const glm::vec2 min = -size * (rt ? rt->Pivot() : glm::vec2(0.5f));
    return {min.x, min.y, size.x, size.y};
  }
  const Screen& s = Screen::Of(GetWorld());
  const float f = ScaleFactor();
  return {0.0f, 0.0f, static_cast<float>(s.Width()) / f, static_cast<float>(s.Height()) / f};
}

void Canvas::OnEnable() { EventSystem::Of(GetWorld()).AddCanvas(*this); }
void Canvas::OnDisable() {
  // The world may have no event system, and then there is nothing to leave.
  if (auto* e = GetWorld().FindService<EventSystem>()) e->RemoveCanvas(*this);
}

Canvas* CanvasOf(const Component& c) {
  // Starts at the component's own object, and does not ask whether the canvas found is enabled.
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
    if (Canvas* canvas = t->GetObject().GetComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace engine::ui
