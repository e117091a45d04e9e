/*
 * Codes tables of changed properties, behind the actor, sender or target numbers of those messages
 * that have them. Both Set messages go through PropsUpdate, so check-and-set has one wire form for
 * rooms and players. Fields travel in the order of each && chain, and the first that fails ends
 * the message.
 */
#pragma once
// Room and player properties, with optional check-and-set.
#include <cstdint>

#include "rooms/PropertyTable.hpp"
#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"
#include "rooms/messages/WireStream.hpp"

namespace rooms::msg {

using protocol::Msg;

// The changes, then optionally the values the sender expects to replace.
struct PropsUpdate {
  wire::TableField props;
  bool hasExpected = false;
  wire::TableField expected;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    // The flag byte is sent either way: a plain change ends with 0, a check-and-set has 1 and then
    // the second table.
    if (!s.Table(props) || !s.Bool(hasExpected)) return false;
    if (!hasExpected) {
      // Without this, a message object read into a second time would keep the expected values of
      // the first read. Writing and measuring skip it and so leave the message unchanged.
      if constexpr (S::kReading) expected.Own().Clear();
      return true;
    }
    return s.Table(expected);
  }
};

struct SetRoomProps {
  static constexpr Msg kKind = Msg::SetRoomProps;
  PropsUpdate update;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return update.Serialize(s, lim);
  }
};

struct SetPlayerProps {
  static constexpr Msg kKind = Msg::SetPlayerProps;
  std::int32_t actor = 0;
  PropsUpdate update;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.I32(actor) && update.Serialize(s, lim);
  }
};

struct RoomPropsChanged {
  static constexpr Msg kKind = Msg::RoomPropsChanged;
  std::int32_t sender = 0;
  wire::TableField changed;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(sender) && s.Table(changed);
  }
};

struct PlayerPropsChanged {
  static constexpr Msg kKind = Msg::PlayerPropsChanged;
  std::int32_t sender = 0, target = 0;
  wire::TableField changed;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(sender) && s.I32(target) && s.Table(changed);
  }
};

}  // namespace rooms::msg
