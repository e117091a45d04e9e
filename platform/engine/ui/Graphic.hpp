#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"

namespace engine::ui {

// Something drawn in a canvas. A graphic with raycastTarget is what the
// pointer hits.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  void SetRaycastTarget(bool v);
  // Colour with the groups' opacity applied.
  Color DisplayedColor() const;

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(Graphic, color, raycastTarget)
};

}  // namespace engine::ui
