/*
 * Computes where a rectangle lies from its anchors, pivot, position and size. No result is kept:
 * each query climbs through ParentPlacement to a canvas, the screen or a parent without a
 * rectangle, then works back down. The laid-out rectangle and the map for drawing travel side by
 * side, so local position and scale never affect layout. Setters store their value first and then
 * mark the layout dirty.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(RectTransform);

void RectTransform::Changed() { MarkLayoutDirty(*this); }
void RectTransform::OnEnable() { Changed(); }
void RectTransform::OnDisable() { Changed(); }

void RectTransform::SetAnchorMin(glm::vec2 v) {
  anchorMin_ = v;
  Changed();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  anchorMax_ = v;
  Changed();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}
void RectTransform::SetPivot(glm::vec2 v) {
  pivot_ = v;
  Changed();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  sizeDelta_ = v;
  Changed();
}

glm::vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

// The inverse of OffsetMin and OffsetMax. The size must be set first, as the position is derived
// from it: corners (-40, -20) and (60, 20) with a centred pivot give size (100, 40) and position
// (10, 0).
void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  sizeDelta_ = offsetMax - offsetMin;
  anchoredPosition_ = offsetMin + sizeDelta_ * pivot_;
  Changed();
}

void RectTransform::Stretch() {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  anchoredPosition_ = {0.0f, 0.0f};
  sizeDelta_ = {0.0f, 0.0f};
  Changed();
}

RectTransform::AnchorBox RectTransform::AnchorsIn(const Rect& parent) const {
  const glm::vec2 pMin = parent.Min();
  const glm::vec2 pSize{parent.width, parent.height};
  return {pMin + pSize * anchorMin_, pMin + pSize * anchorMax_};
}

// The pivot is placed first and the size spread around it. In an 800 by 600 parent at the origin,
// anchors 0..1, size delta (-20, -20) and a centred pivot give size 780 by 580, pivot (400, 300)
// and corner (10, 10).
Rect RectTransform::RectIn(const Rect& parent) const {
  const AnchorBox a = AnchorsIn(parent);
  const glm::vec2 size = (a.max - a.min) + sizeDelta_;
  const glm::vec2 pivotAt = a.min + (a.max - a.min) * pivot_ + anchoredPosition_;
  const glm::vec2 min = pivotAt - size * pivot_;
  return {min.x, min.y, size.x, size.y};
}

RectMap RectTransform::MapIn(const RectMap& parent, const Rect& own) const {
  if (!Enabled()) return parent;
  const glm::vec3& position = GetTransform().LocalPosition();
  const glm::vec3& scale = GetTransform().LocalScale();
  // Most rectangles sit at rest; Child() would give the same map exactly.
  if (position.x == 0.0f && position.y == 0.0f && scale.x == 1.0f && scale.y == 1.0f) return parent;
  // Taken from the laid-out rectangle, since the parent's map is applied after the child's own
  // move and scale.
  const glm::vec2 pivotAt = own.Min() + glm::vec2(own.width, own.height) * pivot_;
  return parent.Child(pivotAt, glm::vec2(position), glm::vec2(scale));
}

RectTransform::Placement RectTransform::ParentPlacement() const {
  const Transform* parent = GetTransform().Parent();
  // Without a parent the screen itself, in pixels, serves as the parent rectangle.
  if (!parent) {
    const Screen& s = Screen::Of(GetWorld());
    return {{0, 0, static_cast<float>(s.Width()), static_cast<float>(s.Height())}, {}};
  }
  // The canvas is checked before the RectTransform, so the climb stops there even if the object
  // has both.
  const Object& po = parent->GetObject();
  // A canvas is the root of its rectangles.
  if (const Canvas* pc = po.GetComponent<Canvas>()) return {pc->CanvasRect(), {}};
  if (const RectTransform* prt = po.GetComponent<RectTransform>()) {
    const Placement pp = prt->ParentPlacement();
    const Rect own = prt->RectIn(pp.rect);
    return {own, prt->MapIn(pp.map, own)};
  }
  // A parent with neither gives an empty rectangle at the origin, so all anchors fall on (0, 0).
  return {};
}

Rect RectTransform::CanvasRect() const {
  if (const Canvas* c = GetComponent<Canvas>()) return c->CanvasRect();
  return RectIn(ParentPlacement().rect);
}

Rect RectTransform::DrawnRect() const {
  if (const Canvas* c = GetComponent<Canvas>()) return c->CanvasRect();
  const Placement p = ParentPlacement();
  const Rect own = RectIn(p.rect);
  return MapIn(p.map, own).Apply(own);
}

Rect RectTransform::ScreenRect() const {
  const Rect r = DrawnRect();
  const Canvas* c = CanvasOf(*this);
  const float s = c ? c->ScaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// Runs the drawing path backwards: pixels to canvas units, then to the parent's units, then
// relative to the anchors. With scale factor 2, an unmoved 800 by 600 parent at the origin and
// centred anchors and pivot, screen (400, 200) becomes (200, 100) and the result is (-200, -200).
std::optional<glm::vec2> RectTransform::AnchoredPositionAt(glm::vec2 screen) const {
  const Canvas* c = CanvasOf(*this);
  if (GetComponent<Canvas>() || (c && c->InWorld())) return std::nullopt;
  const float s = c ? c->ScaleFactor() : 1.0f;
  const Placement p = ParentPlacement();
  const std::optional<glm::vec2> inParent = p.map.Invert(screen / s);
  if (!inParent) return std::nullopt;
  // The drawn pivot is the laid-out one plus the object's local position.
  const glm::vec2 moved = Enabled() ? glm::vec2(GetTransform().LocalPosition()) : glm::vec2(0.0f);
  const AnchorBox a = AnchorsIn(p.rect);
  // The object's own scale plays no part, because scaling about the pivot leaves the pivot in
  // place.
  return *inParent - moved - (a.min + (a.max - a.min) * pivot_);
}

}  // namespace engine::ui
