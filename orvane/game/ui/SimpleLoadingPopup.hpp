#pragma once
#include <string_view>

#include "engine/ui/Text.hpp"
#include "orvane/common/movement/RotateTransform.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// The small waiting popup: a spinning symbol over one line of text. Hidden,
// it neither spins nor keeps its text, so each showing shows only the text
// passed with it.
class SimpleLoadingPopup : public GralPopup {
 public:
  void ShowPopup() override;
  void HidePopup() override;
  void fillParameters(std::string_view text);

  engine::Ref<common::RotateTransform> rotate;
  engine::Ref<engine::ui::Text> textField;

  ENGINE_FIELDS_WITH_BASE(SimpleLoadingPopup, GralPopup, rotate, textField)
};

}  // namespace orvane::gralmok
