#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

// Makes a button easier to hit: when created it gives the button an
// invisible child "TouchArea", centred on it and `offset` wider and taller,
// that takes touches for it.
class ButtonTouchAreaEnlarge : public engine::Component {
 public:
  static constexpr const char* kTouchAreaName = "TouchArea";

  void OnCreate() override;

  engine::ui::RectTransform* TouchArea() const { return touchArea_.Get(); }

  glm::vec2 offset{0.0f};

 private:
  engine::Ref<engine::ui::RectTransform> rect_;
  engine::Ref<engine::ui::RectTransform> touchArea_;

  ENGINE_FIELDS(ButtonTouchAreaEnlarge, offset)
};

}  // namespace orvane::gralmok
