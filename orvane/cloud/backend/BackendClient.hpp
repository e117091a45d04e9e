#pragma once
#include "baas/Client.hpp"

namespace orvane::cloud {

// The world's backend client. Its owner (the program, a test) creates it with
// the application identity and service address as settings and installs it
// here; the cloud layer only initialises and uses it.
class BackendClient {
 public:
  // The installed client of the current world, or null.
  static baas::Client* Current();
  // Null removes it; the client must outlive its installation.
  static void Install(baas::Client* client);
};

}  // namespace orvane::cloud
