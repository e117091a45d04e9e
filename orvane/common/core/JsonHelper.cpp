#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::common {

bool JsonHelper::JsonDataContainsKey(const text::Json* value, std::string_view name) {
  return value != nullptr && value->IsObject() && value->Has(name);
}

}  // namespace orvane::common
