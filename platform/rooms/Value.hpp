#pragma once
#include <any>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooms {

class PropertyTable;

// The kinds a value can have on the wire. Reads are exact: a value stored as
// a short never reads as an int.
enum class ValueKind : std::uint8_t {
  Null,
  Bool,
  Byte,
  Short,
  Int,
  Long,
  Float,
  Double,
  String,
  Bytes,
  Vector2,
  Vector3,
  Quaternion,
  Array,
  Table,
  Custom
};

const char* ValueKindName(ValueKind kind);

// A value of a registered custom type. On a client that knows the type the
// object is filled; a peer that does not (the server) carries the bytes only.
struct CustomValue {
  std::uint8_t code = 0;
  std::any object;
  std::vector<std::uint8_t> bytes;
};

using Bytes = std::vector<std::uint8_t>;

// A boxed value: what properties, remote-call arguments, event contents and
// serialisation streams are made of.
class Value {
 public:
  using Array = std::vector<Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : v_(v) {}
  Value(std::uint8_t v) : v_(v) {}
  Value(std::int16_t v) : v_(v) {}
  Value(std::int32_t v) : v_(v) {}
  Value(std::int64_t v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(Bytes v) : v_(std::move(v)) {}
  Value(glm::vec2 v) : v_(v) {}
  Value(glm::vec3 v) : v_(v) {}
  Value(glm::quat v) : v_(v) {}
  Value(Array v) : v_(std::move(v)) {}
  Value(PropertyTable table);

  // A value of a custom type registered under `code` (see CustomTypes).
  template <class T>
  static Value Custom(std::uint8_t code, T object) {
    auto c = std::make_shared<CustomValue>();
    c->code = code;
    c->object = std::move(object);
    Value v;
    v.v_ = std::shared_ptr<const CustomValue>(std::move(c));
    return v;
  }
  static Value CustomBytes(std::uint8_t code, Bytes bytes);
  static Value CustomAny(std::uint8_t code, std::any object);

  ValueKind Kind() const { return static_cast<ValueKind>(v_.index()); }
  bool IsNull() const { return v_.index() == 0; }

  // Pointer to the stored value when it is exactly of kind T, else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&v_);
  }
  // The stored value when it is exactly of kind T, else the fallback.
  template <class T>
  T Get(T fallback) const {
    if (const T* p = std::get_if<T>(&v_)) return *p;
    return fallback;
  }
  // The bytes held, to be written over in place, so a kept value sent
  // again and again keeps their room; a value of another kind is made
  // empty bytes first.
  Bytes& BytesInPlace();
  const PropertyTable* AsTable() const;
  const CustomValue* AsCustom() const;
  // The object of a custom value when it holds a T.
  template <class T>
  const T* AsCustomObject() const {
    const CustomValue* c = AsCustom();
    return c ? std::any_cast<T>(&c->object) : nullptr;
  }

  // Exact equality: same kind and same contents, floating point bit for bit
  // (what check-and-set compares).
  friend bool operator==(const Value& a, const Value& b);
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

  // A short human-readable form for logs.
  std::string ToString() const;

 private:
  friend class Stream;      // reuses the arrays and custom objects it wrote
  friend class ValueCodec;  // reads into the arrays and custom objects a value holds
  // Order matches ValueKind.
  std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double,
               std::string, Bytes, glm::vec2, glm::vec3, glm::quat, Array,
               std::shared_ptr<const PropertyTable>, std::shared_ptr<const CustomValue>>
      v_;
};

}  // namespace rooms
