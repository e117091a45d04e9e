/*
 * Converts statuses and variable types to text, and types back from text, and reads and writes a
 * tree's variables by name. The setters use the typed lookup, so a write lands only where name and
 * type both match. The getters use the untyped lookup and compare the type themselves.
 */
#include "bt/SharedVariables.hpp"

#include "bt/Status.hpp"

namespace bt {

const char* ToString(Status s) {
  switch (s) {
    case Status::Inactive:
      return "Inactive";
    case Status::Success:
      return "Success";
    case Status::Failure:
      return "Failure";
    case Status::Running:
      return "Running";
  }
  return "Inactive";
}

const char* ToString(VariableType t) {
  switch (t) {
    case VariableType::Float:
      return "Float";
    case VariableType::Int:
      return "Int";
    case VariableType::Bool:
      return "Bool";
    case VariableType::Transform:
      return "Transform";
  }
  return "Float";
}

bool ParseVariableType(std::string_view text, VariableType& out) {
  // Matching against ToString keeps both directions on one spelling. Case counts: "float" matches
  // nothing, and out is then left as it was.
  for (VariableType t : {VariableType::Float, VariableType::Int, VariableType::Bool, VariableType::Transform})
    if (text == ToString(t)) {
      out = t;
      return true;
    }
  return false;
}

Variable* SharedVariables::Find(std::string_view name, VariableType type) {
  // The first variable with the name settles the search: "Radius" declared as Float gives null
  // when asked for as Int, and no later entry is tried.
  for (Variable& v : variables_)
    if (v.name == name) return v.type == type ? &v : nullptr;
  return nullptr;
}

const Variable* SharedVariables::Find(std::string_view name) const {
  for (const Variable& v : variables_)
    if (v.name == name) return &v;
  return nullptr;
}

bool SharedVariables::SetFloat(std::string_view name, float value) {
  Variable* v = Find(name, VariableType::Float);
  if (v) v->floatValue = value;
  return v != nullptr;
}

bool SharedVariables::SetInt(std::string_view name, int value) {
  Variable* v = Find(name, VariableType::Int);
  if (v) v->intValue = value;
  return v != nullptr;
}

bool SharedVariables::SetBool(std::string_view name, bool value) {
  Variable* v = Find(name, VariableType::Bool);
  if (v) v->boolValue = value;
  return v != nullptr;
}

bool SharedVariables::SetTransform(std::string_view name, engine::Transform* value) {
  Variable* v = Find(name, VariableType::Transform);
  if (v) v->transformValue = value;
  return v != nullptr;
}

float SharedVariables::GetFloat(std::string_view name, float fallback) const {
  const Variable* v = Find(name);
  // No conversion takes place: an Int variable gives the fallback too.
  return (v && v->type == VariableType::Float) ? v->floatValue : fallback;
}

engine::Transform* SharedVariables::GetTransform(std::string_view name) const {
  const Variable* v = Find(name);
  // Null can mean no such variable, another type, or a transform that is unset or destroyed.
  return (v && v->type == VariableType::Transform) ? v->transformValue.Get() : nullptr;
}

}  // namespace bt
