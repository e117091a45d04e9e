#pragma once
#include <string_view>

#include "log/Log.hpp"

namespace orvane::common {

// Trace lines for developers: written at trace level in development builds,
// compiled away in release builds (callers still build the text they pass).
class DUZerer {
 public:
  static void NonProductionLog(std::string_view text) { logging::Trace("", "{}", text); }
};

}  // namespace orvane::common
