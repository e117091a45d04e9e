/*
 * Moves the advert document between JSON and a target asset, using the field table of
 * GlobalInHouseAdConfig in both directions. The overloads that take an asset store it in
 * targetAsset; the others work on whatever is stored there, so the target has to be named first.
 * All imports end in ParseCustomData, which unwraps the root object before the table reads the
 * fields. A failure before that point comes back through NotRead and leaves the asset's fields
 * untouched.
 */
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kRoot = "CustomObject";

common::DocumentReadResult NotRead(std::string line) {
  // Logged before the line is moved into the result, since the moved-from string can no longer be
  // relied on.
  logging::Error("", "{}", line);
  common::DocumentReadResult result;
  result.parsed = false;
  result.firstError = std::move(line);
  return result;
}

}  // namespace

common::DocumentReadResult GlobalInHouseAdConfigParser::ImportCustomData(GlobalInHouseAdConfig& asset,
                                                                         std::string_view text) {
  logging::Info("", " READ CUSTOM [with scriptable object] ");
  // Stored before parsing, so the asset stays the target for later calls even when this text is
  // not JSON.
  targetAsset = &asset;
  const text::JsonParseResult parsed = text::Json::Parse(text);
  if (!parsed.Ok()) return NotRead("Invalid json: " + std::string(text));
  return ParseCustomData(parsed.value);
}

common::DocumentReadResult GlobalInHouseAdConfigParser::ImportCustomData(const text::Json& tree) {
  logging::Info("", " READ CUSTOM [Without Mapper] ");
  return ParseCustomData(tree);
}

common::DocumentReadResult GlobalInHouseAdConfigParser::ImportCustomData(std::string_view text) {
  logging::Info("", " READ CUSTOM [With Mapper] ");
  const text::JsonParseResult parsed = text::Json::Parse(text);
  if (!parsed.Ok()) return NotRead("Invalid json: " + parsed.error->ToString());
  return ParseCustomData(parsed.value);
}

common::DocumentReadResult GlobalInHouseAdConfigParser::ParseCustomData(const text::Json& root) {
  if (!targetAsset) return NotRead("GlobalInHouseAdConfigParser: no asset to read the document into");
  const text::Json* custom = root.Find(kRoot);
  if (!custom || !custom->IsObject())
    return NotRead(
        "The in-house advert document has no \"CustomObject\" object; the adverts stay as they were");
  common::DocumentReader reader;
  reader.BeginConfig(kRoot);
  GlobalInHouseAdConfig::Document().Read(*targetAsset, custom, reader);
  return reader.Result();
}

std::string GlobalInHouseAdConfigParser::ExportCustomData(GlobalInHouseAdConfig& asset) {
  logging::Info("", " WRITE CUSTOM METHOD [with scriptable object] ");
  targetAsset = &asset;
  return ExportCustomData();
}

std::string GlobalInHouseAdConfigParser::ExportCustomData() {
  logging::Info("", " WRITE CUSTOM METHOD ");
  if (!targetAsset) {
    logging::Error("", "GlobalInHouseAdConfigParser: no asset to write");
    return {};
  }
  text::JsonWriter writer;
  // Opens the root and the "CustomObject" in it; the table writes only the members inside, and
  // both objects are closed afterwards.
  writer.ObjectStart().MemberName(kRoot).ObjectStart();
  GlobalInHouseAdConfig::Document().Write(*targetAsset, writer);
  writer.ObjectEnd().ObjectEnd();
  return writer.Take();
}

ENGINE_COMPONENT(GlobalInHouseAdConfigParser);

}  // namespace orvane::gralmok
