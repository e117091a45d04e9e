#pragma once
#include <cmath>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/ui/Rect.hpp"

namespace engine::ui {

// Where a rectangle's own units land in its canvas: a scale, then a shift.
// Each rectangle on the way down adds its object's local position and scale,
// so a tween that slides or grows a panel slides and grows all it holds.
struct RectMap {
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};

  glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }

  // Its corners mapped, in order again when a scale mirrors them. The size is
  // scaled directly rather than taken as a difference of corners, so the
  // identity gives back exactly the rectangle it was handed.
  Rect Apply(const Rect& r) const {
    Rect out;
    out.x = (scale.x >= 0.0f ? r.x : r.x + r.width) * scale.x + offset.x;
    out.y = (scale.y >= 0.0f ? r.y : r.y + r.height) * scale.y + offset.y;
    out.width = r.width * std::abs(scale.x);
    out.height = r.height * std::abs(scale.y);
    return out;
  }

  // A canvas point back in these units; none when a scale is zero.
  std::optional<glm::vec2> Invert(glm::vec2 p) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    return (p - offset) / scale;
  }

  // The map of a child whose pivot sits at `pivotAt` (in these units), moved
  // by `localPosition` and scaled about the pivot by `localScale`.
  RectMap Child(glm::vec2 pivotAt, glm::vec2 localPosition, glm::vec2 localScale) const {
    // x -> pivotAt + localPosition + localScale * (x - pivotAt), then this map;
    // with no move and no scale the shift term is exactly zero.
    const glm::vec2 shift = (pivotAt + localPosition) - localScale * pivotAt;
    return {scale * localScale, scale * shift + offset};
  }
};

}  // namespace engine::ui
