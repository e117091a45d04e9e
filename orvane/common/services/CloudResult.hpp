#pragma once
#include <string>

namespace orvane::common {

// The outcome of a backend call, handed to success and error callbacks (and
// to "cloudEvent_savePlayerDataError"). The cloud layer adds its details.
struct CloudResult {
  bool success = false;
  int errorCode = 0;
  std::string message;
};

}  // namespace orvane::common
