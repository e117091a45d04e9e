#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENGINE_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// Over the screen, or placed in the world by its object's transform (panels
// over characters).
enum class CanvasRenderMode { ScreenOverlay, World };
ENGINE_ENUM(CanvasRenderMode, ScreenOverlay, World)

// The root of a user interface. Over the screen its rectangle is the screen
// divided by its scale factor, and canvases with a higher sorting order are
// on top. In the world its rectangle is its own rectangle transform's size
// around the pivot, in the object's local units; the screen's pointer never
// reaches it.
class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                       // for ConstantPixelSize
  glm::vec2 referenceResolution{800.0f, 600.0f};  // for ScaleWithScreenSize
  float matchWidthOrHeight = 0.0f;                // 0: width, 1: height

  bool InWorld() const { return renderMode == CanvasRenderMode::World; }
  // Screen pixels per canvas unit; 1 in the world.
  float ScaleFactor() const;
  Rect CanvasRect() const;

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(Canvas, renderMode, sortingOrder, scaleMode, scaleFactor, referenceResolution,
                matchWidthOrHeight)

 private:
  friend class EventSystem;
  // Its place in its world's event system while on, so that canvases coming
  // and going often (pooled labels) are added and removed without a search.
  // A copy starts in no place.
  struct Place {
    int at = -1;
    Place() = default;
    Place(const Place&) {}
    Place& operator=(const Place&) { return *this; }
  };
  Place eventPlace_;
};

// The canvas a component draws on: the nearest ancestor canvas, else null.
Canvas* CanvasOf(const Component& c);

}  // namespace engine::ui
