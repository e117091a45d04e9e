#pragma once
// A JSON value tree for documents, configuration and responses. Parsing
// never throws: malformed text gives a JsonError with its position. Objects
// keep their members in document order, so a document read and written back
// keeps its shape.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace text {

// Integers that fit 32 bits are Int, other integers Long; numbers with a
// fraction or exponent (and integers beyond 64 bits) are Double.
enum class JsonKind : std::uint8_t { Null, Object, Array, String, Int, Long, Double, Bool };

struct JsonError {
  std::string message;
  std::size_t position = 0;  // byte offset where parsing stopped
  std::size_t line = 1;      // 1-based
  std::size_t column = 1;    // 1-based, in bytes
  std::string ToString() const;
};

class Json;
struct JsonParseResult;

class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json() = default;  // null
  static Json Object();
  static Json Array();
  static Json String(std::string_view value);
  static Json Int(std::int64_t value);  // Int or Long by magnitude
  static Json Long(std::int64_t value) { return Int(value); }
  static Json Number(double value);
  static Json Bool(bool value);

  // Nesting deeper than this is rejected, so hostile input cannot exhaust
  // the stack.
  static constexpr std::size_t kMaxDepth = 256;
  static JsonParseResult Parse(std::string_view text);

  JsonKind Kind() const;
  // The kind tests read the stored alternative alone (readers ask them for
  // every value); only Int and Long look at the number.
  bool IsNull() const { return value_.index() == kNull; }
  bool IsObject() const { return value_.index() == kObject; }
  bool IsArray() const { return value_.index() == kArray; }
  bool IsString() const { return value_.index() == kString; }
  bool IsInt() const { return Kind() == JsonKind::Int; }
  bool IsLong() const { return Kind() == JsonKind::Long; }
  bool IsDouble() const { return value_.index() == kDouble; }
  bool IsBool() const { return value_.index() == kBool; }
  bool IsInteger() const { return value_.index() == kInteger; }
  bool IsNumber() const { return IsInteger() || IsDouble(); }
  // String, number or boolean.
  bool IsScalar() const { return value_.index() >= kString; }

  // Members of an object. Every other kind has none (Has is false, Find is
  // null, the index gives a null value).
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  // The same, looking from member `from` on (and then from the first), and
  // moving `from` past the member found: members read in the order they
  // stand are found at the first look.
  const Json* Find(std::string_view name, std::size_t& from) const;
  const Json& operator[](std::string_view name) const;
  // Sets a member, replacing one of the same name in place. A null value
  // becomes an empty object first; on other kinds nothing happens and a
  // detached null is returned.
  Json& Set(std::string_view name, Json value);
  bool Remove(std::string_view name);
  const std::vector<Member>& Members() const;

  // Elements of an array; out of range or not an array gives null.
  const Json& operator[](std::size_t index) const;
  const Json& operator[](int index) const;
  Json* At(std::size_t index);
  // Appends to an array (a null value becomes an empty array first).
  Json& Append(Json value);
  const std::vector<Json>& Elements() const;

  // Elements of an array or members of an object; 0 for scalars and null.
  std::size_t Count() const;

  // A scalar's text: a string's own characters, an integer in decimal, a
  // fraction in its shortest exact decimal form, "True" or "False". Nothing
  // for null, objects and arrays.
  std::optional<std::string> Text() const;
  // The characters of a string value; empty for other kinds.
  std::string_view StringView() const;

  // Typed reads; the fallback when the value is not of a matching kind. A
  // number read as another number kind converts (doubles truncate, clamped).
  std::int64_t AsLong(std::int64_t fallback = 0) const;
  int AsInt(int fallback = 0) const;
  double AsDouble(double fallback = 0.0) const;
  bool AsBool(bool fallback = false) const;
  std::string AsString(std::string_view fallback = {}) const;

  // Compact text (no white space between tokens).
  std::string Dump() const;
  // Indented text for files people read: one member or element per line,
  // `indent` spaces per level, empty containers as {} and []. 0 is compact.
  std::string Dump(int indent) const;

  bool operator==(const Json& other) const;

 private:
  using Storage = std::variant<std::monostate, std::vector<Member>, std::vector<Json>, std::string,
                               std::int64_t, double, bool>;
  // The alternatives' places in Storage; the scalars come last.
  static constexpr std::size_t kNull = 0, kObject = 1, kArray = 2, kString = 3, kInteger = 4, kDouble = 5,
                               kBool = 6;
  static const Json& NullValue();
  friend class JsonWriter;
  friend struct JsonTreeAccess;  // the readers build values in place
  Storage value_;
};

struct JsonParseResult {
  Json value;
  std::optional<JsonError> error;
  bool Ok() const { return !error.has_value(); }
  explicit operator bool() const { return Ok(); }
};

}  // namespace text
