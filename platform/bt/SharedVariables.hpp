#pragma once
// A tree's shared variables: named values that the tree declares, the game
// sets from outside and tasks read (and write) through their bound fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bt/TransformRef.hpp"

namespace bt {

enum class VariableType : std::uint8_t { Float, Int, Bool, Transform };

const char* ToString(VariableType t);
bool ParseVariableType(std::string_view text, VariableType& out);

struct Variable {
  std::string name;
  VariableType type = VariableType::Float;
  float floatValue = 0.0f;
  int intValue = 0;
  bool boolValue = false;
  TransformRef transformValue;
  // A transform variable declared with the value "owner" holds the
  // transform of the object that runs the tree.
  bool ownerTransform = false;
};

class SharedVariables {
 public:
  // Declares the set once: later lookups hand out stable addresses.
  void Declare(std::vector<Variable> variables) { variables_ = std::move(variables); }

  Variable* Find(std::string_view name, VariableType type);
  const Variable* Find(std::string_view name) const;
  const std::vector<Variable>& All() const { return variables_; }

  // False when the tree has no variable of that name and type.
  bool SetFloat(std::string_view name, float value);
  bool SetInt(std::string_view name, int value);
  bool SetBool(std::string_view name, bool value);
  bool SetTransform(std::string_view name, engine::Transform* value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  engine::Transform* GetTransform(std::string_view name) const;

 private:
  std::vector<Variable> variables_;
};

// A task field that holds its own value or reads a shared variable of the
// tree. Bound by the tree when it is built; not copyable (it may point at
// its own storage).
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(T value) : local_(value) {}
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  const T& Value() const { return *slot_; }
  void SetValue(const T& v) { *slot_ = v; }
  bool IsShared() const { return slot_ != &local_; }
  const std::string& VariableName() const { return variable_; }

  void BindLocal(const T& v) {
    local_ = v;
    slot_ = &local_;
    variable_.clear();
  }
  void BindShared(T* slot, std::string_view name) {
    slot_ = slot;
    variable_ = std::string(name);
  }

 private:
  T local_{};
  T* slot_ = &local_;
  std::string variable_;
};

using SharedFloat = Shared<float>;
using SharedInt = Shared<int>;
using SharedBool = Shared<bool>;

class SharedTransform : public Shared<TransformRef> {
 public:
  engine::Transform* Get() const { return Value().Get(); }
  explicit operator bool() const { return Value().Get() != nullptr; }
};

}  // namespace bt
