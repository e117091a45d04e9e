#pragma once

namespace orvane::network {

// Base of the movement samples: the server time at which the owner took it.
struct NetworkSnapshot {
  double Timestamp = -1.0;
};

}  // namespace orvane::network
