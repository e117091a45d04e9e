#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENGINE_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// The root of a user interface drawn over the screen. Its rectangle is the
// screen divided by its scale factor; canvases with a higher sorting order
// are on top.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                       // for ConstantPixelSize
  glm::vec2 referenceResolution{800.0f, 600.0f};  // for ScaleWithScreenSize
  float matchWidthOrHeight = 0.0f;                // 0: width, 1: height

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  Rect CanvasRect() const;

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(Canvas, sortingOrder, scaleMode, scaleFactor, referenceResolution, matchWidthOrHeight)
};

// The canvas a component draws on: the nearest ancestor canvas, else null.
Canvas* CanvasOf(const Component& c);

}  // namespace engine::ui
