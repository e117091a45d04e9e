#pragma once
// ENet keeps a little process state of its own; it is set up with the first
// transport and torn down with the last.
#include <enet/enet.h>

#include <cstdint>

#include "rooms/Transport.hpp"

namespace rooms::enetlib {

bool Acquire();
void Release();
ENetPacket* MakePacket(Channel channel, const std::uint8_t* data, std::size_t size);
// ENet doubles a reliable packet's resend time-out at every loss without a
// bound, so under steady loss one packet can wait many seconds and hold up
// everything behind it. Called every few milliseconds: no resend of the
// peer's waits longer than about two round trips.
void CapResendTimeouts(ENetPeer* peer);

}  // namespace rooms::enetlib
