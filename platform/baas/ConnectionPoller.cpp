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

// The value of a header in a request head, lower-cased; empty when absent.
std::string HeaderValue(std::string_view head, std::string_view name) {
  std::size_t at = head.find("\r\n");
  while (at != std::string_view::npos && at + 2 < head.size()) {
    const std::size_t start = at + 2;
    const std::size_t end = head.find("\r\n", start);
    const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
    if (line.size() > name.size() && line[name.size()] == ':' &&
        std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      std::string value(line.substr(name.size() + 1));
      value.erase(0, value.find_first_not_of(" \t"));
      value.erase(value.find_last_not_of(" \t") + 1);
      for (char& ch : value) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return value;
    }
    at = end;
  }
  return {};
}

}  // namespace

// ---- the parser's stream ------------------------------------------------------------

bool PolledStream::is_readable() const {
  return c_.taken < c_.pending.size() || WaitFor(c_.socket, POLLIN, timeout_);
}

bool PolledStream::is_writable() const { return WaitFor(c_.socket, POLLOUT, timeout_); }

ssize_t PolledStream::read(char* ptr, std::size_t size) {
  if (c_.taken < c_.pending.size()) {
    const std::size_t n = std::min(size, c_.pending.size() - c_.taken);
    std::memcpy(ptr, c_.pending.data() + c_.taken, n);
    c_.taken += n;
    return static_cast<ssize_t>(n);
  }
  // Past the bytes read first the request may only run to the cap: a body
  // with no stated length is not read to its end before it is refused.
  if (budget_ == 0) return -1;
  size = std::min(size, budget_);
  for (;;) {
    const ssize_t n = ::recv(c_.socket, ptr, size, 0);
    if (n > 0) {
      budget_ -= static_cast<std::size_t>(n);
      return n;
    }
    if (n == 0) return 0;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(c_.socket, POLLIN, timeout_)) return -1;
  }
}

ssize_t PolledStream::write(const char* ptr, std::size_t size) {
  for (;;) {
    const ssize_t n = ::send(c_.socket, ptr, size, MSG_NOSIGNAL);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(c_.socket, POLLOUT, timeout_)) return -1;
  }
}

void PolledStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (::getpeername(c_.socket, reinterpret_cast<sockaddr*>(&a), &len) == 0) Address(a, ip, port);
}

void PolledStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (::getsockname(c_.socket, reinterpret_cast<sockaddr*>(&a), &len) == 0) Address(a, ip, port);
}

// ---- the poller ---------------------------------------------------------------------

ConnectionPoller::ConnectionPoller(ConnectionPollerDef def, Serve serve)
    : def_(std::move(def)), serve_(std::move(serve)) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.ptr = nullptr;
  if (epoll_ < 0 || wake_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev) != 0)
    logging::Error("baas", "cannot watch connections: {}", std::strerror(errno));
  poller_ = std::thread([this] { PollLoop(); });
  for (std::size_t i = 0; i < std::max<std::size_t>(1, def_.workers); ++i)
    workers_.emplace_back([this] { WorkLoop(); });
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

void ConnectionPoller::Add(int socket) {
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  auto* c = new PolledConnection{socket, {}, 0, false, Clock::now() + def_.headerDeadline};
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(socket);
      delete c;
      return;
    }
    all_.emplace(c, false);
  }
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP;
  ev.data.ptr = c;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &ev);
}

void ConnectionPoller::Watch(PolledConnection* c) {
  c->pending.erase(0, c->taken);
  c->taken = 0;
  c->started = !c->pending.empty();
  c->deadline = Clock::now() + (c->started ? def_.headerDeadline : def_.keepAlive);
  if (Arrived(*c)) {
    // The client sent its next request along with the last one.
    std::lock_guard lock(mutex_);
    ready_.push_back(c);
    work_.notify_one();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    all_[c] = false;
  }
  // The poller may take it from here on: nothing of it is touched after this.
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP;
  ev.data.ptr = c;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c->socket, &ev);
}

