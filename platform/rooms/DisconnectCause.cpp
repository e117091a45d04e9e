/*
 * Gives each disconnect cause its enumerator's own spelling as text, ready for a log line. The
 * strings are literals, so the pointer stays valid for the whole run and the caller frees nothing.
 */
#include "rooms/DisconnectCause.hpp"

namespace rooms {

const char* DisconnectCauseName(DisconnectCause cause) {
  // There is no default label, so that a compiler's switch warnings can point at an enumerator
  // added without a name here.
  switch (cause) {
    case DisconnectCause::None:
      return "None";
    case DisconnectCause::ServerUserLimit:
      return "ServerUserLimit";
    case DisconnectCause::ExceptionOnConnect:
      return "ExceptionOnConnect";
    case DisconnectCause::ServerTimeout:
      return "ServerTimeout";
    case DisconnectCause::ServerLogic:
      return "ServerLogic";
    case DisconnectCause::Exception:
      return "Exception";
    case DisconnectCause::InvalidAuthentication:
      return "InvalidAuthentication";
    case DisconnectCause::MaxCcuReached:
      return "MaxCcuReached";
    case DisconnectCause::InvalidRegion:
      return "InvalidRegion";
    case DisconnectCause::SecurityExceptionOnConnect:
      return "SecurityExceptionOnConnect";
    case DisconnectCause::ClientTimeout:
      return "ClientTimeout";
    case DisconnectCause::InternalReceiveException:
      return "InternalReceiveException";
    case DisconnectCause::AuthenticationTicketExpired:
      return "AuthenticationTicketExpired";
    case DisconnectCause::DisconnectByClientLogic:
      return "DisconnectByClientLogic";
    case DisconnectCause::DisconnectByServer:
      return "DisconnectByServer";
  }
  // Reached by a value outside the enumerators, such as a cast byte; the result is never null.
  return "?";
}

}  // namespace rooms
