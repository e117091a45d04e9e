#include "orvane/cloud/backend/EntityListResponse.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::cloud {

std::optional<text::Json> ReadEntityList(std::string_view response, std::string_view invalidJsonLogPrefix) {
  text::JsonParseResult parsed = text::Json::Parse(response);
  if (!parsed) {
    logging::Error("cloud", "{}{} EXCEPTION:{}", invalidJsonLogPrefix, response, parsed.error->ToString());
    return std::nullopt;
  }
  using common::JsonHelper;
  text::Json* data = parsed.value.Find("data");
  if (!JsonHelper::JsonDataContainsKey(&parsed.value, "data") ||
      !JsonHelper::JsonDataContainsKey(data, "entityList"))
    return std::nullopt;
  return std::move(*data->Find("entityList"));
}

}  // namespace orvane::cloud
