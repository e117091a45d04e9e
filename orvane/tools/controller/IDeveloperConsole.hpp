#pragma once
#include <string_view>

namespace orvane::tools {

// What the developer tools controller tells the on-screen console. The
// console component sits in a later layer than the controller, which finds
// it through this interface.
class IDeveloperConsole {
 public:
  virtual ~IDeveloperConsole() = default;
  virtual void OnLoginStatusChanged(std::string_view text) = 0;
  virtual void OnSaveErrorChanged(std::string_view text) = 0;
};

}  // namespace orvane::tools
