/*
 * Keeps its state behind an incomplete type, so code that includes it compiles without that type's
 * definition.
 */
#pragma once
#include <memory>
#include <string>

#include "baas/Transport.hpp"

namespace baas {

// POSTs packets to a service's URL ("http://127.0.0.1:8080").
class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(std::string url);
  // Must be defined where Impl is complete, since unique_ptr needs that to delete it.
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
