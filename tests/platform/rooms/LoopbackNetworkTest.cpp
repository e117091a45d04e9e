#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rooms/LoopbackNetwork.hpp"

namespace rooms {
namespace {

std::vector<std::uint8_t> Packet(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> p(size);
  for (std::size_t i = 0; i < size; ++i) p[i] = static_cast<std::uint8_t>(seed + i * 7);
  return p;
}

// Buffers go back to the pool and come out again for packets of other sizes,
// several in flight at once both ways: each packet arrives with its own bytes
// only, never a longer packet's tail or an earlier packet's contents.
TEST(LoopbackNetwork, PacketsOfMixedSizesArriveWholeThroughReusedBuffers) {
  LoopbackNetwork net;
  net.SetFaults(FaultDef{.latency = 0.03});
  auto server = net.Listen("eu");
  auto client = net.Connect("eu");
  ASSERT_TRUE(server && client);
  const std::size_t sizes[] = {3000, 10, 700, 1, 3000, 257, 1500, 20, 0, 4096};

  std::vector<std::vector<std::uint8_t>> toServer, toClient;
  TransportEvent e;
  PeerId peer = 0;
  int sent = 0;
  for (int frame = 0; frame < 40; ++frame) {
    for (int k = 0; k < 3; ++k, ++sent) {
      const std::size_t size = sizes[static_cast<std::size_t>(sent) % std::size(sizes)];
      toServer.push_back(Packet(size, static_cast<std::uint8_t>(sent)));
      client->Send(Channel::Reliable, toServer.back().data(), size);
      if (peer != 0) {
        toClient.push_back(Packet(size, static_cast<std::uint8_t>(sent + 100)));
        server->Send(peer, Channel::Reliable, toClient.back().data(), size);
      }
    }
    net.Advance(1.0 / 60);
    while (server->Poll(e)) {
      if (e.type == TransportEvent::Type::Connected) peer = e.peer;
      if (e.type != TransportEvent::Type::Received) continue;
      ASSERT_FALSE(toServer.empty());
      EXPECT_EQ(e.data, toServer.front());
      toServer.erase(toServer.begin());
    }
    while (client->Poll(e)) {
      if (e.type != TransportEvent::Type::Received) continue;
      ASSERT_FALSE(toClient.empty());
      EXPECT_EQ(e.data, toClient.front());
      toClient.erase(toClient.begin());
    }
  }
  EXPECT_LT(toServer.size(), 12u) << "packets stopped arriving";
  EXPECT_GT(peer, 0u);
}

}  // namespace
}  // namespace rooms
