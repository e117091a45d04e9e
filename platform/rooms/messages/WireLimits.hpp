#pragma once
#include <cstddef>

namespace rooms {

// What one message may carry, the same on both ends: the client refuses to
// send what the server would refuse to read. Shared by ServerDef and
// ClientDef so the two can never drift apart.
struct WireLimits {
  std::size_t maxName = 64;  // room, lobby, region, user, nick and method names
  std::size_t maxKey = 64;   // a property key
  std::size_t maxLobbyKeys = 32;
  std::size_t maxFilter = 512;
  std::size_t maxEventTargets = 64;
  std::size_t maxToken = 64;    // a rejoin token
  std::size_t maxText = 1024;   // the text of a refusal or a failed request
  std::size_t maxGroups = 256;  // interest groups named in one change
};

}  // namespace rooms
