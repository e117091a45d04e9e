#include "baas/ConnectionPoller.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "log/Log.hpp"

namespace baas {

namespace {

using Clock = std::chrono::steady_clock;

// A connection's buffer is given back once it held a request this large.
constexpr std::size_t kKeptBuffer = 64 * 1024;
// An answer longer than this is sent as it is written.
constexpr std::size_t kMaxGathered = 256 * 1024;
// Requests of one connection served in a row before it goes back to the set.
constexpr int kFollowUps = 16;

// True when the socket becomes readable within `wait`.
bool Readable(int socket, std::chrono::microseconds wait) {
  pollfd p{socket, POLLIN, 0};
  const timespec t{static_cast<time_t>(wait.count() / 1000000),
                   static_cast<long>(wait.count() % 1000000) * 1000};
  int rc = 0;
  do {
    rc = ::ppoll(&p, 1, &t, nullptr);
  } while (rc < 0 && errno == EINTR);
  return rc > 0;
}

bool WaitFor(int socket, short events, std::chrono::milliseconds timeout) {
  pollfd p{socket, events, 0};
  int rc = 0;
  do {
    rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
  } while (rc < 0 && errno == EINTR);
  return rc > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

void Address(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

// ---- the parser's stream ------------------------------------------------------------

ssize_t PolledStream::read(char* ptr, std::size_t size) {
  // The request has arrived whole: past its end the parser meets the end of
  // the stream, never the next request nor a wait for the client.
  if (c_.taken >= c_.end) {
    c_.overran = true;
    return 0;
  }
  const std::size_t n = std::min(size, c_.end - c_.taken);
  std::memcpy(ptr, c_.buffer.data() + c_.taken, n);
  c_.taken += n;
  return static_cast<ssize_t>(n);
}

ssize_t PolledStream::write(const char* ptr, std::size_t size) {
  // The parts of an answer (status and headers, then body) leave in one send.
  c_.out.append(ptr, size);
  if (c_.out.size() > kMaxGathered && !Flush()) return -1;
  return static_cast<ssize_t>(size);
}

bool PolledStream::Flush() {
  std::string_view rest(c_.out);
  while (!rest.empty()) {
    const ssize_t n = ::send(c_.socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (n >= 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(c_.socket, POLLOUT, timeout_)) {
      c_.out.clear();
      return false;
    }
  }
  c_.out.clear();
  return true;
}

void PolledStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  CachedAddress(::getpeername, c_.remoteIp, c_.remotePort, ip, port);
}

void PolledStream::get_local_ip_and_port(std::string& ip, int& port) const {
  CachedAddress(::getsockname, c_.localIp, c_.localPort, ip, port);
}

void PolledStream::CachedAddress(int (*lookUp)(int, sockaddr*, socklen_t*), std::string& cachedIp,
                                 int& cachedPort, std::string& ip, int& port) const {
  if (cachedPort < 0) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    cachedPort = 0;
    if (lookUp(c_.socket, reinterpret_cast<sockaddr*>(&a), &len) == 0) Address(a, cachedIp, cachedPort);
  }
  ip = cachedIp;
  port = cachedPort;
}

// ---- the workers --------------------------------------------------------------------

ConnectionPoller::ConnectionPoller(ConnectionPollerDef def, Serve serve)
    : def_(std::move(def)), serve_(std::move(serve)) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event ev{};
  ev.events = EPOLLIN;  // level-triggered: once written, every worker sees it
  ev.data.ptr = nullptr;
  if (epoll_ < 0 || wake_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev) != 0)
    logging::Error("baas", "cannot watch connections: {}", std::strerror(errno));
  for (std::size_t i = 0; i < std::max<std::size_t>(1, def_.workers); ++i)
    workers_.emplace_back([this] { WorkLoop(); });
  sweeper_ = std::thread([this] { SweepLoop(); });
}

ConnectionPoller::~ConnectionPoller() {
  Stop();
  if (epoll_ >= 0) ::close(epoll_);
  if (wake_ >= 0) ::close(wake_);
}

std::size_t ConnectionPoller::Open() const {
  std::lock_guard lock(mutex_);
  return all_.size();
}

void ConnectionPoller::SetDeadline(PolledConnection& c, std::chrono::milliseconds fromNow) {
  c.deadline.store((Clock::now() + fromNow).time_since_epoch().count(), std::memory_order_relaxed);
}

void ConnectionPoller::Add(int socket) {
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  auto* c = new PolledConnection(socket, def_.maxHeadBytes, def_.maxBodyBytes);
  // A connection that never sends a byte is held no longer than a request head.
  SetDeadline(*c, def_.headDeadline);
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(socket);
      delete c;
      return;
    }
    all_.insert(c);
  }
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  ev.data.ptr = c;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &ev) != 0) {
    logging::Warn("baas", "cannot watch a connection: {}", std::strerror(errno));
    Close(c);
  }
}

