#pragma once
// ENet keeps a little process state of its own; it is set up with the first
// transport and torn down with the last.
#include <enet/enet.h>
#include <enet/time.h>

#include <cstdint>

#include "rooms/Transport.hpp"

namespace rooms::enetlib {

// The data a deliberate disconnect carries. ENet reports a peer that went
// silent with the same event and data 0, so this is how a goodbye is told
// from a time-out.
constexpr enet_uint32 kGoodbye = 1;

bool Acquire();
void Release();
ENetPacket* MakePacket(Channel channel, const std::uint8_t* data, std::size_t size);
// ENet doubles a reliable packet's resend time-out at every loss without a
// bound, so under steady loss one packet can wait many seconds and hold up
// everything behind it. Called every few milliseconds: no resend of the
// peer's waits longer than about two round trips.
void CapResendTimeouts(ENetPeer* peer);
// When ENet next does something for a connected peer of its own accord (in
// ENet's milliseconds, enet_time_get): resends a reliable command not
// acknowledged in time (with the cap above), or gives the peer up, or pings
// a peer it has not heard from for a while.
enet_uint32 NextDue(const ENetPeer& peer);

}  // namespace rooms::enetlib
