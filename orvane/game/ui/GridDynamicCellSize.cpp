/*
 * Recomputes the grid's cell size from the element's current size, each axis by itself, and
 * changes nothing when the grid or the rectangle is missing.
 */
#include "orvane/game/ui/GridDynamicCellSize.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GridDynamicCellSize);
ENGINE_TYPE(GridDynamicCellSize);

void GridDynamicCellSize::Apply() {
  auto* grid = GetComponent<engine::ui::GridLayoutGroup>();
  const auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!grid || !rect) return;
  const glm::vec2 size = rect->Size();
  glm::vec2 cell = grid->cellSize;
  // With percentWidth 0.5, a width of 400 and a spacing of 10, the cell becomes 190 wide.
  if (dynamicWidth) cell.x = percentWidth * size.x - horizontalSpacing;
  if (dynamicHeight) cell.y = percentHeight * size.y - verticalSpacing;
  grid->cellSize = cell;
  engine::ui::MarkLayoutDirty(*grid);
}

}  // namespace orvane::gralmok
