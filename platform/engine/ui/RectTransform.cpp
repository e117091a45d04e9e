#include "engine/ui/RectTransform.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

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

Rect RectTransform::RectIn(const Rect& parent) const {
  const glm::vec2 pMin = parent.Min();
  const glm::vec2 pSize{parent.width, parent.height};
  const glm::vec2 aMin = pMin + pSize * anchorMin_;
  const glm::vec2 aMax = pMin + pSize * anchorMax_;
  const glm::vec2 size = (aMax - aMin) + sizeDelta_;
  const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
  const glm::vec2 min = pivotAt - size * pivot_;
  return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
  // A canvas is the root of its rectangles.
  if (const Canvas* c = GetComponent<Canvas>()) return c->CanvasRect();
  const Transform* parent = GetTransform().Parent();
  Rect parentRect;
  if (parent) {
    if (const RectTransform* prt = parent->GetObject().GetComponent<RectTransform>())
      parentRect = prt->CanvasRect();
    else if (const Canvas* pc = parent->GetObject().GetComponent<Canvas>())
      parentRect = pc->CanvasRect();
  } else {
    const Screen& s = Screen::Of(GetWorld());
    parentRect = {0, 0, static_cast<float>(s.Width()), static_cast<float>(s.Height())};
  }
  return RectIn(parentRect);
}

Rect RectTransform::ScreenRect() const {
  const Rect r = CanvasRect();
  const Canvas* c = CanvasOf(*this);
  const float s = c ? c->ScaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine::ui
