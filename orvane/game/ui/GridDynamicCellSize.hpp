#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Sizes the cells of the grid on its object as shares of the element's own
// width and height, less the spacing. Runs only when a screen calls Apply.
class GridDynamicCellSize : public engine::Component {
 public:
  // From the grid's current cell size, each axis switched on is replaced by
  // percent * the element's size - spacing.
  void Apply();

  bool dynamicWidth = false;
  float percentWidth = 0.0f;
  float horizontalSpacing = 0.0f;
  bool dynamicHeight = false;
  float percentHeight = 0.0f;
  float verticalSpacing = 0.0f;

  ENGINE_FIELDS(GridDynamicCellSize, dynamicWidth, percentWidth, horizontalSpacing, dynamicHeight,
                percentHeight, verticalSpacing)
};

}  // namespace orvane::gralmok
