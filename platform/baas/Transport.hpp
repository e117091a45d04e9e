#pragma once
// How a client's packets reach a service: in the same process or over HTTP.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "baas/Protocol.hpp"

namespace baas {

class Service;

struct ExchangeResult {
  bool delivered = false;       // false: no answer (unreachable, timed out, broken answer)
  bool timedOut = false;
  std::string error;            // why not delivered
  std::vector<std::string> responses;  // one per message when delivered
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends one packet and waits at most `timeout` for its answer. Called from
  // one thread at a time.
  virtual ExchangeResult Exchange(const Packet& packet, std::chrono::milliseconds timeout) = 0;
  // True when Exchange blocks on the network and so belongs on a worker thread.
  virtual bool Blocking() const = 0;
  // Breaks off an exchange in progress (from another thread); it then fails.
  virtual void Cancel() {}
};

// Calls the service directly. Once the service is gone or stopped, every
// exchange fails as an unreachable service would.
class InProcessTransport final : public Transport {
 public:
  explicit InProcessTransport(std::weak_ptr<Service> service) : service_(std::move(service)) {}
  ExchangeResult Exchange(const Packet& packet, std::chrono::milliseconds timeout) override;
  bool Blocking() const override { return false; }

 private:
  std::weak_ptr<Service> service_;
};

// POSTs packets to a service's URL ("http://127.0.0.1:8080").
class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(std::string url);
  ~HttpTransport() override;
  ExchangeResult Exchange(const Packet& packet, std::chrono::milliseconds timeout) override;
  bool Blocking() const override { return true; }
  void Cancel() override;

 private:
  struct Impl;
  std::string url_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace baas
