/*
 * Checks the text fields of a JSON document against the value lists their annotations name. The
 * constructor loads each named list once; Check then walks the document depth first, carrying the
 * type name that owns the current fields, so that CheckValue can find the annotation for a field.
 * The lists stay as loaded, so one checker can serve many documents.
 */
#include "orvane/tools/annotations/ValueListCheck.hpp"

#include <algorithm>
#include <variant>

#include "orvane/tools/annotations/FieldAnnotations.hpp"

namespace orvane::tools {

namespace {
const common::EditorEnumChoiceAttribute* ChoiceOf(const FieldAnnotation& a) {
  return std::get_if<common::EditorEnumChoiceAttribute>(&a.annotation);
}
}  // namespace

ValueListCheck::ValueListCheck() {
  for (const FieldAnnotation& a : FieldAnnotations::All()) {
    const common::EditorEnumChoiceAttribute* choice = ChoiceOf(a);
    // Several fields can share one list; the first annotation loads it and the rest skip it.
    if (!choice || lists_.count(choice->enumName)) continue;
    auto list = FieldAnnotations::LoadValueList(choice->enumName);
    // A failed load is also stored, as null, so the name is reported once and not tried again.
    if (!list) missingLists_.push_back(choice->enumName);
    lists_.emplace(choice->enumName, std::move(list));
  }
}

std::vector<std::string> ValueListCheck::Check(const nlohmann::json& document, std::string_view file) const {
  std::vector<std::string> problems;
  Walk(document, {}, file, problems);
  return problems;
}

void ValueListCheck::Walk(const nlohmann::json& node, std::string_view owner, std::string_view file,
                          std::vector<std::string>& problems) const {
  if (node.is_array()) {
    for (const nlohmann::json& element : node) Walk(element, owner, file, problems);
    return;
  }
  if (!node.is_object()) return;
  // A component names its type beside its fields; an asset names it in "$type".
  std::string typed;
  if (const auto t = node.find("$type"); t != node.end() && t->is_string()) typed = t->get<std::string>();
  if (const auto t = node.find("type"); t != node.end() && t->is_string() && node.contains("fields"))
    typed = t->get<std::string>();
  // An object without a type name keeps the owner of the object around it. The view into typed
  // stays valid because the recursion below ends before typed is destroyed.
  const std::string_view here = typed.empty() ? owner : std::string_view(typed);
  for (const auto& [key, value] : node.items()) {
    if (value.is_string()) CheckValue(here, key, value, file, problems);
    Walk(value, here, file, problems);
  }
}

void ValueListCheck::CheckValue(std::string_view owner, std::string_view field, const nlohmann::json& value,
                                std::string_view file, std::vector<std::string>& problems) const {
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty()) return;
  for (const FieldAnnotation& a : FieldAnnotations::All()) {
    const common::EditorEnumChoiceAttribute* choice = ChoiceOf(a);
    // A nested annotation matches by field name under whatever owner; the others need the owner as
    // well.
    if (!choice || a.field != field || (!a.nested && a.owner != owner)) continue;
    const auto list = lists_.find(choice->enumName);
    if (list == lists_.end() || !list->second) return;  // reported as a missing list
    const std::vector<std::string>& values = list->second->GetValues();
    if (std::find(values.begin(), values.end(), text) == values.end())
      problems.push_back(std::string(file) + ": " + a.owner + "." + a.field + " '" + text + "' is not in " +
                         choice->enumName);
    // The first matching annotation decides; later ones for the same field are not consulted.
    return;
  }
}

}  // namespace orvane::tools
