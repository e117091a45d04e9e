#pragma once
// Binds a task's declared fields to what a tree's JSON gives for them: a
// literal value, or {"var": "Name"} naming one of the tree's shared
// variables of the field's type. A field the JSON does not mention keeps the
// default the task gave it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bt/SharedVariables.hpp"

namespace bt {

class TaskFields {
 public:
  TaskFields(const nlohmann::json* fields, SharedVariables& variables, std::string_view taskName);

  void Float(std::string_view name, SharedFloat& field);
  void Int(std::string_view name, SharedInt& field);
  void Bool(std::string_view name, SharedBool& field);
  void Transform(std::string_view name, SharedTransform& field);  // variables only
  void Float(std::string_view name, float& field);
  void Int(std::string_view name, int& field);  // also enumerations, by number
  void Bool(std::string_view name, bool& field);
  void String(std::string_view name, std::string& field);

  // Problems found (wrong kinds, unknown variables, unknown fields); each
  // leaves the default in place.
  const std::vector<std::string>& Problems() const { return problems_; }
  void ReportUnknownFields();

 private:
  const nlohmann::json* Find(std::string_view name);
  template <class T>
  void BindShared(std::string_view name, Shared<T>& field, VariableType type);
  void Problem(std::string text);

  const nlohmann::json* fields_;
  SharedVariables& variables_;
  std::string taskName_;
  std::vector<std::string> seen_;
  std::vector<std::string> problems_;
};

}  // namespace bt
