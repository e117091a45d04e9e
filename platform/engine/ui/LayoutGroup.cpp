/*
 * Turns a group's settings into anchors, sizes and positions on its direct children. ApplyIn
 * gathers the active children that have a RectTransform, in child order, and passes them to the
 * Place override, which works out a top-left corner and size for each. Grid and line layouts both
 * end in PlaceChild, where the child is written.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_TYPE(LayoutGroup);
ENGINE_TYPE(GridLayoutGroup);
ENGINE_TYPE(LinearLayoutGroup);

void LayoutGroup::Apply() {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (rt) ApplyIn(rt->CanvasRect());
}

void LayoutGroup::ApplyIn(const Rect& own) {
  std::vector<RectTransform*> children;
  const Transform& t = GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) {
    Object& o = t.Child(i)->GetObject();
    // An inactive child takes no cell or share, so the ones after it close up.
    if (!o.ActiveSelf()) continue;
    if (RectTransform* rt = o.GetComponent<RectTransform>()) children.push_back(rt);
  }
  Place(own, children);
}

// Here y grows downwards while anchored positions grow upwards, hence the minus signs. The
// position is that of the pivot: x 10, y 20, size 100 by 50 and a centred pivot give (60, -45).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, glm::vec2 size) {
  const glm::vec2 pivot = child.Pivot();
  const glm::vec2 pos{x + size.x * pivot.x, -y - size.y * (1.0f - pivot.y)};
  // Each setter marks the layout dirty, so unchanged values are not written again.
  if (child.AnchorMin() != glm::vec2(0.0f, 1.0f) || child.AnchorMax() != glm::vec2(0.0f, 1.0f))
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  if (child.SizeDelta() != size) child.SetSizeDelta(size);
  if (child.AnchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

int GridLayoutGroup::Columns(int count, float width) const {
  // Place divides by the result, so it must be at least 1 even without children.
  if (count <= 0) return 1;
  const int n = std::max(constraintCount, 1);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return n;
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return (count + n - 1) / n;
    case GridConstraint::Flexible:
      break;
  }
  // The last cell has no spacing after it, so one spacing is added before dividing: width 320,
  // cells of 100 and spacing 10 give 330 / 110 = 3. The small term below keeps rounding error from
  // losing a column.
  const float room = width - padding.x - padding.y + spacing.x;
  const float step = cellSize.x + spacing.x;
  const int fit = step > 0.0f ? static_cast<int>(std::floor(room / step + 0.001f)) : count;
  return std::clamp(fit, 1, count);
}

void GridLayoutGroup::Place(const Rect& own, const std::vector<RectTransform*>& children) {
  const int count = static_cast<int>(children.size());
  const int columns = Columns(count, own.width);
  for (int i = 0; i < count; ++i) {
    const int col = i % columns, row = i / columns;
    PlaceChild(*children[static_cast<std::size_t>(i)],
               padding.x + static_cast<float>(col) * (cellSize.x + spacing.x),
               padding.z + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
  }
}

void LinearLayoutGroup::PlaceLine(const Rect& own, const std::vector<RectTransform*>& children,
                                  bool horizontal) {
  const float along = horizontal ? own.width - padding.x - padding.y : own.height - padding.z - padding.w;
  const float across = horizontal ? own.height - padding.z - padding.w : own.width - padding.x - padding.y;
  const std::size_t n = children.size();
  // n is unsigned, so n - 1 would wrap for an empty group. Width 320, spacing 10 and 3 children
  // give (320 - 20) / 3 = 100 each.
  const float share = n > 0 ? (along - spacing * static_cast<float>(n - 1)) / static_cast<float>(n) : 0.0f;
  float at = 0.0f;
  for (RectTransform* c : children) {
    glm::vec2 size = c->SizeDelta();
    // These refer into the local copy of the size; the child changes only in PlaceChild.
    float& lineSize = horizontal ? size.x : size.y;
    float& crossSize = horizontal ? size.y : size.x;
    if (childForceExpand) lineSize = std::max(share, 0.0f);
    if (childControlSize) crossSize = std::max(across, 0.0f);
    if (horizontal)
      PlaceChild(*c, padding.x + at, padding.z, size);
    else
      PlaceChild(*c, padding.x, padding.z + at, size);
    at += lineSize + spacing;
  }
}

}  // namespace engine::ui
