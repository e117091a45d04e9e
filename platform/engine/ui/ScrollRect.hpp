#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine::ui {

class RectTransform;

// A viewport (its own rectangle) over a larger content rectangle that drags
// move, kept inside the viewport's edges.
class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  // Where a template's scroll view finds its content when none was set: a
  // path of child names under the view.
  std::string contentPath = "Content";
  bool horizontal = true;
  bool vertical = true;
  Callbacks<glm::vec2> onValueChanged;

  // 0..1 per axis: (0, 0) shows the content's bottom-left, (0, 1) its top.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 n);
  glm::vec2 ContentPosition() const;

  bool WantsPointer(PointerEventType type) const override;
  void OnPointer(PointerEventType type, const PointerEvent& e) override;

  void OnCreate() override;

  ENGINE_FIELDS(ScrollRect, contentPath, horizontal, vertical)

 private:
  // How far the content can move from its first position, per axis.
  glm::vec2 Range() const;
  void Clamp();
};

}  // namespace engine::ui
