/*
 * Reads one typed member of a JSON object, with a default for a missing member or an unsuitable
 * kind. Number text that does not parse is different: it gives 0, not the default. Null also gives
 * the default, except in the string overload.
 */
#include "orvane/common/JsonValueReader.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace orvane::common {
namespace {

using text::Json;
using text::JsonKind;

// The member, or null when it counts as missing.
const Json* Member(const Json* json, std::string_view key) {
  // A string value has no members, so any key counts as missing in it.
  if (!json || json->IsString()) return nullptr;
  return json->Find(key);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // std::from_chars refuses a leading plus, so one is removed: "+12" reads as 12. "+-5" keeps its
  // plus and so fails instead of passing as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

template <class T>
T ParseIntegerOrZero(const Json& value) {
  const std::string text = value.Text().value_or("");
  const std::string_view s = Trim(text);
  T out = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed and fit T: "12a", empty text and, for a 32-bit int,
  // "3000000000" all give 0.
  return (ec == std::errc() && end == s.data() + s.size()) ? out : T{0};
}

template <class T>
T IntegerMember(const Json* json, std::string_view key, T defaultValue) {
  const Json* m = Member(json, key);
  if (!m || m->IsNull()) return defaultValue;
  // Fractions are not cut to integers; a JSON 1.5 gives the default.
  if (!m->IsInt() && !m->IsLong() && !m->IsString()) return defaultValue;
  return ParseIntegerOrZero<T>(*m);
}

}  // namespace

std::optional<std::string> JsonValueReader::GetValue(const Json* json, std::string_view key,
                                                     std::string_view defaultValue) {
  const Json* m = Member(json, key);
  if (!m) return std::string(defaultValue);
  // Lets the caller tell an explicit null from a missing key.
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
  if (m->IsDouble() || m->IsInt()) return static_cast<float>(m->AsDouble());
  if (!m->IsString()) return defaultValue;
  const std::string_view s = Trim(m->StringView());
  float out = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return (ec == std::errc() && end == s.data() + s.size()) ? out : 0.0f;
}

bool JsonValueReader::GetValue(const Json* json, std::string_view key, bool defaultValue) {
  const Json* m = Member(json, key);
  if (!m || m->IsNull()) return defaultValue;
  // A JSON true or false is taken as the flag it is.
  if (m->IsBool()) return m->AsBool(defaultValue);
  if (!m->IsString() && !m->IsInt()) return defaultValue;
  // Compared exactly, without trimming or case folding: 1 and "true" are true, while 2 and "True"
  // give the default.
  const std::string text = m->Text().value_or("");
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return defaultValue;
}

}  // namespace orvane::common
