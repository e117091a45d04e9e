#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::cloud {

// What the game's cloud error handler asks of the cloud client to recover
// from a failure; the cloud client installs it in the world when it starts.
// Outcomes come back through the callbacks of CloudDataWrapper::Actions.
class ICloudErrorRetries : public common::Seam<ICloudErrorRetries> {
 public:
  virtual ~ICloudErrorRetries() = default;

  // Starts the whole start-up sequence again (authentication and documents).
  virtual void ConnectOnAppStart() = 0;
  // Reconnects the way a return from the background does.
  virtual void ConnectOnAppResume() = 0;
  // Uploads the player save at once; `reconnect` first reconnects.
  virtual void ForceSave(bool reconnect) = 0;
  // Drops the queued and delayed saves; `withNotice` tells their callers.
  virtual void CancelSave(bool withNotice) = 0;
  // Stops using the cloud global configuration until the application restarts.
  virtual void TempDisableCloudConfig() = 0;
  // Forgets the stored e-mail login, so the next start signs in as a guest.
  virtual void RemoveStoredAuthenticationCredentials() = 0;
};

}  // namespace orvane::cloud
