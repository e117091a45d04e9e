#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// The small error mark under an input field: an object shown while the
// error is up and the text of its message.
class TextfieldErrorController : public engine::Component {
 public:
  // Shows the mark; a given description becomes its text, none keeps the last.
  void ShowError(std::optional<std::string_view> description);
  // Empties the text only when asked, then hides the mark.
  void HideError(bool resetText);

  void OnCreate() override;

  // Defaults to the component's own object.
  engine::Ref<engine::Object> objectToHide;
  engine::Ref<engine::ui::Text> textfieldToHide;

  ENGINE_FIELDS(TextfieldErrorController, objectToHide, textfieldToHide)

 private:
  engine::Object& Target();
};

}  // namespace orvane::gralmok
