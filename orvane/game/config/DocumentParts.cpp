#include "orvane/game/config/DocumentParts.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {
namespace {

void ReadPart(std::string_view key, const text::Json& value, engine::Asset& target,
              common::DocumentReader& reader) {
  reader.BeginConfig(key);
  const common::DocumentConfig* config = common::DocumentConfigRegistry::Find(key);
  if (!config) {
    logging::Warn("cloud", "No fields are declared for {}; it keeps its values", key);
    return;
  }
  if (!value.IsObject()) return reader.FormatError("(all)", "a document part must be a JSON object");
  if (!config->Read(target, &value, reader))
    reader.FormatError("(all)", "the asset held under this key is of another class");
}

}  // namespace

std::optional<text::Json> DocumentParts::Parse(std::string_view document,
                                               common::DocumentReadResult& failure) {
  text::JsonParseResult parsed = text::Json::Parse(document);
  if (parsed) return std::move(parsed.value);
  logging::Error("cloud", "Invalid json: {}", document);
  failure.parsed = false;
  failure.firstError = "Invalid json: " + parsed.error->ToString();
  return std::nullopt;
}

engine::Asset* DocumentParts::FindByKey(const std::vector<common::ScriptableData>& entries,
                                        std::string_view key) {
  for (const common::ScriptableData& entry : entries)
    if (entry.objectKey == key) return entry.Asset();
  return nullptr;
}

void DocumentParts::Read(const text::Json& document, std::span<const std::string_view> keys, Finder find,
                         engine::Asset*& current, common::DocumentReader& reader) {
  for (std::string_view key : keys) {
    if (!common::JsonHelper::JsonDataContainsKey(&document, key)) continue;
    const text::Json& value = *document.Find(key);
    if (value.IsNull()) continue;
    current = find(key);
    if (current) ReadPart(key, value, *current, reader);
  }
}

std::string DocumentParts::Write(std::span<const std::string_view> keys, Finder find,
                                 engine::Asset*& current) {
  text::JsonWriter writer;
  writer.ObjectStart();
  for (std::string_view key : keys) {
    current = find(key);
    const common::DocumentConfig* config = common::DocumentConfigRegistry::Find(key);
    if (!current || !config) continue;
    writer.MemberName(key).ObjectStart();
    config->Write(*current, writer);
    writer.ObjectEnd();
  }
  writer.ObjectEnd();
  return writer.Take();
}

}  // namespace orvane::gralmok
