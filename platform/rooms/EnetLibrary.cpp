/*
 * Counts the users of ENet's process-wide state under a mutex, and bounds how long its reliable
 * resends wait. CapResendTimeouts and NextDue share one cap, so the predicted time agrees with the
 * resends as capped.
 */
#include "rooms/EnetLibrary.hpp"

#include <algorithm>
#include <mutex>

#include "log/Log.hpp"

namespace rooms::enetlib {
namespace {
std::mutex gMutex;
int gUsers = 0;
}  // namespace

bool Acquire() {
  std::lock_guard<std::mutex> lock(gMutex);
  // A failed start leaves the count at 0, so a later Acquire tries again.
  if (gUsers == 0 && enet_initialize() != 0) {
    logging::Error("rooms", "ENet could not be initialised");
    return false;
  }
  ++gUsers;
  return true;
}

void Release() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (--gUsers == 0) enet_deinitialize();
}

namespace {
enet_uint32 ResendCap(const ENetPeer& peer) {
  // In milliseconds: a round trip of 30 gives 200, 300 gives 600, 1500 gives 2000.
  return std::clamp<enet_uint32>(2 * peer.roundTripTime, 200, 2000);
}
}  // namespace

void CapResendTimeouts(ENetPeer* peer) {
  if (peer->state == ENET_PEER_STATE_DISCONNECTED) return;
  const enet_uint32 cap = ResendCap(*peer);
  for (ENetList* list : {&peer->sentReliableCommands, &peer->outgoingCommands})
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list); it = enet_list_next(it)) {
      // The list node is the command's first member, so its address is the command's.
      auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
      if (command->roundTripTimeout > cap) command->roundTripTimeout = cap;
    }
}

enet_uint32 NextDue(const ENetPeer& peer) {
  // ENet pings only a peer with nothing reliable in flight.
  if (enet_list_empty(&peer.sentReliableCommands)) return peer.lastReceiveTime + peer.pingInterval;
  const enet_uint32 cap = ResendCap(peer);
  bool found = false;
  enet_uint32 due = 0;
  for (ENetListIterator it = enet_list_begin(&peer.sentReliableCommands);
       it != enet_list_end(&peer.sentReliableCommands); it = enet_list_next(it)) {
    const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(it);
    // Sent at 1000 with a time-out of 1600 and a cap of 300, a command is due at 1300; with
    // nextTimeout at 1400 the result is 1400.
    const enet_uint32 at = command->sentTime + std::min(command->roundTripTimeout, cap);
    // ENet's comparison survives the wrap of its 32-bit clock, which a plain less-than would not.
    if (!found || ENET_TIME_LESS(at, due)) due = at;
    found = true;
  }
  // ENet looks at its resends no sooner than the peer's next time-out.
  return ENET_TIME_LESS(due, peer.nextTimeout) ? peer.nextTimeout : due;
}

ENetPacket* MakePacket(Channel channel, const std::uint8_t* data, std::size_t size) {
  return enet_packet_create(data, size, channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
}

}  // namespace rooms::enetlib
