/*
 * Decides whether the device or the backend holds the newer save by comparing the creation times
 * found in the two documents. IsDeviceCopyLater parses the device text and gets both times through
 * SaveCreationMillis, which uses ReadMillis to accept a number or text.
 */
#include "orvane/cloud/client/SaveCreationOrder.hpp"

#include <charconv>
#include <string>

namespace orvane::cloud {
namespace {

constexpr std::string_view kSaveCreationTime = "SaveCreationTime";

// Text has to be a number from end to end: "1500" gives 1500, while "1500ms", empty text and a
// value too large for 64 bits give nothing.
std::optional<std::int64_t> ReadMillis(const text::Json* value) {
  if (!value) return std::nullopt;
  if (value->IsInteger()) return value->AsLong();
  if (!value->IsString()) return std::nullopt;
  const std::string_view text = value->StringView();
  std::int64_t millis = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), millis);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return millis;
}

}  // namespace

std::optional<std::int64_t> SaveCreationMillis(const text::Json& document) {
  if (!document.IsObject()) return std::nullopt;
  if (std::optional<std::int64_t> top = ReadMillis(document.Find(kSaveCreationTime))) return top;
  // Searches one level down only, and the first member with a readable time decides.
  for (const auto& member : document.Members())
    if (member.second.IsObject())
      if (std::optional<std::int64_t> inner = ReadMillis(member.second.Find(kSaveCreationTime))) return inner;
  return std::nullopt;
}

bool IsDeviceCopyLater(std::string_view deviceCopy, const text::Json& backendSave) {
  if (deviceCopy.empty()) return false;
  const text::JsonParseResult parsed = text::Json::Parse(deviceCopy);
  if (!parsed) return false;
  const std::optional<std::int64_t> device = SaveCreationMillis(parsed.value);
  if (!device) return false;
  const std::optional<std::int64_t> backend = SaveCreationMillis(backendSave);
  // Strictly later: 2000 against 1999 picks the device, 2000 against 2000 keeps the backend's
  // save.
  return !backend || *device > *backend;
}

}  // namespace orvane::cloud
