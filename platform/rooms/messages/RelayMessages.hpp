/*
 * Codes calls and events whose arguments or content stay in encoded form, and changes of interest
 * groups. Reading checks an encoded value and steps over it without building it. The method name
 * and the encoded bytes then still point into the packet, so code that keeps such a message longer
 * than the packet must copy them.
 */
#pragma once
// Remote calls, raised events and interest groups: what the server relays.
#include <cstdint>
#include <string_view>
#include <vector>

#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"
#include "rooms/messages/WireStream.hpp"

namespace rooms::msg {

using protocol::Msg;

struct Rpc {
  static constexpr Msg kKind = Msg::Rpc;
  std::int32_t view = 0;
  std::string_view method;
  protocol::RpcTarget target{};
  std::int32_t targetActor = 0;
  std::uint8_t flags = 0;  // protocol::kRpcIgnoreGroups
  std::uint8_t group = 0;
  // A call without arguments needs an encoded null here, because a default Encoded writes no bytes
  // and leaves the reader no tag to check.
  wire::Encoded args;  // an array, or null for none
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    // Enum takes the highest value allowed: targets 0 to 4 pass, and 5 is refused in writing as
    // well as in reading.
    return s.I32(view) && s.Str(method, lim.maxName) && s.Enum(target, 4) && s.I32(targetActor) &&
           s.U8(flags) && s.U8(group) && s.Value(args, wire::EncodedKind::ArrayOrNull);
  }
};

struct RpcCall {
  static constexpr Msg kKind = Msg::RpcCall;
  std::int32_t sender = 0, view = 0;
  std::string_view method;
  // Sent as whole milliseconds: 1.2346 goes as 1235 and is read back as 1.235.
  double sentTime = 0;
  wire::Encoded args;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.I32(sender) && s.I32(view) && s.Str(method, lim.maxName) && s.Millis(sentTime) &&
           s.Value(args, wire::EncodedKind::ArrayOrNull);
  }
};

struct RaiseEvent {
  static constexpr Msg kKind = Msg::RaiseEvent;
  std::uint8_t code = 0;
  protocol::Receivers receivers{};
  std::uint8_t group = 0;
  std::vector<std::int32_t> targets;  // with Receivers::Actors
  wire::Encoded content;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.U8(code) && s.Enum(receivers, 3) && s.U8(group) &&
           s.List(targets, lim.maxEventTargets, [&](std::int32_t& a) { return s.I32(a); }) &&
           s.Value(content, wire::EncodedKind::AnyValue);
  }
};

struct Event {
  static constexpr Msg kKind = Msg::Event;
  std::uint8_t code = 0;
  std::int32_t sender = 0;
  wire::Encoded content;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.U8(code) && s.I32(sender) && s.Value(content, wire::EncodedKind::AnyValue);
  }
};

struct ChangeGroups {
  static constexpr Msg kKind = Msg::ChangeGroups;
  std::uint8_t flags = 0;  // 1 remove all first, 2 add all first
  std::vector<std::uint8_t> remove, add;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    auto group = [&](std::uint8_t& g) { return s.U8(g); };
    // The flags are checked after both lists, so flags of 4 fail a write whose bytes are already
    // out; msg::Write then cuts the buffer back.
    return s.U8(flags) && s.List(remove, lim.maxGroups, group) && s.List(add, lim.maxGroups, group) &&
           flags <= 3;
  }
};

}  // namespace rooms::msg
