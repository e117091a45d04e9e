#pragma once
#include <cstdint>

namespace rooms {

// Why a connection failed or ended. The game only logs it.
enum class DisconnectCause : std::uint8_t {
  None,
  ServerUserLimit,     // the server refused: too many peers
  ExceptionOnConnect,  // nothing answered at the address
  ServerTimeout,       // the server heard nothing from us for too long
  ServerLogic,         // the server closed the connection (bad packets, rate)
  Exception,
  InvalidAuthentication,
  MaxCcuReached,  // the concurrent-user limit
  InvalidRegion,  // no such region, or none enabled
  SecurityExceptionOnConnect,
  ClientTimeout,  // we heard nothing from the server for too long
  InternalReceiveException,
  AuthenticationTicketExpired,
  DisconnectByClientLogic,  // we asked to disconnect
  DisconnectByServer        // the server shut down or kicked us
};

const char* DisconnectCauseName(DisconnectCause cause);

}  // namespace rooms
