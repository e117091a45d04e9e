/*
 * Takes the processed text out of one member, decodes it with RegionTranslator and paramz, and
 * parses the result as JSON. When a step fails the caller gets a copy of the input document.
 */
#include "orvane/common/application/TranslateSettings.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/RegionTranslator.hpp"
#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::common {

ENGINE_COMPONENT(TranslateSettings);

text::Json TranslateSettings::TranslateAllSettings(const text::Json& document, bool /*flag*/) {
  // Must come first, since the result of Find is dereferenced below without a test.
  if (!JsonHelper::JsonDataContainsKey(&document, dataName)) {
    logging::Warn("cloud", "{}", document.Dump());
    return document;
  }
  const std::string processed =
      RegionTranslator::GetRegions(document.Find(dataName)->Text().value_or(std::string()), paramz);
  logging::Warn("cloud", "{}", processed);
  text::JsonParseResult parsed = text::Json::Parse(processed);
  if (!parsed) {
    logging::Error("cloud", "Invalid JSON in playerData processor JSON");
    return document;
  }
  return std::move(parsed.value);
}

}  // namespace orvane::common
