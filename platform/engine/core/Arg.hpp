/*
 * Holds one value of a fixed set of types and hands it to a method whose parameter type is known
 * at compile time. To picks its conversion by that type: numbers convert among themselves, strings
 * and vectors need an exact match, and pointers are checked against the stored kind. A false
 * result means the value does not fit.
 */
#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class Object;
class Component;

// The one optional argument of a call by name (messages, animation events,
// routines started by name). Numbers convert between each other on delivery.
class Arg {
 public:
  using Value =
      std::variant<std::monostate, bool, int, float, double, std::string, glm::vec3, Object*, Component*>;

  Arg() = default;
  Arg(bool v) : value_(v) {}
  Arg(int v) : value_(v) {}
  Arg(float v) : value_(v) {}
  Arg(double v) : value_(v) {}
  Arg(std::string v) : value_(std::move(v)) {}
  Arg(std::string_view v) : value_(std::string(v)) {}
  // Without this overload a string literal would become a bool, since pointer to bool is a
  // built-in conversion and beats one through a class. The pointer must not be null.
  Arg(const char* v) : value_(std::string(v)) {}
  Arg(glm::vec3 v) : value_(v) {}
  Arg(Object* v) : value_(v) {}
  Arg(Component* v) : value_(v) {}

  bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
  const Value& Get() const { return value_; }

  // Converts to the parameter type of a method; false when it cannot.
  template <class P>
  bool To(P& out) const;

 private:
  Value value_;
};

template <class P>
bool Arg::To(P& out) const {
  if constexpr (std::is_same_v<P, Arg>) {
    out = *this;
    return true;
  } else if constexpr (std::is_arithmetic_v<P>) {
    return std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Bool counts as a number: true arrives as 1 in an int, and 2.7f as 2. An empty Arg
          // gives false here and leaves out unchanged.
          if constexpr (std::is_arithmetic_v<V>) {
            out = static_cast<P>(v);
            return true;
          } else {
            return false;
          }
        },
        value_);
  } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
    if (const auto* s = std::get_if<std::string>(&value_)) {
      // A string_view result points into this Arg's own string, so it is valid only while the Arg
      // lives unchanged.
      out = P(*s);
      return true;
    }
    return false;
  } else if constexpr (std::is_same_v<P, glm::vec3>) {
    if (const auto* v = std::get_if<glm::vec3>(&value_)) {
      out = *v;
      return true;
    }
    return false;
  } else if constexpr (std::is_pointer_v<P>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;
    // No argument reaches a pointer parameter as null and counts as a success.
    if (Empty()) {
      out = nullptr;
      return true;
    }
    if constexpr (std::is_base_of_v<Object, Pointee> || std::is_same_v<Pointee, Object>) {
      if (const auto* o = std::get_if<Object*>(&value_)) {
        out = *o;
        return true;
      }
    } else if constexpr (std::is_polymorphic_v<Pointee>) {
      if (const auto* c = std::get_if<Component*>(&value_)) {
        out = dynamic_cast<P>(*c);
        // Tells a failed cast from a stored null: a component of another type gives false, a null
        // component gives true.
        return out != nullptr || *c == nullptr;
      }
    }
    return false;
  } else {
    // The condition depends on P, so it fails only when To is instantiated with an unsupported
    // type.
    static_assert(sizeof(P) == 0, "engine::Arg cannot carry this parameter type");
  }
}

}  // namespace engine
