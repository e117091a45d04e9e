#pragma once
#include <poll.h>

#include <atomic>
#include <chrono>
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

// Room servers, each on a UDP socket of its own, served by as many threads
// as there are hosts. A process serves a region on several cores by running
// several hosts: each is a server with its own rooms, lobbies and peers,
// turned by one thread at a time, so nothing of a room is ever touched by
// two threads at once. What they share is the rules of the whole server:
// the connected user ids (ServerDef::connectedUsers) and the connections
// per address (RoomHostDef::addressShares).
//
// The threads share the hosts rather than keep one each. Waking a thread
// costs more than a light turn, and hosts with a thread each would wake for
// their own traffic, so that several light hosts woke several times as
// often as one host serving the same players. Here one thread sleeps on
// all the quiet hosts' sockets at once and turns every host whose turn has
// come in one waking. When a turn runs long, another thread takes over the watch
// and the rest of the turns: a busy host never holds up the others for
// longer than kLongTurn, and under load every host has a core.
class RoomHosts {
 public:
  // Null when a socket cannot be opened; `failed` then tells whose.
  static std::unique_ptr<RoomHosts> Start(const std::vector<RoomHostDef>& defs,
                                          std::size_t* failed = nullptr);
  ~RoomHosts();
  RoomHosts(const RoomHosts&) = delete;
  RoomHosts& operator=(const RoomHosts&) = delete;

  std::size_t Count() const { return hosts_.size(); }
  std::uint16_t Port(std::size_t host) const;
  // Runs `fn` on the host between two of its turns and waits for it: the
  // one way to look at a server from another thread.
  void Call(std::size_t host, const std::function<void(RoomServer&)>& fn);
  // Tells every peer goodbye and ends the threads.
  void Stop();

  // How long a thread turns hosts with nobody watching the others: as long
  // as a burst is gathered. One thread turning several light hosts one
  // after the other keeps each waiting no longer than one host serving all
  // their clients would; a shorter bound would call in another thread
  // (a wake-up of its own) at every burst of a moderate load.
  static constexpr auto kLongTurn = std::chrono::milliseconds(2);

 private:
  using Clock = std::chrono::steady_clock;
  struct Host;
  RoomHosts() = default;
  void Serve();
  // A host whose turn has come, claimed for the calling thread; null if none.
  // `woke`: when the calling thread last woke.
  Host* ClaimDue(Clock::time_point woke);
  // As the one watching: sleeps on the quiet hosts' sockets until a
  // datagram, the next host's time, Wake or Stop.
  void Watch(std::unique_lock<std::mutex>& lock);
  // As the deputy: sleeps until the threads turning hosts have had nobody
  // watching for kLongTurn, then takes over the watch.
  void Stand(std::unique_lock<std::mutex>& lock);
  void Wake();
  void RunCalls(Host& host);

  std::vector<std::unique_ptr<Host>> hosts_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;              // the hosts' times and claims, and the roles below
  std::condition_variable idle_;  // threads with nothing to do but stand by
  bool watching_ = false;         // a thread sleeps on the sockets
  bool standing_ = false;         // a thread waits to take over the watch
  bool helpers_ = false;          // more threads than one: a deputy can take over
  bool lateSet_ = false;          // lateFd_ runs
  bool stop_ = false;
  Clock::time_point watchUntil_;      // when the watch ends at the latest
  std::vector<pollfd> fds_;           // the watch's sockets, then wakeFd_
  std::vector<Host*> watched_;        // whose sockets they are
  std::atomic<bool> serving_{false};  // threads take calls; after Stop, callers run them
  int wakeFd_ = -1;                   // an eventfd: a call or Stop ends the watch
  int lateFd_ = -1;                   // a timerfd: set while nobody watches, it calls the deputy
};

}  // namespace rooms
