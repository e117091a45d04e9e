/*
 * Maps each connection state to a string literal, so callers never free the result.
 */
#include "rooms/ConnectionState.hpp"

namespace rooms {

const char* ConnectionStateName(ConnectionState state) {
  switch (state) {
    case ConnectionState::Disconnected:
      return "Disconnected";
    case ConnectionState::Connecting:
      return "Connecting";
    case ConnectionState::Connected:
      return "Connected";
    case ConnectionState::Initialising:
      return "Initialising";
    case ConnectionState::ConnectedAndReady:
      return "ConnectedAndReady";
    case ConnectionState::Disconnecting:
      return "Disconnecting";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

}  // namespace rooms
