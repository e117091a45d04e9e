#pragma once
// The small steps the generated document parsers are written in: one call
// per plain value read, list element, key comparison and value written, so
// the generated text stays short and every conversion follows the one set of
// rules. A value that does not convert is a format error on the reader: the
// field keeps its value and the import reads on.
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "log/Log.hpp"
#include "orvane/common/core/CloudDataJsonReader.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"
#include "text/NumberText.hpp"

namespace orvane::common::parser_steps {

template <class V>
constexpr DocumentKind KindOf() {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    return DocumentKind::Integer;
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return DocumentKind::Long;
  } else if constexpr (std::is_same_v<V, float>) {
    return DocumentKind::Float;
  } else if constexpr (std::is_same_v<V, bool>) {
    return DocumentKind::Boolean;
  } else {
    static_assert(std::is_same_v<V, std::string>, "a plain document value is a number, a flag or a text");
    return DocumentKind::String;
  }
}

// A text reached through a view counts as a text.
template <class V>
constexpr bool IsText = std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>;

// Sets `target` from the text by its kind (an enumeration by its number);
// false (logged) when it does not convert.
template <class V>
bool Assign(DocumentReader& reader, std::string_view field, std::string text, V& target) {
  if constexpr (requires { target.SetValue(target.Value()); }) {
    // A masked number keeps its plain value behind Value and SetValue.
    std::remove_cvref_t<decltype(target.Value())> plain{};
    if (!Assign(reader, field, std::move(text), plain)) return false;
    target.SetValue(plain);
  } else if constexpr (std::is_enum_v<V>) {
    std::int32_t number = 0;
    if (!Assign(reader, field, std::move(text), number)) return false;
    target = static_cast<V>(number);
  } else {
    std::optional<V> value = reader.Convert<KindOf<V>()>(field, text);
    if (!value) return false;
    target = std::move(*value);
  }
  return true;
}

// The same for a field behind a setter: the text is converted to the kind of
// `current` (what the getter gives) and the value handed to `store`; a
// setter that checks its value and refuses it is a format error.
template <class V, class Store>
bool AssignThrough(DocumentReader& reader, std::string_view field, std::string text, const V& current,
                   Store store) {
  std::remove_cvref_t<V> value = current;
  if (!Assign(reader, field, std::move(text), value)) return false;
  if constexpr (std::is_same_v<decltype(store(std::move(value))), bool>) {
    if (!store(std::move(value))) {
      reader.FormatError(field, "the value is refused");
      return false;
    }
  } else {
    store(std::move(value));
  }
  return true;
}

// A value the object works out itself: the text must convert to the kind
// of `current` (else a format error), and nothing is kept.
template <class V>
bool Check(DocumentReader& reader, std::string_view field, std::string text, const V& current) {
  std::conditional_t<IsText<V>, std::string, V> value{current};
  return Assign(reader, field, std::move(text), value);
}

// The shapes of list and record members, by the reader's rules. Record:
// false when the member is absent (logged as missing) or of another kind
// (a format error), so the record keeps its values; otherwise `member` is
// its object, or null for a record held as nothing (a JSON null or text),
// whose scalars then stay and whose lists empty.
inline bool Record(DocumentReader& reader, const text::Json* container, std::string_view field,
                   const text::Json*& member) {
  const DocumentMember state = reader.Record(container, field, member);
  if (state != DocumentMember::Present) member = nullptr;
  return state == DocumentMember::Present || state == DocumentMember::Null;
}

// List: false when the member is not an array (a format error), so the list
// keeps its elements; otherwise `member` is the array, or null for an absent
// (logged) or null member, read as no elements.
inline bool List(DocumentReader& reader, const text::Json* container, std::string_view field,
                 const text::Json*& member) {
  const DocumentMember state = reader.List(container, field, member);
  if (state != DocumentMember::Present) member = nullptr;
  return state != DocumentMember::Invalid;
}

// Whether a record list's element is an object; logged as a format error
// when it is not.
inline bool IsRecordElement(DocumentReader& reader, std::string_view field, const text::Json& element) {
  if (element.IsObject()) return true;
  reader.FormatError(field, "a list element must be a JSON object");
  return false;
}

