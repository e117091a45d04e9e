#pragma once
// Views: their serialisation and their owners.
#include <cstdint>
#include <vector>

#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"
#include "rooms/messages/WireStream.hpp"

namespace rooms::msg {

using protocol::Msg;

// One view's update: the values its observed components wrote, as an array.
struct ViewUpdate {
  std::int32_t view = 0;
  std::uint8_t group = 0;
  wire::Encoded values;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.Id(view) && s.U8(group) && s.Framed(values, wire::EncodedKind::Array);
  }
  // The bytes it takes in a message.
  std::size_t WireSize() const {
    return ByteWriter::VarintSize(static_cast<std::uint32_t>(view)) + 1 +
           ByteWriter::VarintSize(values.size) + values.size;
  }
};

// The owner's updates of its views, sent to the server.
struct SerializeViews {
  static constexpr Msg kKind = Msg::Serialize;
  double sentTime = 0;
  std::vector<ViewUpdate> updates;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Millis(sentTime) && s.List(updates, 0xFFFF, [&](ViewUpdate& u) { return u.Serialize(s, lim); });
  }
};

// The updates of one sender as relayed to one receiver.
struct SerializeData {
  static constexpr Msg kKind = Msg::SerializeData;
  std::int32_t sender = 0;
  double sentTime = 0;
  std::vector<ViewUpdate> updates;
  // The bytes of the framed message with `count` of its updates, of
  // `updateBytes` (their WireSize) in all.
  std::size_t FramedSize(std::size_t count, std::size_t updateBytes) const {
    return protocol::FramedSize(ByteWriter::ZigzagSize(sender) +
                                ByteWriter::ZigzagSize(wire::TimeToMillis(sentTime)) +
                                ByteWriter::VarintSize(count) + updateBytes);
  }
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.I32(sender) && s.Millis(sentTime) &&
           s.List(updates, 0xFFFF, [&](ViewUpdate& u) { return u.Serialize(s, lim); });
  }
};

struct SetViewOwner {
  static constexpr Msg kKind = Msg::SetViewOwner;
  std::int32_t view = 0, owner = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(view) && s.I32(owner);
  }
};

struct RequestOwnership {
  static constexpr Msg kKind = Msg::RequestOwnership;
  std::int32_t view = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(view);
  }
};

struct OwnerChanged {
  static constexpr Msg kKind = Msg::OwnerChanged;
  std::int32_t view = 0, owner = 0, previous = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(view) && s.I32(owner) && s.I32(previous);
  }
};

struct OwnershipRequested {
  static constexpr Msg kKind = Msg::OwnershipRequested;
  std::int32_t view = 0, requester = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(view) && s.I32(requester);
  }
};

}  // namespace rooms::msg
