#pragma once
// How a client's packets reach a service: in the same process or over HTTP.
#include <chrono>
#include <string>
#include <vector>

#include "baas/Protocol.hpp"

namespace baas {

struct ExchangeResult {
  bool delivered = false;  // false: no answer (unreachable, timed out, broken answer)
  bool timedOut = false;
  std::string error;                   // why not delivered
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

}  // namespace baas
