#pragma once
// A world with the shipped data holder, its cloud switches at hand, and
// optionally an in-process backend with a client installed as the world's.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "baas/Client.hpp"
#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::cloud::test {

struct Switches {
  bool connect, global, abtest, player;
};

class CloudFixture : public ::testing::Test {
 protected:
  ~CloudFixture() override { BackendClient::Install(nullptr); }

  CloudFeaturesConfig& Features() {
    CloudFeaturesConfig* features = common::CommonDataHolder::Instance()->GetConfig<CloudFeaturesConfig>();
    EXPECT_NE(features, nullptr);
    return *features;
  }
  void SetSwitches(Switches s) {
    CloudFeaturesConfig& f = Features();
    f.enableCloudConnect = s.connect;
    f.enableCloudGlobalConfig = s.global;
    f.enableCloudABTestConfig = s.abtest;
    f.enableCloudPlayerData = s.player;
  }
  DynamicCloudConfig& Timing() { return *CloudConfigManager::Instance()->DynamicConfig(); }
  InnerCloudStatus& Status() { return *InnerCloudStatus::Instance(); }

  // Frames of `dt` until `seconds` of world time have passed.
  void StepFor(double seconds, float dt = 0.1f) {
    const double end = world_.GetTime().realtimeSinceStartup + seconds - 1e-6;
    while (world_.GetTime().realtimeSinceStartup < end) world_.Step(dt);
  }
  // Frames (with a real pause, for answers from other threads) until `done`.
  bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) {
      world_.Step(0.01f);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }

  // An in-process backend on a private store, with the world's client
  // signed in anonymously when `signIn`.
  void StartBackend(bool signIn, std::vector<baas::SeedEntity> seeds = {}) {
    std::string error;
    auto storage = baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error);
    ASSERT_TRUE(storage) << error;
    baas::ServiceDef def;
    def.seedEntities = std::move(seeds);
    service_ = baas::Service::Create(std::move(def), std::move(storage), error);
    ASSERT_TRUE(service_) << error;
    StartClient(signIn);
  }
  void StartClient(bool signIn) {
    client_ = std::make_unique<baas::Client>(&world_, baas::ClientDef{}, service_);
    client_->Initialize();
    BackendClient::Install(client_.get());
    if (!signIn) return;
    bool done = false;
    client_->AuthenticateAnonymous(
        true, [&](const std::string&) { done = true; }, [&](int, int, const std::string&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_TRUE(client_->IsAuthenticated());
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  std::shared_ptr<baas::Service> service_;
  std::unique_ptr<baas::Client> client_;
};

}  // namespace orvane::cloud::test