ConnectionPoller::Read ConnectionPoller::ReadArrived(PolledConnection& c) {
  // Room for the longest head and the chunked framing of the largest body;
  // the framing refuses a request before its bytes reach this.
  const std::size_t limit = def_.maxHeadBytes + 2 * def_.maxBodyBytes + 4096;
  for (;;) {
    if (c.filled == c.buffer.size()) {
      if (c.buffer.size() >= limit) return Read::Open;
      c.buffer.resize(std::min(limit, std::max<std::size_t>(4096, 2 * c.buffer.size())));
    }
    const bool first = c.filled == 0;
    const ssize_t n = ::recv(c.socket, c.buffer.data() + c.filled, c.buffer.size() - c.filled, 0);
    if (n > 0) {
      if (first) SetDeadline(c, def_.headDeadline);
      c.filled += static_cast<std::size_t>(n);
      // A short read took all there was; should more have come since, the
      // socket is readable again when the connection is given back.
      if (c.filled < c.buffer.size()) return Read::Open;
      continue;
    }
    if (n == 0) return Read::PeerClosed;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Open : Read::Failed;
  }
}

bool ConnectionPoller::ServeRequest(PolledConnection& c) {
  c.end = c.framing.End();
  c.taken = 0;
  c.overran = false;
  PolledStream stream(c, def_.writeTimeout);
  bool keep = serve_(stream);
  keep = stream.Flush() && keep;
  // A request the parser did not read to exactly its end was refused or read
  // otherwise than framed: what follows it is not taken as a request.
  keep = keep && c.taken == c.end && !c.overran;
  // Whatever the client sent along after the request is the start of its next one.
  std::memmove(c.buffer.data(), c.buffer.data() + c.end, c.filled - c.end);
  c.filled -= c.end;
  // A buffer grown by one large request is given back once it is empty.
  if (c.filled == 0 && c.buffer.size() > kKeptBuffer) {
    c.buffer.clear();
    c.buffer.shrink_to_fit();
  }
  c.framing.Reset();
  c.inBody = false;
  SetDeadline(c, c.filled > 0 ? def_.headDeadline : def_.keepAlive);
  return keep;
}

