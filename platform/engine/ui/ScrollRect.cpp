/*
 * Scrolls by moving the content's anchored position, which is the only scroll state; the
 * normalized position is derived from it and from Range on demand. Drags and SetNormalizedPosition
 * both write that position and then notify with the value read back.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_TYPE(ScrollRect);

void ScrollRect::OnCreate() {
  // Content that is already set wins over the path.
  if (content || contentPath.empty()) return;
  if (Transform* t = GetTransform().Find(contentPath)) content = t->GetObject().GetComponent<RectTransform>();
}

// The content's anchored position moves from 0 (top-left aligned) to
// -(content - viewport) on x and +(content - viewport) on y.
glm::vec2 ScrollRect::Range() const {
  const RectTransform* view = GetComponent<RectTransform>();
  const RectTransform* c = content.Get();
  if (!view || !c) return {0.0f, 0.0f};
  const Rect v = view->CanvasRect();
  const Rect r = c->CanvasRect();
  // Content smaller than the view gives 0, which pins that axis in Clamp.
  return {std::max(0.0f, r.width - v.width), std::max(0.0f, r.height - v.height)};
}

glm::vec2 ScrollRect::ContentPosition() const {
  return content ? content->AnchoredPosition() : glm::vec2(0.0f);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  const glm::vec2 range = Range();
  const glm::vec2 p = ContentPosition();
  // y is flipped: with a range of 300, position 0 gives 1 (top) and 300 gives 0. An axis that
  // cannot move reports its top-left value.
  return {range.x > 0.0f ? -p.x / range.x : 0.0f, range.y > 0.0f ? 1.0f - p.y / range.y : 1.0f};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
  if (!content) return;
  const glm::vec2 range = Range();
  n = glm::clamp(n, glm::vec2(0.0f), glm::vec2(1.0f));
  content->SetAnchoredPosition({-n.x * range.x, (1.0f - n.y) * range.y});
  onValueChanged.Invoke(NormalizedPosition());
}

// Uses content without a check, so callers must make sure it is set.
void ScrollRect::Clamp() {
  const glm::vec2 range = Range();
  glm::vec2 p = content->AnchoredPosition();
  p.x = std::clamp(p.x, -range.x, 0.0f);
  p.y = std::clamp(p.y, 0.0f, range.y);
  content->SetAnchoredPosition(p);
}

bool ScrollRect::WantsPointer(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
         type == PointerEventType::EndDrag;
}

void ScrollRect::OnPointer(PointerEventType type, const PointerEvent& e) {
  if (type != PointerEventType::Drag || !content) return;
  glm::vec2 p = content->AnchoredPosition();
  // Pixels to canvas units: at scale factor 2, a drag of 10 pixels moves the content by 5.
  const glm::vec2 d = e.delta / (e.scaleFactor > 0.0f ? e.scaleFactor : 1.0f);
  if (horizontal) p.x += d.x;
  if (vertical) p.y += d.y;
  content->SetAnchoredPosition(p);
  Clamp();
  onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine::ui
