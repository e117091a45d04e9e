#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class RectTransform;

// Places its active children's rectangles. Children are laid out from the
// top-left corner inside the padding (left, right, top, bottom). Applied
// before the event system finds targets, or by calling Apply().
class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0.0f};  // left, right, top, bottom

  void Apply();
  void ApplyIn(const Rect& own);

  ENGINE_FIELDS(LayoutGroup, padding)

 protected:
  virtual void Place(const Rect& own, const std::vector<RectTransform*>& children) = 0;
  // Puts a child's top-left corner at (x, -y) below the group's top-left, sized.
  static void PlaceChild(RectTransform& child, float x, float y, glm::vec2 size);
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

// Cells of one size in rows, left to right, then top to bottom.
class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  // Columns the grid uses for `count` children in a rectangle of that width.
  int Columns(int count, float width) const;

  ENGINE_FIELDS_WITH_BASE(GridLayoutGroup, LayoutGroup, cellSize, spacing, constraint, constraintCount)

 protected:
  void Place(const Rect& own, const std::vector<RectTransform*>& children) override;
};

// A row (horizontal) or a column of children, each keeping its size along the
// line unless forced to share the room; across the line they fill the group
// when childControlSize is on.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpand = false;
  bool childControlSize = true;

  ENGINE_FIELDS_WITH_BASE(LinearLayoutGroup, LayoutGroup, spacing, childForceExpand, childControlSize)

 protected:
  void PlaceLine(const Rect& own, const std::vector<RectTransform*>& children, bool horizontal);
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 protected:
  void Place(const Rect& own, const std::vector<RectTransform*>& children) override {
    PlaceLine(own, children, true);
  }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 protected:
  void Place(const Rect& own, const std::vector<RectTransform*>& children) override {
    PlaceLine(own, children, false);
  }
};

}  // namespace engine::ui
