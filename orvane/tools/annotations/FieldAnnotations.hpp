#pragma once
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "orvane/common/core/EditorAnnotations.hpp"
#include "orvane/common/core/EditorEnum.hpp"

namespace orvane::tools {

// The inspector annotations of the game's data fields, for the editor
// tools. In the running game they are inert: nothing reads them.
struct FieldAnnotation {
  using Kind = std::variant<common::EditorEnumChoiceAttribute, common::RuntimeStateAttribute,
                            common::ConditionalFieldAttribute>;
  std::string owner;  // the class as data names it ("GralPopup")
  std::string field;  // the field as data stores it ("popupType")
  Kind annotation;
  // The class is a record nested in other data (a list element), so data
  // shows the field under whatever typed object holds it.
  bool nested = false;
};

class FieldAnnotations {
 public:
  static constexpr std::string_view kValueListsFolder = "Editor/ValueLists";

  static std::span<const FieldAnnotation> All();
  // The annotation of one field, or null.
  static const FieldAnnotation* Find(std::string_view owner, std::string_view field);
  // The value list an EditorEnumChoiceAttribute names, loaded from the value
  // lists folder; null (logged) when it is missing.
  static std::shared_ptr<common::EditorEnum> LoadValueList(std::string_view enumName);
};

}  // namespace orvane::tools
