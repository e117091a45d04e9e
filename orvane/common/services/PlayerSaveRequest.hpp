#pragma once

namespace orvane::common {

// A save of the player's progress as the game asks the cloud layer for it:
// how its upload leaves the device and when. A call names what differs from
// the defaults, e.g. `Save({.delaySeconds = 1.0f})`.
struct PlayerSaveRequest {
  enum class Sending {
    // With the backend messages of the frame; while its upload cannot start
    // yet, the device copy of the save is written in the meantime.
    WithTheBatch,
    // The backend messages queued so far are sent at once.
    AtOnce,
  };
  Sending sending = Sending::WithTheBatch;
  // Without a backend session the upload signs in first; otherwise it
  // fails as an expired local save.
  bool reconnect = false;
  // The upload is queued this long first.
  float delaySeconds = 0.0f;
};

}  // namespace orvane::common