// Reads a plain list's elements (none for a null array) into `list`; false
// at the first element that is not a scalar or does not convert (logged),
// since a list is taken whole or not at all.
template <class V>
bool PlainList(DocumentReader& reader, std::string_view field, const text::Json* array,
               std::vector<V>& list) {
  if (!array) return true;
  list.reserve(array->Count());
  for (const text::Json& element : array->Elements()) {
    std::optional<std::string> text = element.Text();
    if (!text) {
      reader.FormatError(field, "a list element must be a scalar");
      return false;
    }
    if (!Assign(reader, field, std::move(*text), list.emplace_back())) return false;
  }
  return true;
}

// A document that is not an object, refused whole.
inline DocumentReadResult NotAnObject(std::string line) {
  logging::Error("cloud", "{}", line);
  DocumentReadResult result;
  result.parsed = false;
  result.firstError = std::move(line);
  return result;
}

// Whether the element's key under `path` equals `value`. A text key the
// element lacks reads as empty; a number or flag key that is missing or
// does not convert clears `keyRead` (logged), so the element is skipped
// instead of being taken for a new one.
template <class V>
bool KeyEquals(DocumentReader& reader, const V& value, const text::Json* element,
               std::initializer_list<std::string_view> path, bool& keyRead) {
  // Most elements are compared with many records: a key of its own JSON
  // type is compared where it stands, without a text copy.
  const text::Json* at = element;
  for (std::string_view name : path) at = at && at->IsObject() ? at->Find(name) : nullptr;
  if (at) {
    if constexpr (IsText<V>) {
      if (at->IsString()) return at->StringView() == value;
    } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
      const std::int64_t number = at->AsLong();
      if (at->IsInteger() && number >= std::numeric_limits<V>::min() &&
          number <= std::numeric_limits<V>::max())
        return number == value;
    }
  }
  std::optional<std::string> text = CloudDataJsonReader::ToObject(element, path);
  if constexpr (IsText<V>) {
    return value == (text ? std::string_view(*text) : std::string_view());
  } else {
    V key{};
    if (!text || !Assign(reader, *std::prev(path.end()), std::move(*text), key)) {
      reader.FormatError(*std::prev(path.end()),
                         "a list element's \"Key\" does not name it; the element is skipped");
      keyRead = false;
      return false;
    }
    return key == value;
  }
}

// A plain value as the documents write it: always a JSON string.
// Whole numbers go through a buffer on the stack: long ones would not fit a
// short text and cost an allocation each.
inline void WriteValue(text::JsonWriter& writer, std::int64_t value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  writer.String(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
inline void WriteValue(text::JsonWriter& writer, std::int32_t value) {
  WriteValue(writer, static_cast<std::int64_t>(value));
}
inline void WriteValue(text::JsonWriter& writer, float value) {
  char digits[text::NumberText::kFloatChars];
  writer.String(std::string_view(digits, text::NumberText::FloatChars(value, digits)));
}
inline void WriteValue(text::JsonWriter& writer, bool value) {
  writer.String(text::NumberText::FromBool(value));
}
inline void WriteValue(text::JsonWriter& writer, std::string_view value) { writer.String(value); }
template <class E>
requires std::is_enum_v<E>
void WriteValue(text::JsonWriter& writer, E value) { WriteValue(writer, static_cast<std::int32_t>(value)); }
template <class M>
requires requires(const M& masked) { masked.Value(); }
void WriteValue(text::JsonWriter& writer, const M& masked) { WriteValue(writer, masked.Value()); }

// A key value inside "Key" keeps its own JSON type.
inline void WriteKeyValue(text::JsonWriter& writer, std::int32_t value) { writer.Int(value); }
inline void WriteKeyValue(text::JsonWriter& writer, std::int64_t value) { writer.Int(value); }
inline void WriteKeyValue(text::JsonWriter& writer, float value) { writer.Number(value); }
inline void WriteKeyValue(text::JsonWriter& writer, bool value) { writer.Bool(value); }
inline void WriteKeyValue(text::JsonWriter& writer, std::string_view value) { writer.String(value); }

}  // namespace orvane::common::parser_steps
