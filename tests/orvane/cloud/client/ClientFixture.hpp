#pragma once
// One device with the game's cloud layer (the shipped template) on a backend:
// the in-process service seeded with the shipped documents, or a real
// backend process at a URL. A restart of the game keeps the device's stored
// settings and drops everything else: the layer, the client, the save in
// memory.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "baas/Client.hpp"
#include "baas/SeedEntities.hpp"
#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Application.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/AuthenticationState.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/client/CloudClientController.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/network/IInternetProbe.hpp"
#include "text/Json.hpp"

namespace orvane::cloud::test {

struct Internet : network::IInternetProbe {
  web::Reachability InternetReachability() override {
    return web::Reachability::ReachableViaLocalAreaNetwork;
  }
  void Request(std::string_view, float, Done done) override { done(true); }
};

// What the wrapper raised for one operation.
struct Outcome {
  int successes = 0;
  std::vector<CloudResult> errors;
  std::vector<CredentialsValidationResult> validations;
  bool Done() const { return successes + static_cast<int>(errors.size()) > 0; }
  bool Succeeded() const { return successes == 1 && errors.empty(); }
};

// Steps `world` until `o` has reported, then some frames more so that a
// second report would show.
inline void StepUntilDone(engine::World& world, const Outcome& o, int frames = 3000) {
  for (int i = 0; i < frames && !o.Done(); ++i) {
    world.Step(0.01f);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  for (int i = 0; i < 5; ++i) world.Step(0.01f);
}

// The game started in `world` (made current meanwhile): a new backend client
// (on `url`, else the in-process service) and a new cloud layer, the save
// in memory back to the template's.
inline void StartGame(engine::World& world, const std::shared_ptr<baas::Service>& service,
                      const std::string& url, std::unique_ptr<baas::Client>& client, engine::Object*& layer) {
  engine::World::Scope scope(world);
  baas::ClientDef def;
  def.appVersion = engine::Application::Current().version;
  def.serviceUrl = url;
  def.packetTimeoutsSeconds = {2};
  client = std::make_unique<baas::Client>(
      &world, def, url.empty() ? service : nullptr,
      std::make_shared<baas::StoredSettingsStore>(world.Service<engine::StoredSettings>()));
  client->Initialize();
  BackendClient::Install(client.get());
  InnerCloudStatus::Instance()->SetState(AuthenticationState::Unauthenticated);
  InnerCloudStatus::Instance()->SetHasConnectedOnStart(false);
  common::CommonDataHolder::Instance()->RecreateSaveInstance();
  layer = engine::InstantiateTemplate("Cloud/CloudLayer");
  ASSERT_NE(layer, nullptr);
  world.Step(0.01f);
}

// A counter of the current world's save that travels with it, to tell saves apart.
inline std::int64_t& SaveMarker() {
  return common::CommonSaveManager::Instance()->SaveHolder()->AppStatistics()["testMarker"].StatValue;
}

// The marker a save document holds, -1 when none.
inline std::int64_t SavedMarker(const text::Json& save) {
  const text::Json* list = save["PlayerSave"].Find("AppStatistics");
  if (!list || !list->Find("Statistics")) return -1;
  for (const text::Json& s : (*list)["Statistics"].Elements())
    if (s["StatName"].AsString() == "testMarker") return std::stoll(s["StatValue"].AsString("-1"));
  return -1;
}

// The player save the backend holds now for `client`'s player, null when none.
inline text::Json ReadBackendSave(engine::World& world, baas::Client& client) {
  engine::World::Scope scope(world);
  std::optional<text::Json> save;
  bool done = false;
  client.ReadPlayerEntity(
      CloudConfig().playerDataEntityName,
      [&](const std::string& response) {
        const text::JsonParseResult parsed = text::Json::Parse(response);
        const text::Json* data = parsed.value.Find("data");
        if (data && data->Find("data")) save = (*data)["data"];
        done = true;
      },
      [&](int, int, const std::string&) { done = true; });
  for (int i = 0; i < 3000 && !done; ++i) {
    world.Step(0.01f);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return save ? *save : text::Json();
}

class ClientFixture : public ::testing::Test {
 protected:
  ClientFixture() { network::IInternetProbe::Install(&internet_); }
  ~ClientFixture() override {
    DropLayer();
    BackendClient::Install(nullptr);
    if (client_) client_->Shutdown();
    network::IInternetProbe::Install(nullptr);
  }

  static std::vector<baas::SeedEntity> ShippedSeeds() {
    std::vector<baas::SeedEntity> seeds;
    std::string error;
    const auto list = engine::Resources::DefaultDataRoot() / "cloud" / "entities.json";
    EXPECT_TRUE(baas::ReadSeedEntities(list.string(), seeds, error)) << error;
    return seeds;
  }
  void StartInProcessService() {
    std::string error;
    baas::ServiceDef def;
    def.hashCost = baas::HashCost::Minimum;
    def.seedEntities = ShippedSeeds();
    def.sendMail = [](const baas::Mail&) { return true; };
    service_ = baas::Service::Create(
        def, baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    ASSERT_TRUE(service_) << error;
  }

  // The game started again: a new client (on `url`, else the in-process
  // service) and a new layer, the save in memory back to the template's.
  void Restart(const std::string& url = {}) {
    DropLayer();
    BackendClient::Install(nullptr);
    if (client_) client_->Shutdown();
    client_.reset();
    StartGame(world_, service_, url, client_, layer_);
  }
  void DropLayer() {
    if (!layer_) return;
    engine::DestroyImmediate(layer_);
    layer_ = nullptr;
  }

  void SetSwitches(bool connect, bool global, bool abTests, bool player) {
    CloudFeaturesConfig* f = common::CommonDataHolder::Instance()->GetConfig<CloudFeaturesConfig>();
    ASSERT_NE(f, nullptr);
    f->enableCloudConnect = connect;
    f->enableCloudGlobalConfig = global;
    f->enableCloudABTestConfig = abTests;
    f->enableCloudPlayerData = player;
  }

  engine::StoredSettings& Settings() { return world_.Service<engine::StoredSettings>(); }
  CloudDataWrapper& Wrapper() { return *layer_->GetComponent<CloudDataWrapper>(); }
  CloudClientController& Client() { return *layer_->GetComponent<CloudClientController>(); }
  common::CommonSaveHolder& Save() { return *common::CommonSaveManager::Instance()->SaveHolder(); }
  std::int64_t& Marker() { return SaveMarker(); }
  std::string DeviceCopy() { return layer_->GetComponent<LocalPlayerDataController>()->StoredPlayerData(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.01f);
  }
  void Wait(const Outcome& o, int frames = 3000) { StepUntilDone(world_, o, frames); }

  // Subscribes `o` to a success and an error slot of the wrapper.
  template <class SuccessSlot, class ErrorSlot>
  std::shared_ptr<Outcome> Watch(SuccessSlot& success, ErrorSlot& error) {
    auto o = std::make_shared<Outcome>();
    success.Add([o] { o->successes++; });
    error.Add([o](const CloudResult& r, auto... validation) {
      o->errors.push_back(r);
      (o->validations.push_back(validation), ...);
    });
    return o;
  }
  Outcome Start() {
    auto o = Watch(Wrapper().Actions().OnStartSuccess, Wrapper().Actions().OnStartError);
    Wrapper().ConnectOnAppStart();
    Wait(*o);
    Wrapper().SetActions({});
    return *o;
  }
  Outcome ForceSave() {
    auto o = Watch(Wrapper().Actions().OnForceSaveSuccess, Wrapper().Actions().OnForceSaveError);
    Wrapper().ForceSave(true);
    Wait(*o);
    Wrapper().SetActions({});
    return *o;
  }

  text::Json BackendSave() { return ReadBackendSave(world_, *client_); }
  static std::int64_t MarkerOf(const text::Json& save) { return SavedMarker(save); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  Internet internet_;
  std::shared_ptr<baas::Service> service_;
  std::unique_ptr<baas::Client> client_;
  engine::Object* layer_ = nullptr;
};

}  // namespace orvane::cloud::test
