#include "rooms/EnetLibrary.hpp"

#include <mutex>

#include "log/Log.hpp"

namespace rooms::enetlib {
namespace {
std::mutex gMutex;
int gUsers = 0;
}  // namespace

bool Acquire() {
  std::lock_guard<std::mutex> lock(gMutex);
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

ENetPacket* MakePacket(Channel channel, const std::uint8_t* data, std::size_t size) {
  return enet_packet_create(data, size, channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
}

}  // namespace rooms::enetlib
