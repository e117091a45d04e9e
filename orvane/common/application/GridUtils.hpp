#pragma once
#include <cmath>

#include "orvane/common/application/Rect.hpp"

namespace orvane::common {

class GridUtils {
 public:
  // Cells of the preset's fieldSize across the rectangle, rounded up.
  template <class Preset>
  static int ColumnCount(const Preset& preset, const Rect& rect) {
    return CellCount(rect.width, preset.fieldSize);
  }
  template <class Preset>
  static int RowCount(const Preset& preset, const Rect& rect) {
    return CellCount(rect.height, preset.fieldSize);
  }
  // Same position; width and height rounded up to whole cells.
  static Rect SnapRectToCells(const Rect& rect, float cellSize) {
    return {rect.x, rect.y, static_cast<float>(CellCount(rect.width, cellSize)) * cellSize,
            static_cast<float>(CellCount(rect.height, cellSize)) * cellSize};
  }

 private:
  // A cell size of zero or less counts as one cell, not a division by zero.
  static int CellCount(float length, float cellSize) {
    if (!(cellSize > 0.0f)) return 1;
    return static_cast<int>(std::ceil(length / cellSize));
  }
};

}  // namespace orvane::common
