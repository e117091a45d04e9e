#pragma once
// A UDP relay between clients and a server on the loopback interface that
// loses a share of the datagrams and delays the rest, both ways. Each client
// gets a socket of its own towards the server, so the server sees one
// address per client as it would on a real network. Pumped from the test's
// loop; nothing runs on its own.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <vector>

namespace roomstest {

class LossyRelay {
 public:
  LossyRelay(std::uint16_t serverPort, double loss, double delaySeconds, std::uint64_t seed = 1)
      : loss_(loss), delay_(delaySeconds), rng_(seed) {
    server_ = Address(serverPort);
    front_ = OpenSocket();
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    getsockname(front_, reinterpret_cast<sockaddr*>(&bound), &len);
    port_ = ntohs(bound.sin_port);
  }
  ~LossyRelay() {
    close(front_);
    for (auto& [key, link] : links_) close(link.back);
  }
  LossyRelay(const LossyRelay&) = delete;
  LossyRelay& operator=(const LossyRelay&) = delete;

  // Where clients send to.
  std::uint16_t Port() const { return port_; }
  std::uint64_t Dropped() const { return dropped_; }
  // The share of datagrams lost from now on.
  void SetLoss(double loss) { loss_ = loss; }

  void Pump() {
    const double now = Now();
    std::uint8_t buf[2048];
    sockaddr_in from{};
    socklen_t len = sizeof from;
    ssize_t n;
    while ((n = recvfrom(front_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len)) > 0) {
      Link& link = LinkFor(from);
      Queue(link.back, server_, buf, static_cast<std::size_t>(n), now);
      len = sizeof from;
    }
    for (auto& [key, link] : links_)
      while ((n = recv(link.back, buf, sizeof buf, 0)) > 0)
        Queue(front_, link.client, buf, static_cast<std::size_t>(n), now);
    while (!due_.empty() && due_.front().at <= now) {
      const Datagram& d = due_.front();
      sendto(d.socket, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to),
             sizeof d.to);
      due_.pop_front();
    }
  }

 private:
  struct Link {
    sockaddr_in client{};
    int back = -1;
  };
  struct Datagram {
    double at;
    int socket;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
  };

  static sockaddr_in Address(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
  }
  static int OpenSocket() {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in any = Address(0);
    bind(s, reinterpret_cast<const sockaddr*>(&any), sizeof any);
    fcntl(s, F_SETFL, O_NONBLOCK);
    return s;
  }
  static double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  Link& LinkFor(const sockaddr_in& client) {
    const std::uint64_t key = (std::uint64_t{client.sin_addr.s_addr} << 16) | client.sin_port;
    auto it = links_.find(key);
    if (it != links_.end()) return it->second;
    Link& link = links_[key];
    link.client = client;
    link.back = OpenSocket();
    return link;
  }
  void Queue(int socket, const sockaddr_in& to, const std::uint8_t* data, std::size_t size, double now) {
    if (std::uniform_real_distribution<double>(0, 1)(rng_) < loss_) {
      ++dropped_;
      return;
    }
    // A fixed delay keeps the order, as most real paths do.
    due_.push_back({now + delay_, socket, to, std::vector<std::uint8_t>(data, data + size)});
  }

  double loss_;
  double delay_;
  std::mt19937_64 rng_;
  sockaddr_in server_{};
  int front_ = -1;
  std::uint16_t port_ = 0;
  std::map<std::uint64_t, Link> links_;
  std::deque<Datagram> due_;
  std::uint64_t dropped_ = 0;
};

}  // namespace roomstest
