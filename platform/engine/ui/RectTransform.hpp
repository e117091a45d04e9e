#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RectMap.hpp"

namespace engine::ui {

// The rectangle of a control inside its parent's: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), a size beyond the
// anchors' span and an offset of the pivot from the anchors. Units are the
// canvas's (screen pixels divided by its scale factor).
//
// The object's local position and scale (x and y) then move the rectangle's
// pivot and grow it about the pivot, with everything below it: that is how it
// is drawn and where the pointer finds it. The layout of a rectangle and of
// its children ignores them.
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

  // Its rectangle inside a parent rectangle, and in its canvas, as laid out.
  Rect RectIn(const Rect& parent) const;
  Rect CanvasRect() const;
  glm::vec2 Size() const { return {CanvasRect().width, CanvasRect().height}; }
  // As drawn: in its canvas's units, and in screen pixels.
  Rect DrawnRect() const;
  Rect ScreenRect() const;
  // The map of its own units into its canvas, given its parent's map and its
  // laid-out rectangle; a disabled rectangle ignores its object's transform.
  RectMap MapIn(const RectMap& parent, const Rect& own) const;

  // The anchored position that puts its pivot, as drawn, on a screen point
  // (a finger dragging it). None on a canvas placed in the world, or when an
  // ancestor is scaled to nothing.
  std::optional<glm::vec2> AnchoredPositionAt(glm::vec2 screen) const;

  ENGINE_FIELDS(RectTransform, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_)

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Placement {
    Rect rect;    // as laid out, in the parent's units
    RectMap map;  // the parent's units into the canvas
  };
  Placement ParentPlacement() const;
  // The corners the anchors mark in a parent rectangle.
  struct AnchorBox {
    glm::vec2 min, max;
  };
  AnchorBox AnchorsIn(const Rect& parent) const;
  void Changed();
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
