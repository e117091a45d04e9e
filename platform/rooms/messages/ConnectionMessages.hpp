#pragma once
// Saying hello, keeping time and being turned away.
#include <cstdint>
#include <string>
#include <string_view>

#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"

namespace rooms::msg {

using protocol::Msg;

struct Hello {
  static constexpr Msg kKind = Msg::Hello;
  std::uint16_t protocolVersion = protocol::kVersion;
  std::string gameVersion, userId, nickname;
  // The key of the connection this one comes back after (empty: none): a
  // connection that proves it so takes over its stale self's place.
  std::string resumeKey;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.U16(protocolVersion) && s.Str(gameVersion, lim.maxName) && s.Str(userId, lim.maxName) &&
           s.Str(nickname, lim.maxName) && s.Str(resumeKey, lim.maxName);
  }
};

struct Ping {
  static constexpr Msg kKind = Msg::Ping;
  double clientTime = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.F64(clientTime);
  }
};

struct Bye {
  static constexpr Msg kKind = Msg::Bye;
  template <class S>
  bool Serialize(S&, const WireLimits&) {
    return true;
  }
};

struct Welcome {
  static constexpr Msg kKind = Msg::Welcome;
  double serverTime = 0;
  std::string region, userId;
  std::string resumeKey;  // this connection's, for a Hello that comes back after it
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.F64(serverTime) && s.Str(region, lim.maxName) && s.Str(userId, lim.maxName) &&
           s.Str(resumeKey, lim.maxName);
  }
};

struct Pong {
  static constexpr Msg kKind = Msg::Pong;
  double clientTime = 0, serverTime = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.F64(clientTime) && s.F64(serverTime);
  }
};

struct Refused {
  static constexpr Msg kKind = Msg::Refused;
  std::uint8_t cause = 0;  // a DisconnectCause; unknown ones read as a plain disconnect
  std::string message;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.U8(cause) && s.Str(message, lim.maxText);
  }
};

// The answer to a request that could not be done.
struct OpFailed {
  static constexpr Msg kKind = Msg::OpFailed;
  Msg op{};
  std::int16_t code = 0;
  std::string message;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Enum(op, 0xFF) && s.I16(code) && s.Str(message, lim.maxText);
  }
};

}  // namespace rooms::msg
