#pragma once
#include <cstdint>

namespace rooms {

// Where a client stands with its server.
enum class ConnectionState : std::uint8_t {
  Disconnected,
  Connecting,         // measuring regions or opening the transport
  Connected,          // transport open, handshake under way
  Initialising,       // handshake answered, clock being synchronised
  ConnectedAndReady,  // on the master server: lobbies and rooms can be used
  Disconnecting
};

const char* ConnectionStateName(ConnectionState state);

}  // namespace rooms
