/*
 * Builds, compares and prints boxed values, whose variant index doubles as their kind. Tables and
 * custom values sit behind shared pointers to const, so copying a value shares them instead of
 * cloning their contents. The equality operator and ToString both settle the kind first and then
 * dereference the typed accessors without a null check, which holds only while the variant's order
 * matches ValueKind.
 */
#include "rooms/Value.hpp"

#include <fmt/format.h>

#include <cstring>
#include <type_traits>

#include "rooms/PropertyTable.hpp"

namespace rooms {

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Null:
      return "null";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Byte:
      return "byte";
    case ValueKind::Short:
      return "short";
    case ValueKind::Int:
      return "int";
    case ValueKind::Long:
      return "long";
    case ValueKind::Float:
      return "float";
    case ValueKind::Double:
      return "double";
    case ValueKind::String:
      return "string";
    case ValueKind::Bytes:
      return "bytes";
    case ValueKind::Vector2:
      return "vector2";
    case ValueKind::Vector3:
      return "vector3";
    case ValueKind::Quaternion:
      return "quaternion";
    case ValueKind::Array:
      return "array";
    case ValueKind::Table:
      return "table";
    case ValueKind::Custom:
      return "custom";
  }
  // Reached only by a number outside the enum, such as one cast from a raw byte.
  return "?";
}

// The table moves into a shared const block, so copies of this value point at the same table and a
// change means building a new value.
Value::Value(PropertyTable table) : v_(std::make_shared<const PropertyTable>(std::move(table))) {}

// Switching kind destroys what was held, so pointers got earlier from As or AsTable may dangle
// after this call.
Bytes& Value::BytesInPlace() {
  if (auto* held = std::get_if<Bytes>(&v_)) return *held;
  return v_.emplace<Bytes>();
}

// Leaves the object empty, which is how the codec and the equality operator recognise a value
// carried as raw bytes.
Value Value::CustomBytes(std::uint8_t code, Bytes bytes) {
  auto c = std::make_shared<CustomValue>();
  c->code = code;
  c->bytes = std::move(bytes);
  Value v;
  v.v_ = std::shared_ptr<const CustomValue>(std::move(c));
  return v;
}

// Takes an object that is already boxed and moves the box itself in, so AsCustomObject finds the
// inner type directly. The bytes stay empty.
Value Value::CustomAny(std::uint8_t code, std::any object) {
  auto c = std::make_shared<CustomValue>();
  c->code = code;
  c->object = std::move(object);
  Value v;
  v.v_ = std::shared_ptr<const CustomValue>(std::move(c));
  return v;
}

const PropertyTable* Value::AsTable() const {
  const auto* p = std::get_if<std::shared_ptr<const PropertyTable>>(&v_);
  return p ? p->get() : nullptr;
}

const CustomValue* Value::AsCustom() const {
  const auto* p = std::get_if<std::shared_ptr<const CustomValue>>(&v_);
  return p ? p->get() : nullptr;
}

// Once the indexes match, b can be read as whatever kind a is. Arrays compare through their
// elements and so come back here for each pair.
bool operator==(const Value& a, const Value& b) {
  if (a.v_.index() != b.v_.index()) return false;
  if (const PropertyTable* ta = a.AsTable()) return *ta == *b.AsTable();
  if (const CustomValue* ca = a.AsCustom()) {
    const CustomValue* cb = b.AsCustom();
    // Copies of one custom value share a pointer and are equal even when they hold an object; two
    // objects decoded separately are not.
    if (ca == cb) return true;
    // Objects of custom types have no equality of their own; their encoded
    // bytes (empty ones too) stand in for them where both sides carry bytes.
    return ca->code == cb->code && !ca->object.has_value() && !cb->object.has_value() &&
           ca->bytes == cb->bytes;
  }
  // Floating point compares as stored, bit for bit: a NaN that was stored
  // is matched by the same NaN, as check-and-set needs.
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // Not null, because the indexes matched above and each type occurs once in the variant.
        // The memcmp below tells 0.0f from -0.0f, which a plain == would call equal.
        const T& y = *std::get_if<T>(&b.v_);
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, glm::vec2> ||
                      std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::quat>)
          return std::memcmp(&x, &y, sizeof(T)) == 0;
        else
          return x == y;
      },
      a.v_);
}

// Suffixes keep the numeric kinds apart: a byte 5 prints as 5b, a short as 5s, an int as 5 and a
// long as 5L. Containers print their size alone, so a large value does not flood a log line.
std::string Value::ToString() const {
  switch (Kind()) {
    case ValueKind::Null:
      return "null";
    case ValueKind::Bool:
      return *As<bool>() ? "true" : "false";
    case ValueKind::Byte:
      return fmt::format("{}b", *As<std::uint8_t>());
    case ValueKind::Short:
      return fmt::format("{}s", *As<std::int16_t>());
    case ValueKind::Int:
      return fmt::format("{}", *As<std::int32_t>());
    case ValueKind::Long:
      return fmt::format("{}L", *As<std::int64_t>());
    case ValueKind::Float:
      return fmt::format("{}f", *As<float>());
    case ValueKind::Double:
      return fmt::format("{}d", *As<double>());
    case ValueKind::String:
      return fmt::format("\"{}\"", *As<std::string>());
    case ValueKind::Bytes:
      return fmt::format("bytes[{}]", As<Bytes>()->size());
    case ValueKind::Vector2: {
      const auto& v = *As<glm::vec2>();
      return fmt::format("({}, {})", v.x, v.y);
    }
    case ValueKind::Vector3: {
      const auto& v = *As<glm::vec3>();
      return fmt::format("({}, {}, {})", v.x, v.y, v.z);
    }
    case ValueKind::Quaternion: {
      const auto& q = *As<glm::quat>();
      return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
    }
    case ValueKind::Array:
      return fmt::format("array[{}]", As<Array>()->size());
    case ValueKind::Table:
      return fmt::format("table[{}]", AsTable()->Size());
    case ValueKind::Custom:
      return fmt::format("custom#{}", AsCustom()->code);
  }
  return "?";
}

}  // namespace rooms
