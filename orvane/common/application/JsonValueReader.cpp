/*
 * Reads typed values out of a JSON object without failing: every overload finds the member first,
 * then checks its kind, then converts. A missing member or one of an unsuitable kind gives the
 * caller's default. A string that fails to parse as a number gives 0 instead, so the default does
 * not cover malformed numbers.
 */
#include "orvane/common/application/JsonValueReader.hpp"

#include <type_traits>

#include "text/NumberText.hpp"

namespace orvane::common {
namespace {

using text::Json;
using text::JsonKind;

// The member, or null when it counts as missing.
const Json* Member(const Json* json, std::string_view key) {
  // A string node counts as having no members, so Find is not called on it.
  if (!json || json->IsString()) return nullptr;
  return json->Find(key);
}

// Goes through the member's text, so 12 and "12" take the same path.
template <class T>
T ParseIntegerOrZero(const Json& value) {
  const std::string text = value.Text().value_or("");
  if constexpr (std::is_same_v<T, int>) {
    return text::NumberText::ParseInt(text).value_or(0);
  } else {
    return text::NumberText::ParseLong(text).value_or(0);
  }
}

// With a default of 7, a null or a true gives 7, while the string "abc" gives 0.
template <class T>
T IntegerMember(const Json* json, std::string_view key, T defaultValue) {
  const Json* m = Member(json, key);
  if (!m || m->IsNull()) return defaultValue;
  if (!m->IsInt() && !m->IsLong() && !m->IsString()) return defaultValue;
  return ParseIntegerOrZero<T>(*m);
}

}  // namespace

std::optional<std::string> JsonValueReader::GetValue(const Json* json, std::string_view key,
                                                     std::string_view defaultValue) {
  const Json* m = Member(json, key);
  if (!m) return std::string(defaultValue);
  // Unlike the other overloads, an explicit null is told apart from a missing member: it gives
  // nullopt, not the default.
  if (m->IsNull()) return std::nullopt;
  if (m->IsString()) return std::string(m->StringView());
  return std::string(defaultValue);
}

int JsonValueReader::GetValue(const Json* json, std::string_view key, int defaultValue) {
  return IntegerMember<int>(json, key, defaultValue);
}

std::int64_t JsonValueReader::GetValue(const Json* json, std::string_view key, std::int64_t defaultValue) {
  return IntegerMember<std::int64_t>(json, key, defaultValue);
}

float JsonValueReader::GetValue(const Json* json, std::string_view key, float defaultValue) {
  const Json* m = Member(json, key);
  if (!m || m->IsNull()) return defaultValue;
  // Numbers convert directly; only strings go through the parser below.
  if (m->IsDouble() || m->IsInt()) return static_cast<float>(m->AsDouble());
  if (!m->IsString()) return defaultValue;
  return text::NumberText::ParseFloat(m->StringView()).value_or(0.0f);
}

bool JsonValueReader::GetValue(const Json* json, std::string_view key, bool defaultValue) {
  const Json* m = Member(json, key);
  if (!m || m->IsNull()) return defaultValue;
  // A JSON true or false is taken as the flag it is.
  if (m->IsBool()) return m->AsBool(defaultValue);
  if (!m->IsString() && !m->IsInt()) return defaultValue;
  // Integers and strings are compared as text and exactly, so 1 and "1" are both true, while 2 or
  // "TRUE" gives the default.
  const std::string text = m->Text().value_or("");
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return defaultValue;
}

}  // namespace orvane::common
