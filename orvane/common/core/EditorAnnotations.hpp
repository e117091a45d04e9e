#pragma once
#include <string>
#include <utility>

namespace orvane::common {

// Inspector annotations of data fields. The editor presents them; in the
// running game they are inert data.

// The text field holds one value of the named value list (an EditorEnum).
struct EditorEnumChoiceAttribute {
  std::string enumName;
  std::string caption;

  explicit EditorEnumChoiceAttribute(std::string enumName, std::string caption = {})
      : enumName(std::move(enumName)), caption(std::move(caption)) {}
};

// The field's value is set by the program itself.
struct RuntimeStateAttribute {};

// The field applies only while the object's flag `conditionField` has
// `expectedValue`.
struct ConditionalFieldAttribute {
  std::string conditionField;
  bool expectedValue = true;

  explicit ConditionalFieldAttribute(std::string conditionField, bool expectedValue = true)
      : conditionField(std::move(conditionField)), expectedValue(expectedValue) {}
};

}  // namespace orvane::common
