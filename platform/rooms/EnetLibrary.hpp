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

}  // namespace rooms::enetlib
