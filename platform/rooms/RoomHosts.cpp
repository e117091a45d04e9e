#include "rooms/RoomHosts.hpp"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>

#include "log/Log.hpp"
#include "rooms/EnetServerTransport.hpp"

namespace rooms {
namespace {
constexpr const char* kHostsTag = "rooms";
// A host whose next turn comes this soon after the watch ended is turned in
// the same waking: its burst has had most of its gathering time, and it
// saves a wake-up of its own.
constexpr auto kMerge = std::chrono::milliseconds(1);
constexpr auto kLongestWatch = std::chrono::milliseconds(100);

timespec Span(std::chrono::steady_clock::duration d) {
  const auto ns = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

void Drain(int fd) {
  std::uint64_t count = 0;
  if (read(fd, &count, sizeof count) < 0) {
    // Nothing to read: another thread took it, or the timer was set again.
  }
}
}  // namespace

struct RoomHosts::Host {
  std::unique_ptr<RoomServer> server;
  EnetServerTransport* socket = nullptr;
  std::uint16_t port = 0;
  // Under the hosts' mutex.
  bool busy = false;      // a thread turns it
  Clock::time_point at;   // its next turn, at the latest
  bool onSocket = false;  // sooner, when a datagram comes
  // Calls from other threads, run between two turns.
  std::mutex callsMutex;
  std::condition_variable done;
  std::vector<const std::function<void(RoomServer&)>*> calls;
  std::uint64_t callsRun = 0;
  std::atomic<bool> callsWaiting{false};
};

std::unique_ptr<RoomHosts> RoomHosts::Start(const std::vector<RoomHostDef>& defs, std::size_t* failed) {
  std::unique_ptr<RoomHosts> group(new RoomHosts());
  for (const RoomHostDef& def : defs) {
    auto transport = std::make_unique<EnetServerTransport>(def.port, def.server.maxPeers, def.bind,
                                                           def.maxPerAddress, def.addressShares);
    if (!transport->Ok()) {
      if (failed) *failed = group->hosts_.size();
      return nullptr;
    }
    auto host = std::make_unique<Host>();
    host->socket = transport.get();
    host->port = transport->Port();
    host->server = std::make_unique<RoomServer>(def.server, std::move(transport));
    host->at = Clock::now();
    group->hosts_.push_back(std::move(host));
  }
  group->wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  group->lateFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (group->wakeFd_ < 0 || group->lateFd_ < 0) {
    logging::Error(kHostsTag, "cannot make the room hosts' wake-ups");
    if (failed) *failed = 0;
    return nullptr;
  }
  group->serving_ = true;
  group->helpers_ = group->hosts_.size() > 1;
  for (std::size_t k = 0; k < group->hosts_.size(); ++k)
    group->threads_.emplace_back([g = group.get()] { g->Serve(); });
  return group;
}

RoomHosts::~RoomHosts() {
  Stop();
  if (wakeFd_ >= 0) close(wakeFd_);
  if (lateFd_ >= 0) close(lateFd_);
}

std::uint16_t RoomHosts::Port(std::size_t host) const { return hosts_[host]->port; }

void RoomHosts::Stop() {
  if (!threads_.empty()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    Wake();
    const itimerspec now{{0, 0}, {0, 1}};
    timerfd_settime(lateFd_, 0, &now, nullptr);  // the deputy too
    idle_.notify_all();
    for (auto& t : threads_) t.join();
    threads_.clear();
  }
  if (!serving_.exchange(false)) return;
  for (auto& h : hosts_) {
    RunCalls(*h);
    h->server->Shutdown();
  }
}

void RoomHosts::Serve() {
  // Named so that an operator (top -H) or a profile tells the hosts apart
  // from the process's other threads.
  pthread_setname_np(pthread_self(), "rooms-host");
  std::unique_lock<std::mutex> lock(mutex_);
  Clock::time_point woke = Clock::now();
  while (!stop_) {
    if (Host* h = ClaimDue(woke)) {
      // Nobody watches the other hosts while this one turns: past kLongTurn
      // the deputy takes over.
      if (!watching_ && !lateSet_ && helpers_) {
        const itimerspec late{{0, 0}, Span(kLongTurn)};
        timerfd_settime(lateFd_, 0, &late, nullptr);
        lateSet_ = true;
      }
      lock.unlock();
      const auto turnStart = Clock::now();
      h->server->Update();
      if (h->callsWaiting) RunCalls(*h);
      const EnetServerTransport::NextTurn next = h->socket->EndTurn(turnStart, h->server->WaitMilliseconds());
      lock.lock();
      h->busy = false;
      h->at = next.at;
      h->onSocket = next.onSocket;
      // The one watching sleeps without this host: it must look again if
      // the host's turn may come before the watch ends.
      if (watching_ && (next.onSocket || next.at < watchUntil_)) Wake();
      continue;
    }
    if (!watching_) {
      Watch(lock);
    } else if (!standing_ && helpers_) {
      Stand(lock);
    } else {
      idle_.wait(lock);
    }
    woke = Clock::now();
  }
}

RoomHosts::Host* RoomHosts::ClaimDue(Clock::time_point woke) {
  const auto now = Clock::now();
  Host* best = nullptr;
  for (auto& h : hosts_) {
    if (h->busy) continue;
    const bool due = h->callsWaiting || h->at <= now || (!h->onSocket && h->at <= woke + kMerge);
    if (due && (!best || h->at < best->at)) best = h.get();
  }
  if (best) best->busy = true;
  return best;
}

void RoomHosts::Watch(std::unique_lock<std::mutex>& lock) {
  watching_ = true;
  if (lateSet_) {
    const itimerspec off{};
    timerfd_settime(lateFd_, 0, &off, nullptr);
    lateSet_ = false;
  }
  const auto now = Clock::now();
  Clock::time_point until = now + kLongestWatch;
  fds_.clear();
  watched_.clear();
  for (auto& h : hosts_) {
    if (h->busy) continue;
    until = std::min(until, h->callsWaiting || h->socket->Unread() ? now : h->at);
    if (!h->onSocket) continue;
    fds_.push_back({h->socket->SocketFd(), POLLIN, 0});
    watched_.push_back(h.get());
  }
  fds_.push_back({wakeFd_, POLLIN, 0});
  watchUntil_ = until;
  lock.unlock();
  const timespec span = Span(until - now);
  const int ready = ppoll(fds_.data(), fds_.size(), &span, nullptr);
  const auto woke = Clock::now();
  if (ready > 0 && fds_.back().revents) Drain(wakeFd_);
  lock.lock();
  watching_ = false;
  if (ready <= 0) return;
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    Host& h = *watched_[i];
    if (!fds_[i].revents || h.busy || !h.onSocket) continue;
    h.onSocket = false;
    h.at = EnetServerTransport::GatheredBy(woke);
  }
}

void RoomHosts::Stand(std::unique_lock<std::mutex>& lock) {
  standing_ = true;
  lock.unlock();
  pollfd fd{lateFd_, POLLIN, 0};
  const bool late = poll(&fd, 1, -1) > 0;
  if (late) Drain(lateFd_);
  lock.lock();
  standing_ = false;
  if (!late) return;
  lateSet_ = false;
  // Another stands by in this one's place.
  idle_.notify_one();
}

void RoomHosts::Wake() {
  const std::uint64_t one = 1;
  if (write(wakeFd_, &one, sizeof one) < 0) {
    // The counter is full, so a wake-up is pending anyway.
  }
}

void RoomHosts::RunCalls(Host& host) {
  std::lock_guard<std::mutex> lock(host.callsMutex);
  for (const auto* fn : host.calls) (*fn)(*host.server);
  host.callsRun += host.calls.size();
  host.calls.clear();
  host.callsWaiting = false;
  host.done.notify_all();
}

void RoomHosts::Call(std::size_t k, const std::function<void(RoomServer&)>& fn) {
  Host& host = *hosts_[k];
  std::unique_lock<std::mutex> lock(host.callsMutex);
  if (!serving_) {
    fn(*host.server);
    return;
  }
  host.calls.push_back(&fn);
  const std::uint64_t ticket = host.callsRun + host.calls.size();
  host.callsWaiting = true;
  Wake();
  host.done.wait(lock, [&] { return host.callsRun >= ticket; });
}

}  // namespace rooms
