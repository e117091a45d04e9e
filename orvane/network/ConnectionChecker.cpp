/*
 * Settles the question in two stages: a carrier or local network in the platform's report is
 * enough, and otherwise one request to the configured address decides. Both stages use the same
 * probe, either the installed one or the web client wrapped as a service of the world.
 */
#include "orvane/network/ConnectionChecker.hpp"

#include <memory>
#include <string>
#include <utility>

#include "orvane/network/IInternetProbe.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "web/WebClient.hpp"

namespace orvane::network {

namespace {
// The world's web client as the probe, for worlds that install none.
class WebClientProbe final : public IInternetProbe {
 public:
  web::Reachability InternetReachability() override { return web::WebClient::Get().InternetReachability(); }
  void Request(std::string_view url, float timeoutSeconds, Done done) override {
    web::RequestDef def;
    def.timeoutSeconds = timeoutSeconds;
    web::WebClient::Get().Download(std::string(url), def, [done = std::move(done)](const web::WebRequest& r) {
      // Only status 200 counts as an answer; another success status, such as 204, gives false.
      done(r.Succeeded() && r.StatusCode() == 200);
    });
  }
};

IInternetProbe& Probe() {
  if (IInternetProbe* installed = IInternetProbe::Current()) return *installed;
  return engine::World::Get().Service<WebClientProbe>();
}
}  // namespace

void ConnectionChecker::isConnectedToInternet(Answer answer) {
  // Calling an empty std::function throws, so a missing answer ends the check here.
  if (!answer) return;
  IInternetProbe& probe = Probe();
  const web::Reachability reach = probe.InternetReachability();
  if (reach == web::Reachability::ReachableViaCarrierDataNetwork ||
      reach == web::Reachability::ReachableViaLocalAreaNetwork) {
    answer(true);
    return;
  }
  const NetworkConfig* config = NetworkConfig::Instance();
  // Without an address there is nothing to ask, so false is given inside this call.
  if (config->internetCheckUrl.empty()) {
    answer(false);
    return;
  }
  probe.Request(config->internetCheckUrl, config->internetCheckTimeout, std::move(answer));
}

}  // namespace orvane::network
