#pragma once
#include <memory>

#include "baas/Transport.hpp"

namespace baas {

class Service;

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

}  // namespace baas
