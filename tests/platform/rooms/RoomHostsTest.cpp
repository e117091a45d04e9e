// Several room hosts sharing their threads, over UDP on the loopback interface.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "RoomsHarness.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/RoomHosts.hpp"

using namespace rooms;

namespace {

std::unique_ptr<RoomClient> ClientOf(RoomHosts& hosts, std::size_t host, const std::string& name) {
  ClientDef cd;
  cd.userId = cd.nickname = name;
  cd.regions = {{"eu", fmt::format("127.0.0.1:{}", hosts.Port(host))}};
  cd.connector = EnetClientTransport::Connector();
  auto client = std::make_unique<RoomClient>(cd);
  client->ConnectToRegion("eu", "1.0");
  return client;
}

bool PumpUntil(const std::vector<RoomClient*>& clients, const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !done()) {
    for (RoomClient* c : clients) c->Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

std::string RegionOf(RoomHosts& hosts, std::size_t host) {
  std::string line;
  hosts.Call(host, [&](RoomServer& s) { line = s.StatsLine(); });
  return line.substr(0, line.find(':'));
}

}  // namespace

TEST(RoomHosts, EachHostServesItsOwnClientsAndOneHeldUpInACallHoldsUpNoOther) {
  std::vector<RoomHostDef> defs(3);
  for (std::size_t k = 0; k < defs.size(); ++k) {
    defs[k].bind = "127.0.0.1";
    defs[k].server.region = fmt::format("r{}", k);
  }
  auto hosts = RoomHosts::Start(defs);
  ASSERT_TRUE(hosts);
  ASSERT_EQ(hosts->Count(), 3u);
  // A call reaches the server of the host it names.
  for (std::size_t k = 0; k < defs.size(); ++k) EXPECT_EQ(RegionOf(*hosts, k), fmt::format("region r{}", k));

  // Host 0 is held in a call far longer than any turn.
  std::promise<void> release;
  std::atomic<bool> holding{false};
  std::thread holder([&] {
    hosts->Call(0, [&](RoomServer&) {
      holding = true;
      release.get_future().wait_for(std::chrono::seconds(20));
    });
  });
  while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  // Meanwhile the other hosts take clients, rooms and calls.
  auto a = ClientOf(*hosts, 1, "a");
  auto b = ClientOf(*hosts, 2, "b");
  const std::vector<RoomClient*> both{a.get(), b.get()};
  EXPECT_TRUE(PumpUntil(
      both, [&] { return a->IsConnectedAndReady() && b->IsConnectedAndReady(); }, 10.0));
  a->CreateRoom("ra", RoomOptions{});
  b->CreateRoom("rb", RoomOptions{});
  EXPECT_TRUE(PumpUntil(
      both, [&] { return a->InRoom() && b->InRoom(); }, 10.0));
  EXPECT_EQ(RegionOf(*hosts, 2), "region r2");

  // Let go, host 0 takes a client too.
  release.set_value();
  holder.join();
  auto c = ClientOf(*hosts, 0, "c");
  EXPECT_TRUE(PumpUntil(
      {c.get()}, [&] { return c->IsConnectedAndReady(); }, 10.0));

  // Once stopped, a call runs at once on the caller's thread.
  hosts->Stop();
  EXPECT_EQ(RegionOf(*hosts, 1), "region r1");
}
