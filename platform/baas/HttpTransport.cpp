/*
 * Sends a packet as one HTTP POST over a reused client and turns the outcome into an
 * ExchangeResult. No answer or an undecodable one sets only an error, while a refusal by status
 * counts as delivered.
 */
#include "baas/HttpTransport.hpp"

#include <httplib.h>

namespace baas {

struct HttpTransport::Impl {
  explicit Impl(const std::string& url) : client(url) {}
  httplib::Client client;
};

HttpTransport::HttpTransport(std::string url) : url_(std::move(url)), impl_(std::make_unique<Impl>(url_)) {
  impl_->client.set_keep_alive(true);
  impl_->client.set_tcp_nodelay(true);
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Cancel() { impl_->client.stop(); }

ExchangeResult HttpTransport::Exchange(const Packet& packet, std::chrono::milliseconds timeout) {
  ExchangeResult r;
  httplib::Client& c = impl_->client;
  const auto sec = static_cast<time_t>(timeout.count() / 1000);
  // The remainder in microseconds: 2500 ms gives 2 s and 500000 us.
  const auto usec = static_cast<time_t>((timeout.count() % 1000) * 1000);
  // The limit holds for connecting and for each wait to read or write, not for the exchange as a
  // whole.
  c.set_connection_timeout(sec, usec);
  c.set_read_timeout(sec, usec);
  c.set_write_timeout(sec, usec);
  const std::string body = EncodePacket(packet);
  auto res = c.Post(std::string(kDispatchPath), body, "application/json");
  if (!res) {
    const httplib::Error e = res.error();
    r.timedOut =
        e == httplib::Error::Read || e == httplib::Error::Write || e == httplib::Error::ConnectionTimeout;
    r.error = "no answer from " + url_ + ": " + httplib::to_string(e);
    return r;
  }
  if (res->status != 200) {
    // The service refused the packet as a whole: every message gets that failure.
    ResponseParts parts = ReadResponseParts(res->body);
    if (parts.status == status::kServerError && parts.reasonCode == 0) {
      parts.status = res->status;
      parts.reasonCode = res->status == 413 ? reason::kRequestTooLarge : reason::kServerError;
    }
    r.delivered = true;
    // One copy per message, so a refused packet of three yields three failures.
    r.responses.assign(packet.messages.size(), FailureText(parts.status, parts.reasonCode, parts.message));
    return r;
  }
  std::string error;
  if (!DecodePacketResponse(res->body, packet.messages.size(), r.responses, error)) {
    r.error = error;
    return r;
  }
  r.delivered = true;
  return r;
}

}  // namespace baas
