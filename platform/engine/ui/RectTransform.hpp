#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

// The rectangle of a control inside its parent's: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), a size beyond the
// anchors' span and an offset of the pivot from the anchors. Units are the
// canvas's (screen pixels divided by its scale factor).
class RectTransform : public Component {
 public:
  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  // Edges relative to the anchors: lower-left and upper-right corners.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
  // Fills the parent (anchors 0..1, no offsets).
  void Stretch();

  // Its rectangle inside a parent rectangle, and in its canvas.
  Rect RectIn(const Rect& parent) const;
  Rect CanvasRect() const;
  // In screen pixels.
  Rect ScreenRect() const;
  glm::vec2 Size() const { return {CanvasRect().width, CanvasRect().height}; }

  ENGINE_FIELDS(RectTransform, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_)

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
