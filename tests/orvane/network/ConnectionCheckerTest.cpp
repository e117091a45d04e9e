/*
 * Checks that a network the device reports gives a yes within the call itself, and that without
 * one the answer comes from a request to the configured address. The fixture installs a probe that
 * records a request and keeps its callback, so a test plays the reply by calling that callback by
 * hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.hpp"
#include "orvane/network/ConnectionChecker.hpp"
#include "orvane/network/IInternetProbe.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"

namespace orvane::network {
namespace {

// Answers only when the test says so, as a request in flight would.
struct FakeProbe : IInternetProbe {
  web::Reachability reach = web::Reachability::NotReachable;
  std::string url;
  float timeout = 0;
  int requests = 0;
  Done pending;

  web::Reachability InternetReachability() override { return reach; }
  void Request(std::string_view u, float t, Done done) override {
    url = u;
    timeout = t;
    ++requests;
    pending = std::move(done);
  }
};

class ConnectionCheckerTest : public ::testing::Test {
 protected:
  ConnectionCheckerTest() { IInternetProbe::Install(&probe_); }
  // Runs before probe_ is destroyed, so the installed pointer does not outlive it.
  ~ConnectionCheckerTest() override { IInternetProbe::Install(nullptr); }

  // For answers given during the call only: the callback writes to a local of this function, so it
  // must not run later. An empty result means no answer came.
  std::optional<bool> Ask() {
    std::optional<bool> answer;
    ConnectionChecker::isConnectedToInternet([&answer](bool connected) { answer = connected; });
    return answer;
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  FakeProbe probe_;
};

TEST_F(ConnectionCheckerTest, ANetworkTheDeviceReportsAnswersAtOnceWithoutARequest) {
  for (const auto reach :
       {web::Reachability::ReachableViaCarrierDataNetwork, web::Reachability::ReachableViaLocalAreaNetwork}) {
    probe_.reach = reach;
    EXPECT_EQ(Ask(), std::optional<bool>(true)) << web::ToString(reach);
  }
  EXPECT_EQ(probe_.requests, 0);
}

TEST_F(ConnectionCheckerTest, WithoutOneTheProbeAddressDecidesLaterAndNothingWaitsForIt) {
  const NetworkConfig* config = NetworkConfig::Instance();
  for (const bool answered : {true, false}) {
    std::optional<bool> answer;
    ConnectionChecker::isConnectedToInternet([&answer](bool connected) { answer = connected; });
    EXPECT_FALSE(answer.has_value()) << "the call waited for the request";
    EXPECT_EQ(probe_.url, config->internetCheckUrl);
    EXPECT_FLOAT_EQ(probe_.timeout, config->internetCheckTimeout);
    probe_.pending(answered);
    EXPECT_EQ(answer, std::optional<bool>(answered));
  }
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(probe_.url.rfind("https://", 0), 0u);
  EXPECT_LE(config->internetCheckTimeout, 2.0f);
}

}  // namespace
}  // namespace orvane::network
