/*
 * Sends a raw request body straight to the service or over HTTP, by mode; status 0 with "no
 * answer" means no HTTP response came back.
 */
#include "BackendFixture.hpp"

#include <httplib.h>

namespace baas::test {

std::pair<int, std::string> Backend::Raw(const std::string& body) {
  if (mode_ == Mode::InProcess) {
    int status = 0;
    std::string out = service_->HandleBody(body, {}, status);
    return {status, out};
  }
  httplib::Client c(server_->Url());
  c.set_read_timeout(5, 0);
  auto res = c.Post(std::string(kDispatchPath), body, "application/json");
  if (!res) return {0, "no answer"};
  return {res->status, res->body};
}

}  // namespace baas::test
