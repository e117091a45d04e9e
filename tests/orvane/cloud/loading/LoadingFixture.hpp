#pragma once
// The backend controller's object as the game builds it (controller,
// connection, accounts, document loader and its readers) on the in-process
// backend seeded with the shipped documents, a split-test document and, on
// request, a saved player. The client talks through a gate that can hold its
// packets, so a test decides when the backend's answers arrive.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "baas/InProcessTransport.hpp"
#include "baas/SeedEntities.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"
#include "orvane/cloud/loading/CloudBackendABTestConfigReader.hpp"
#include "orvane/cloud/loading/CloudBackendGlobalConfigReader.hpp"
#include "orvane/cloud/loading/CloudBackendPlayerDataReader.hpp"
#include "orvane/cloud/loading/CloudDataLoader.hpp"
#include "tests/orvane/cloud/accounts/AccountsFixture.hpp"
#include "text/Json.hpp"

namespace orvane::cloud::test {

// Passes packets to the service; while closed, holds the next packet until
// opened. Counts the document reads it has passed on.
class GatedTransport final : public baas::Transport {
 public:
  explicit GatedTransport(std::weak_ptr<baas::Service> service) : inner_(std::move(service)) {}
  baas::ExchangeResult Exchange(const baas::Packet& packet, std::chrono::milliseconds timeout) override {
    {
      std::unique_lock lock(mutex_);
      ++holding_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      --holding_;
      for (const baas::Message& m : packet.messages)
        if (m.operation == baas::op::kListGlobalEntitiesByIndexedId ||
            m.operation == baas::op::kReadSingletonEntity)
          ++reads_;
    }
    return inner_.Exchange(packet, timeout);
  }
  bool Blocking() const override { return true; }
  void Cancel() override { Open(); }

  void Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool Holding() {
    std::lock_guard lock(mutex_);
    return holding_ > 0;
  }
  int Reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  baas::InProcessTransport inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  int holding_ = 0;
  int reads_ = 0;
};

// What one load reported.
struct Loaded {
  int successes = 0;
  std::vector<CloudResult> errors;
  text::Json playerSave, globalConfig, abTestConfig;
  bool Done() const { return successes + static_cast<int>(errors.size()) > 0; }
};

inline text::Json ParsedJson(const std::string& text) { return text::Json::Parse(text).value; }

class LoadingTest : public AccountsTest {
 protected:
  static constexpr const char* kSplitTests = R"({"tests":"shipped split tests"})";
  static constexpr const char* kSave = R"({"Level":"7"})";

  LoadingTest() {
    StartService([](baas::ServiceDef& def) { def.seedEntities = Seeds(); });
    gate_ = std::make_shared<GatedTransport>(service_);
    NewClient(gate_);
    abTestReader_ = cloud_->AddComponent<CloudBackendABTestConfigReader>();
    globalReader_ = cloud_->AddComponent<CloudBackendGlobalConfigReader>();
    playerReader_ = cloud_->AddComponent<CloudBackendPlayerDataReader>();
    loader_ = cloud_->AddComponent<CloudDataLoader>();
    Frames(1);
  }
  ~LoadingTest() override { gate_->Open(); }

  using AccountsTest::Err;
  using AccountsTest::Ok;
  using AccountsTest::Wait;

  // The shipped list, with a split-test document while the list has none.
  static std::vector<baas::SeedEntity> Seeds() {
    std::vector<baas::SeedEntity> seeds;
    std::string error;
    const auto list = engine::Resources::DefaultDataRoot() / "cloud" / "entities.json";
    EXPECT_TRUE(baas::ReadSeedEntities(list.string(), seeds, error)) << error;
    bool hasSplitTests = false;
    for (const baas::SeedEntity& s : seeds) hasSplitTests |= s.entityType == "abtestConfig";
    if (!hasSplitTests) {
      const CloudConfig defaults;
      seeds.push_back({"abtestConfig", CloudEntityNames::ABTestConfigEntityId(defaults, ""), R"({"other":1})",
                       kSplitTests});
    }
    return seeds;
  }
  static text::Json ShippedGlobalConfig() {
    for (const baas::SeedEntity& s : Seeds())
      if (s.entityType == "globalConfig") return ParsedJson(s.dataText);
    return {};
  }
  static text::Json ShippedSplitTests() {
    for (const baas::SeedEntity& s : Seeds())
      if (s.entityType == "abtestConfig") return ParsedJson(s.dataText);
    return {};
  }

  // Connects and stores `save` as the player's save on the backend.
  void SavePlayer(const std::string& save) {
    ASSERT_TRUE(Connect().Succeeded());
    bool done = false;
    client_->UpdatePlayerEntity(
        config_->playerDataEntityName, save, config_->playerDataEntityACL, -1,
        [&](const std::string&) { done = true; },
        [&](int, int, const std::string& text) {
          ADD_FAILURE() << text;
          done = true;
        });
    for (int i = 0; i < 500 && !done; ++i) Frames(1);
  }

  static CloudDataLoader::LoadedCallback Ok(std::shared_ptr<Loaded> r) {
    return [r](const text::Json& p, const text::Json& g, const text::Json& a) {
      r->successes++;
      r->playerSave = p;
      r->globalConfig = g;
      r->abTestConfig = a;
    };
  }
  static CloudDataLoader::ErrorCallback Err(std::shared_ptr<Loaded> r) {
    return [r](const CloudResult& e) { r->errors.push_back(e); };
  }
  // Steps until the load has reported, and a few frames more so that a
  // second report would show.
  void Wait(const Loaded& r) {
    for (int i = 0; i < 500 && !r.Done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Frames(3);
  }
  // Steps until the gate holds a packet.
  void WaitHeld() {
    for (int i = 0; i < 2000 && !gate_->Holding(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(gate_->Holding());
  }

  std::shared_ptr<GatedTransport> gate_;
  CloudBackendABTestConfigReader* abTestReader_ = nullptr;
  CloudBackendGlobalConfigReader* globalReader_ = nullptr;
  CloudBackendPlayerDataReader* playerReader_ = nullptr;
  CloudDataLoader* loader_ = nullptr;
};

}  // namespace orvane::cloud::test
