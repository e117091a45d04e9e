#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rooms/AddressShares.hpp"
#include "rooms/RoomServer.hpp"

namespace rooms {

class EnetServerTransport;

// What a host is made from: the server it runs and the UDP socket it runs
// it on.
struct RoomHostDef {
  ServerDef server;
  std::uint16_t port = 0;  // 0: any free port (see Port())
  std::string bind;        // empty: every address
  std::size_t maxPerAddress = 64;
  // Shared by the hosts of one server so that the cap above holds for all
  // of them together; none: for this host alone.
  std::shared_ptr<AddressShares> addressShares;
};

// One room server on a UDP socket of its own, served by a thread of its
// own. A process serves a region on several cores by running several
// hosts: each is a server with its own rooms, lobbies and peers, so nothing
// of a room is ever touched by two threads. What they share is the rules
// of the whole server: the connected user ids (ServerDef::connectedUsers)
// and the connections per address (RoomHostDef::addressShares).
class RoomHostThread {
 public:
  // Null when the socket cannot be opened.
  static std::unique_ptr<RoomHostThread> Start(const RoomHostDef& def);
  ~RoomHostThread();
  RoomHostThread(const RoomHostThread&) = delete;
  RoomHostThread& operator=(const RoomHostThread&) = delete;

  std::uint16_t Port() const { return port_; }
  // Runs `fn` on the host's thread between two turns and waits for it: the
  // one way to look at the server from another thread.
  void Call(const std::function<void(RoomServer&)>& fn);
  // Tells every peer goodbye and ends the thread.
  void Stop();

 private:
  RoomHostThread() = default;
  void Run();
  void RunCalls();

  std::unique_ptr<RoomServer> server_;
  EnetServerTransport* socket_ = nullptr;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<const std::function<void(RoomServer&)>*> calls_;
  std::uint64_t callsRun_ = 0;
  std::atomic<bool> callsWaiting_{false};
};

}  // namespace rooms
