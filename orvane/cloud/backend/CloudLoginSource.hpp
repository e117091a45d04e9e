#pragma once
#include <string>

#include "baas/Client.hpp"

namespace orvane::cloud {

// What the cloud status reads of the backend connection: its client and the
// login the device keeps. The backend connection (or a test) installs one in
// the current world; without one the status answers as not connected and
// with empty stored texts.
class CloudLoginSource {
 public:
  virtual ~CloudLoginSource() = default;

  // The installed source of the current world, or null.
  static CloudLoginSource* Current();
  // Null removes it; the source must outlive its installation.
  static void Install(CloudLoginSource* source);

  // The backend client, null until the connection has one.
  virtual baas::Client* Client() = 0;
  virtual std::string GetEmailUsername() = 0;
  virtual std::string GetEmailPassword() = 0;
  virtual bool HasLoggedInBefore() = 0;
};

}  // namespace orvane::cloud
