#pragma once
// Every message of the room protocol, and how one is put into a packet and
// taken out of one.
#include <cstdint>
#include <vector>

#include "rooms/Protocol.hpp"
#include "rooms/messages/ConnectionMessages.hpp"
#include "rooms/messages/LobbyMessages.hpp"
#include "rooms/messages/PropertyMessages.hpp"
#include "rooms/messages/RelayMessages.hpp"
#include "rooms/messages/RoomMessages.hpp"
#include "rooms/messages/ViewMessages.hpp"
#include "rooms/messages/WireStream.hpp"

namespace rooms::msg {

// How a message is coded: the limits both ends share, the custom types of
// a client (null on the server, which carries custom values as bytes) and
// the bounds of what a read may build.
struct Codec {
  const WireLimits& limits;
  const CustomTypes* types = nullptr;
  const DecodeLimits& decode;
};

// The bytes of the message's body.
template <class M>
std::size_t Measure(const M& m, const Codec& c) {
  wire::MeasureStream s(c.types);
  // Serialize is one template for all three streams, so it is not const;
  // the measuring stream never changes the message.
  return const_cast<M&>(m).Serialize(s, c.limits) ? s.Size() : 0;
}

// Appends the framed message to `out`; on false (a field over its limit, a
// value that cannot be encoded, a body past 65535 bytes) `out` is as it was.
template <class M>
bool Write(std::vector<std::uint8_t>& out, const M& m, const Codec& c) {
  const std::size_t mark = out.size();
  protocol::PacketBuilder b(out);
  const std::size_t at = b.Begin(M::kKind);
  wire::WriteStream s(out, c.types);
  if (!const_cast<M&>(m).Serialize(s, c.limits)) {
    out.resize(mark);
    return false;
  }
  return b.End(at);
}

// Reads a whole body; false unless it parses exactly, to its last byte.
template <class M>
bool Read(ByteReader& body, M& m, const Codec& c) {
  wire::ReadStream s(body, c.types, c.decode);
  return m.Serialize(s, c.limits) && body.Ok() && body.AtEnd();
}

}  // namespace rooms::msg
