#include "orvane/common/core/CloudDataJsonReader.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::common {

const text::Json* CloudDataJsonReader::getField(const text::Json* value, std::string_view name) {
  if (JsonHelper::JsonDataContainsKey(value, name)) {
    const text::Json* member = value->Find(name);
    if (!member->IsNull()) return member;
    logging::Info("cloud", "Json: {} does not exist!", name);
    return nullptr;
  }
  logging::Info("cloud", "Field: {} does not exist!", name);
  return nullptr;
}

std::optional<std::string> CloudDataJsonReader::ToObject(const text::Json* value,
                                                         std::span<const std::string_view> path) {
  for (std::string_view name : path) value = getField(value, name);
  if (!value) {
    logging::Error("cloud", "Json is NULL!");
    return std::nullopt;
  }
  if (value->IsScalar()) return value->Text();
  logging::Warn("cloud", "Json is not primitive type");
  return std::nullopt;
}

}  // namespace orvane::common
