#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/InputField.hpp"

namespace orvane::tools {

// An amount field and an add-currency button; adding is not wired to a
// currency yet, so the button does nothing.
class SaveCurrencyController : public engine::Component {
 public:
  void AddCurrencyPressed() {}

  engine::Ref<engine::ui::InputField> amountField;

  ENGINE_FIELDS(SaveCurrencyController, amountField)
};

}  // namespace orvane::tools
