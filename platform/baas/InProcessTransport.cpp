/*
 * Passes a packet straight to a service it does not own; the timeout is ignored.
 */
#include "baas/InProcessTransport.hpp"

#include "baas/Service.hpp"

namespace baas {

ExchangeResult InProcessTransport::Exchange(const Packet& packet, std::chrono::milliseconds) {
  ExchangeResult r;
  // Holding this shared pointer keeps the service alive until Handle has returned.
  std::shared_ptr<Service> service = service_.lock();
  if (!service || service->Stopped()) {
    r.error = "the in-process service is not running";
    return r;
  }
  r.responses = service->Handle(packet);
  r.delivered = r.responses.size() == packet.messages.size();
  if (!r.delivered) r.error = "the service did not answer every message";
  return r;
}

}  // namespace baas
