#pragma once

namespace orvane::cloud {

class BrainCloudConnect;

// What the backend components below the backend controller's layer reach
// through it: the connection of the world's backend controller. The
// controller (CloudController) fills it in by deriving from it.
class IBackendController {
 public:
  virtual ~IBackendController() = default;
  // The controller's BrainCloudConnect, looked up again while missing; null
  // when the controller's object has none.
  virtual BrainCloudConnect* CloudConnect() = 0;

  // The world's backend controller, or null (logged) when there is none.
  static IBackendController* Current();
  // Current()'s connection, or null with a log line naming what is missing.
  static BrainCloudConnect* CurrentConnect();
};

}  // namespace orvane::cloud
