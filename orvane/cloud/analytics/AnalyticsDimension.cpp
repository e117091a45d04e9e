/*
 * Formats one dimension as debug text, labelling the two indices apart: "index" is the web one.
 */
#include "orvane/cloud/analytics/AnalyticsDimension.hpp"

#include <fmt/format.h>

namespace orvane::cloud {

std::string AnalyticsDimension::ToString() const {
  return fmt::format("[ID:{},Variant:{},index:{},GA index:{}]", id, variant, index, gameAnalyticsIndex);
}

}  // namespace orvane::cloud