bool ConnectionPoller::Arrived(const PolledConnection& c) const {
  const std::string_view data(c.pending);
  const std::size_t end = data.find("\r\n\r\n");
  if (end == std::string_view::npos) return data.size() >= def_.maxHeadBytes;
  const std::string_view head = data.substr(0, end + 2);
  const std::string length = HeaderValue(head, "content-length");
  if (length.empty() || !HeaderValue(head, "transfer-encoding").empty()) return true;
  const std::size_t stated = std::strtoull(length.c_str(), nullptr, 10);
  // A length past the cap is refused from the head alone.
  return stated > def_.maxBodyBytes || data.size() - (end + 4) >= stated;
}

ConnectionPoller::Read ConnectionPoller::ReadArrived(PolledConnection& c) {
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::recv(c.socket, buffer, sizeof buffer, 0);
    if (n > 0) {
      if (!c.started) {
        c.started = true;
        c.deadline = Clock::now() + def_.headerDeadline;
      }
      c.pending.append(buffer, static_cast<std::size_t>(n));
      if (c.pending.size() > def_.maxHeadBytes + def_.maxBodyBytes) return Read::Open;
      continue;
    }
    if (n == 0) return Read::PeerClosed;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Open : Read::Failed;
  }
}

void ConnectionPoller::HandOver(PolledConnection* c) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->socket, nullptr);
  std::lock_guard lock(mutex_);
  all_[c] = true;
  ready_.push_back(c);
  work_.notify_one();
}

void ConnectionPoller::Close(PolledConnection* c) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->socket, nullptr);
  ::close(c->socket);
  {
    std::lock_guard lock(mutex_);
    all_.erase(c);
  }
  delete c;
}

void ConnectionPoller::CloseExpired() {
  const auto now = Clock::now();
  std::vector<PolledConnection*> expired;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [c, held] : all_)
      if (!held && c->deadline <= now) expired.push_back(c);
  }
  for (PolledConnection* c : expired) {
    // Only a request that started hears why; an idle kept-alive connection is simply closed.
    if (c->started && !def_.timeoutAnswer.empty())
      ::send(c->socket, def_.timeoutAnswer.data(), def_.timeoutAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Close(c);
  }
}

void ConnectionPoller::PollLoop() {
  epoll_event events[256];
  auto nextSweep = Clock::now();
  for (;;) {
    const int n = ::epoll_wait(epoll_, events, 256, 100);
    for (int i = 0; i < n; ++i) {
      auto* c = static_cast<PolledConnection*>(events[i].data.ptr);
      if (!c) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        continue;
      }
      const Read read = ReadArrived(*c);
      // A client may close its side once its request is sent: it is answered still.
      if (read != Read::Failed && Arrived(*c))
        HandOver(c);
      else if (read != Read::Open)
        Close(c);
    }
    if (const auto now = Clock::now(); now >= nextSweep) {
      CloseExpired();
      nextSweep = now + std::chrono::milliseconds(100);
    }
  }
}

void ConnectionPoller::WorkLoop() {
  for (;;) {
    PolledConnection* c = nullptr;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
      if (ready_.empty()) return;
      c = ready_.front();
      ready_.pop_front();
    }
    const bool keep = serve_(*c);
    bool stopping = false;
    {
      std::lock_guard lock(mutex_);
      stopping = stopping_;
    }
    if (keep && !stopping) {
      Watch(c);
    } else {
      ::close(c->socket);
      std::lock_guard lock(mutex_);
      all_.erase(c);
      delete c;
    }
  }
}

void ConnectionPoller::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  const std::uint64_t one = 1;
  if (::write(wake_, &one, sizeof one) < 0) logging::Warn("baas", "cannot wake the connection poller");
  if (poller_.joinable()) poller_.join();
  work_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  std::lock_guard lock(mutex_);
  for (const auto& [c, held] : all_) {
    ::close(c->socket);
    delete c;
  }
  all_.clear();
  ready_.clear();
}

}  // namespace baas