void ConnectionPoller::Handle(PolledConnection* c) {
  c->held.store(true);
  if (c->dropping > 0) return Drop(c);
  for (int followed = 0;; ++followed) {
    const Read read = ReadArrived(*c);
    bool served = false;
    while (c->filled > 0) {
      const RequestFraming::Verdict v = c->framing.Scan(std::string_view(c->buffer.data(), c->filled));
      if (v == RequestFraming::Verdict::Partial) {
        if (!c->inBody && c->framing.InBody()) {
          c->inBody = true;
          SetDeadline(*c, def_.bodyDeadline);
          // A client that waits to hear it before it sends the body would
          // otherwise wait its own time out first.
          if (c->framing.ExpectsContinue()) {
            constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(c->socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
          }
        }
        break;
      }
      switch (v) {
        case RequestFraming::Verdict::TooLarge:
          return Refuse(c, def_.refusals.tooLarge);
        case RequestFraming::Verdict::Malformed:
          return Refuse(c, def_.refusals.malformed);
        case RequestFraming::Verdict::HeadTooLong:
          return Refuse(c, def_.refusals.headTooLong);
        default:
          break;
      }
      if (!ServeRequest(*c) || stopping_) return Close(c);
      served = true;
    }
    // Past its deadline (the sweeper has woken it so), a connection is closed;
    // only a request that started hears why.
    if (Clock::now().time_since_epoch().count() >= c->deadline.load(std::memory_order_relaxed))
      return c->filled > 0 ? Refuse(c, def_.refusals.late) : Close(c);
    if (read != Read::Open || stopping_) return Close(c);
    // A client that was just answered often sends its next request at once:
    // waiting a moment for it here spares a hand-over to another thread (on
    // another core). A few in a row, so that it never keeps a worker long
    // from requests that wait in the set.
    if (!served || c->filled > 0 || followed >= kFollowUps || !Readable(c->socket, def_.followUp)) break;
  }
  Rearm(c);
}

void ConnectionPoller::Refuse(PolledConnection* c, const std::string& answer) {
  // Nothing more of the connection is read as a request: the answer, then
  // the end of it. What the client is still sending is taken and dropped for
  // a moment, so that it hears the answer rather than a reset.
  ::send(c->socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(c->socket, SHUT_WR);
  c->dropping = def_.maxHeadBytes + def_.maxBodyBytes;
  SetDeadline(*c, def_.linger);
  Drop(c);
}

void ConnectionPoller::Drop(PolledConnection* c) {
  if (c->buffer.size() < 16 * 1024) c->buffer.resize(16 * 1024);
  for (;;) {
    const ssize_t n = ::recv(c->socket, c->buffer.data(), c->buffer.size(), 0);
    if (n > 0 && static_cast<std::size_t>(n) < c->dropping) {
      c->dropping -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const bool waiting = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if (!waiting || stopping_ ||
        Clock::now().time_since_epoch().count() >= c->deadline.load(std::memory_order_relaxed))
      return Close(c);
    return Rearm(c);
  }
}

void ConnectionPoller::Rearm(PolledConnection* c) {
  c->held.store(false);
  // Another worker may take it from here on: nothing of it is touched after this.
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  ev.data.ptr = c;
  if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, c->socket, &ev) != 0) {
    logging::Warn("baas", "cannot watch a connection again: {}", std::strerror(errno));
    Close(c);
  }
}

void ConnectionPoller::Close(PolledConnection* c) {
  {
    // Out of the sweeper's sight before its socket number can be reused.
    std::lock_guard lock(mutex_);
    all_.erase(c);
  }
  ::close(c->socket);
  delete c;
}

void ConnectionPoller::WorkLoop() {
  for (;;) {
    // One connection at a time: the others stay ready for the idle workers.
    epoll_event ev{};
    const int n = ::epoll_wait(epoll_, &ev, 1, -1);
    if (stopping_) return;
    if (n <= 0) continue;
    auto* c = static_cast<PolledConnection*>(ev.data.ptr);
    if (!c) return;
    Handle(c);
  }
}

void ConnectionPoller::SweepLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    sweep_.wait_for(lock, std::chrono::milliseconds(100));
    const auto now = Clock::now().time_since_epoch().count();
    // A connection past its deadline is woken for a worker to close: the
    // worker that holds a connection is the only one to close it.
    for (PolledConnection* c : all_)
      if (!c->held.load() && c->deadline.load(std::memory_order_relaxed) <= now)
        ::shutdown(c->socket, SHUT_RD);
  }
}

void ConnectionPoller::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    sweep_.notify_all();
  }
  const std::uint64_t one = 1;
  if (::write(wake_, &one, sizeof one) < 0) logging::Warn("baas", "cannot wake the connection workers");
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  if (sweeper_.joinable()) sweeper_.join();
  std::lock_guard lock(mutex_);
  for (PolledConnection* c : all_) {
    ::close(c->socket);
    delete c;
  }
  all_.clear();
}

}  // namespace baas
