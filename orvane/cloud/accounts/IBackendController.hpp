#pragma once

namespace orvane::cloud {

class CloudBackendConnect;

// What the backend components below the backend controller's layer reach
// through it: the connection of the world's backend controller. The
// controller (CloudController) fills it in by deriving from it.
class IBackendController {
 public:
  virtual ~IBackendController() = default;
  // The controller's CloudBackendConnect, looked up again while missing; null
  // when the controller's object has none.
  virtual CloudBackendConnect* CloudConnect() = 0;

  // The world's backend controller, or null (logged) when there is none.
  static IBackendController* Current();
  // Current()'s connection, or null with a log line naming what is missing.
  static CloudBackendConnect* CurrentConnect();
};

}  // namespace orvane::cloud
