/*
 * Matches the fields a task declares with the JSON given for it. Each declared name is looked up
 * and noted as seen; then a literal is copied in, or a shared field is pointed at a variable's
 * storage. Mismatches are collected as text and the field keeps its value, so one bad field does
 * not stop the others. ReportUnknownFields compares the JSON with the names seen, so it has to run
 * after the task has declared its fields.
 */
#include "bt/TaskFields.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bt {
namespace {

// Writes out only on success. A float also accepts a whole number such as 12, while an int refuses
// 12.0. Types without a branch of their own, such as TransformRef, are refused whatever the JSON
// holds.
template <class T>
bool Literal(const nlohmann::json& j, T& out) {
  if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return false;
    out = j.get<float>();
  } else if constexpr (std::is_same_v<T, int>) {
    // A number past the int range is refused rather than wrapped.
    if (!j.is_number_integer()) return false;
    // Unsigned values need their own check: 18446744073709551615 read as a signed 64-bit number
    // would become -1 and pass the range test below.
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    const auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
  } else {
    return false;
  }
  return true;
}

// The address points into the Variable itself, so it holds only while the tree's variable list is
// neither replaced nor resized.
template <class T>
T* Slot(Variable& v) {
  if constexpr (std::is_same_v<T, float>)
    return &v.floatValue;
  else if constexpr (std::is_same_v<T, int>)
    return &v.intValue;
  else if constexpr (std::is_same_v<T, bool>)
    return &v.boolValue;
  else
    return &v.transformValue;
}

}  // namespace

// Anything but an object is treated like no fields at all, so every field keeps its default.
TaskFields::TaskFields(const nlohmann::json* fields, SharedVariables& variables, std::string_view taskName)
    : fields_(fields && fields->is_object() ? fields : nullptr), variables_(variables), taskName_(taskName) {}

void TaskFields::Problem(std::string text) { problems_.push_back(taskName_ + ": " + std::move(text)); }

const nlohmann::json* TaskFields::Find(std::string_view name) {
  // Noted before the lookup, whether or not the JSON has the field, since this list is what marks
  // a name as known.
  seen_.emplace_back(name);
  if (!fields_) return nullptr;
  auto it = fields_->find(name);
  return it == fields_->end() ? nullptr : &*it;
}

template <class T>
void TaskFields::BindShared(std::string_view name, Shared<T>& field, VariableType type) {
  const nlohmann::json* j = Find(name);
  if (!j) return;
  // An object is always taken as a variable reference, never as a literal.
  if (j->is_object()) {
    auto var = j->find("var");
    if (var == j->end() || !var->is_string()) {
      Problem("field '" + std::string(name) + "' must name a variable with \"var\"");
      return;
    }
    const std::string varName = var->get<std::string>();
    Variable* v = variables_.Find(varName, type);
    if (!v) {
      Problem("field '" + std::string(name) + "' names no " + ToString(type) + " variable '" + varName + "'");
      return;
    }
    // From here the field and the variable share one value: a write through either is seen by the
    // other and by each field bound to the same variable.
    field.BindShared(Slot<T>(*v), varName);
    return;
  }
  // Read into a temporary first, so a refused literal leaves the field's binding and value alone.
  T value{};
  if (Literal(*j, value))
    field.BindLocal(value);
  else
    Problem("field '" + std::string(name) + "' has the wrong kind of value");
}

void TaskFields::Float(std::string_view name, SharedFloat& f) { BindShared(name, f, VariableType::Float); }
void TaskFields::Int(std::string_view name, SharedInt& f) { BindShared(name, f, VariableType::Int); }
void TaskFields::Bool(std::string_view name, SharedBool& f) { BindShared(name, f, VariableType::Bool); }
// Literal refuses every TransformRef, so anything but a variable reference ends as a problem here.
void TaskFields::Transform(std::string_view name, SharedTransform& f) {
  BindShared<TransformRef>(name, f, VariableType::Transform);
}

void TaskFields::Float(std::string_view name, float& field) {
  // An absent field is no problem; only a present one of the wrong kind is reported.
  if (const nlohmann::json* j = Find(name); j && !Literal(*j, field))
    Problem("field '" + std::string(name) + "' must be a number");
}
void TaskFields::Int(std::string_view name, int& field) {
  if (const nlohmann::json* j = Find(name); j && !Literal(*j, field))
    Problem("field '" + std::string(name) + "' must be an integer");
}
void TaskFields::Bool(std::string_view name, bool& field) {
  if (const nlohmann::json* j = Find(name); j && !Literal(*j, field))
    Problem("field '" + std::string(name) + "' must be true or false");
}
void TaskFields::String(std::string_view name, std::string& field) {
  const nlohmann::json* j = Find(name);
  if (!j) return;
  if (j->is_string())
    field = j->get<std::string>();
  else
    Problem("field '" + std::string(name) + "' must be a string");
}

void TaskFields::ReportUnknownFields() {
  if (!fields_) return;
  for (const auto& [key, value] : fields_->items())
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) Problem("unknown field '" + key + "'");
}

}  // namespace bt
