/*
 * Turns members of a parsed JSON document into typed values or shape states, and gathers what went
 * wrong along the way. Scalars go from Find through Convert to one of the Convert functions here,
 * while List and Record both rest on Member and then check the container kind. Conversion and
 * shape failures end in FormatError, which fills the shared result; missing members are only
 * logged, so they leave Ok() true.
 */
#include "orvane/common/core/DocumentReader.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/common/core/CloudDataJsonReader.hpp"
#include "text/NumberText.hpp"

namespace orvane::common {

std::optional<std::string> DocumentReader::Missing(const text::Json* container, std::string_view field) {
  return CloudDataJsonReader::ToObject(container, {field});
}

const text::Json* DocumentReader::Find(const text::Json* container, std::string_view field) {
  if (!container || !container->IsObject()) return nullptr;
  // The saved position means something only within one object. Reading a nested record and then
  // returning to its parent therefore starts again from 0.
  if (container != lookedIn_) {
    lookedIn_ = container;
    lookFrom_ = 0;
  }
  return container->Find(field, lookFrom_);
}

// An empty result tells the caller to leave its field alone; the failure is already logged and
// counted here, as in the three converters below.
std::optional<std::int32_t> DocumentReader::ConvertInteger(std::string_view field, std::string_view text) {
  if (std::optional<int> value = text::NumberText::ParseInt(text)) return *value;
  FormatError(field, fmt::format("'{}' is not an integer", text));
  return std::nullopt;
}

std::optional<std::int64_t> DocumentReader::ConvertLong(std::string_view field, std::string_view text) {
  if (std::optional<std::int64_t> value = text::NumberText::ParseLong(text)) return *value;
  FormatError(field, fmt::format("'{}' is not a whole number", text));
  return std::nullopt;
}

std::optional<float> DocumentReader::ConvertFloat(std::string_view field, std::string_view text) {
  if (std::optional<float> value = text::NumberText::ParseFloat(text)) return *value;
  FormatError(field, fmt::format("'{}' is not a number", text));
  return std::nullopt;
}

std::optional<bool> DocumentReader::ConvertBoolean(std::string_view field, std::string_view text) {
  if (std::optional<bool> value = text::NumberText::ParseBool(text)) return *value;
  FormatError(field, fmt::format("'{}' is not True or False", text));
  return std::nullopt;
}

DocumentMember DocumentReader::Member(const text::Json* container, std::string_view field,
                                      const text::Json*& member) {
  member = Find(container, field);
  if (!member) {
    LogMissing(field);
    return DocumentMember::Absent;
  }
  // The pointer is set for a JSON null too, so callers must go by the state, not by a non-null
  // `member`.
  return member->IsNull() ? DocumentMember::Null : DocumentMember::Present;
}

DocumentMember DocumentReader::List(const text::Json* container, std::string_view field,
                                    const text::Json*& member) {
  const DocumentMember state = Member(container, field, member);
  if (state != DocumentMember::Present || member->IsArray()) return state;
  FormatError(field, "a list must be a JSON array");
  return DocumentMember::Invalid;
}

DocumentMember DocumentReader::Record(const text::Json* container, std::string_view field,
                                      const text::Json*& member) {
  const DocumentMember state = Member(container, field, member);
  if (state != DocumentMember::Present || member->IsObject()) return state;
  // Text of any content counts as an empty record, so "Item": "abc" gives Null and adds no format
  // error.
  if (member->IsString()) return DocumentMember::Null;
  FormatError(field, "a record must be a JSON object");
  return DocumentMember::Invalid;
}

// `config_` is a view, so the text passed to BeginConfig must still be alive here.
void DocumentReader::FormatError(std::string_view field, std::string_view problem) {
  std::string line =
      fmt::format("Format error in {}, field {}: {}; the field keeps its value", config_, field, problem);
  logging::Error("cloud", "{}", line);
  // The count is tested before it rises: the first error sees 0 and is stored, the second sees 1
  // and is only logged. Moving `line` must come after logging it.
  if (result_.formatErrors++ == 0) result_.firstError = std::move(line);
}

void DocumentReader::LogMissing(std::string_view field) {
  logging::Error("cloud",
                 "Field: [{}] was not found! Ensure that you want to delete this field. If not check if you "
                 "haven't rearranged class structure",
                 field);
}

void DocumentReader::LogKeyConflict(std::string_view field, std::string_view key, std::string_view own) {
  // Joined keys hold an unprintable separator; parts "a" and "7" show as a/7 in the log.
  auto printable = [](std::string_view k) {
    std::string out(k);
    std::replace(out.begin(), out.end(), '\x1f', '/');
    return out;
  };
  logging::Warn("cloud",
                "{}: an element's \"Key\" names \"{}\" but its own members name \"{}\", a key the list has "
                "already; that record is updated",
                field, printable(key), printable(own));
}

}  // namespace orvane::common
