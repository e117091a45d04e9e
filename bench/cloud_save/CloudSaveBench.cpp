// One player save through the save queue: a save-like document of about
// 20 KB exported by a parser, uploaded to the in-process backend service and written to
// the device copy, with the backend's storage and the stored settings in
// memory. Goal: under 200 us per save.
//
// And a later online start of the shipped cloud layer on the same kind of
// backend (seeded with the shipped documents): the three documents loaded
// and imported, split tests assigned, the save uploaded and the device copy
// written. Goal: under 3 ms per start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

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
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"
#include "orvane/cloud/upload/CloudPlayerDataController.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/ParserBase.hpp"
#include "orvane/network/IInternetProbe.hpp"

namespace {

using namespace orvane::cloud;

struct Reachable : orvane::network::IInternetProbe {
  web::Reachability InternetReachability() override {
    return web::Reachability::ReachableViaLocalAreaNetwork;
  }
  void Request(std::string_view, float, Done done) override { done(true); }
};

// Exports the same save-like document every time: how the document is
// written is the parser's cost, not the queue's.
struct FixedParser : orvane::common::ParserBase {
  FixedParser() {
    document =
        R"({"Configs/Common/PlayerSaveHolder":{"PlayerProgress":{"Level":"12","Experience":"4711"},"Items":[)";
    for (int i = 0; i < 270; ++i) {
      if (i) document += ',';
      document += R"({"ItemId":"item_)" + std::to_string(i) +
                  R"(","Count":"3","Unlocked":"True","Time":"1767225600000"})";
    }
    document += "]}}";
  }
  std::string ExportPlayerData() override { return document; }
  std::string document;
};

struct Device {
  Device() : scope(world) {
    logging::SetLevel(logging::Level::Warn);  // the cloud layer's information lines are not what is timed
    std::string error;
    service = baas::Service::Create(
        baas::ServiceDef{}, baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    orvane::network::IInternetProbe::Install(&internet);
    if (auto* features = orvane::common::CommonDataHolder::Instance()->GetConfig<CloudFeaturesConfig>())
      features->enableCloudConnect = features->enableCloudPlayerData = true;
    client = std::make_unique<baas::Client>(
        &world, baas::ClientDef{}, service,
        std::make_shared<baas::StoredSettingsStore>(world.Service<engine::StoredSettings>()));
    BackendClient::Install(client.get());
    engine::Object* backend = engine::Object::Create("CloudController");
    auto* connect = backend->AddComponent<CloudBackendConnect>();
    backend->AddComponent<CloudBackendPlayerDataSender>();
    engine::Object* cloudClient = engine::Object::Create("CloudClient");
    auto* local = cloudClient->AddComponent<LocalPlayerDataController>();
    parser = engine::Object::Create("DataParser")->AddComponent<FixedParser>();
    queue = cloudClient->AddComponent<CloudPlayerDataController>();
    queue->SetParser(parser);
    queue->SetLocalPlayerDataController(local);
    world.Step(0.01f);
    bool connected = false;
    connect->Connect([&] { connected = true; }, [](const CloudResult&) {});
    for (int i = 0; i < 100 && !connected; ++i) world.Step(0.01f);
    ok = connected && !parser->ExportPlayerData().empty();
    if (!ok)
      std::fprintf(stderr, "connected %d, export %zu bytes\n", connected, parser->ExportPlayerData().size());
  }
  ~Device() {
    BackendClient::Install(nullptr);
    orvane::network::IInternetProbe::Install(nullptr);
  }
  // One save with callbacks, stepped until it has reported.
  bool Save() {
    int reported = 0;
    bool saved = false;
    queue->Save(
        false, 0,
        [&] {
          ++reported;
          saved = true;
        },
        [&](const CloudResult&) { ++reported; });
    for (int i = 0; i < 100 && reported == 0; ++i) world.Step(0.01f);
    return saved;
  }

  engine::World world;
  engine::World::Scope scope;
  Reachable internet;
  std::shared_ptr<baas::Service> service;
  std::unique_ptr<baas::Client> client;
  FixedParser* parser = nullptr;
  CloudPlayerDataController* queue = nullptr;
  bool ok = false;
};

void BM_SaveThroughQueue(benchmark::State& state) {
  Device device;
  if (!device.ok) {
    state.SkipWithError("no connection or no save to export");
    return;
  }
  const std::size_t bytes = device.parser->ExportPlayerData().size();
  bool saved = true;
  for (auto _ : state) saved = device.Save() && saved;
  if (!saved) state.SkipWithError("a save failed");
  state.counters["document bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveThroughQueue)->Unit(benchmark::kMicrosecond);

// A device with the shipped cloud layer on an in-process backend, started
// once so that later starts read a saved player.
struct LayerDevice {
  LayerDevice() : scope(world) {
    logging::SetLevel(logging::Level::Warn);
    std::string error;
    baas::ServiceDef def;
    const auto seeds = engine::Resources::DefaultDataRoot() / "cloud" / "entities.json";
    baas::ReadSeedEntities(seeds.string(), def.seedEntities, error);
    service = baas::Service::Create(
        def, baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    orvane::network::IInternetProbe::Install(&internet);
    baas::ClientDef clientDef;
    clientDef.appVersion = engine::Application::Current().version;
    client = std::make_unique<baas::Client>(
        &world, clientDef, service,
        std::make_shared<baas::StoredSettingsStore>(world.Service<engine::StoredSettings>()));
    BackendClient::Install(client.get());
    if (engine::Object* layer = engine::InstantiateTemplate("Cloud/CloudLayer"))
      wrapper = layer->GetComponent<CloudDataWrapper>();
    if (!wrapper) return;
    wrapper->Actions().OnStartSuccess.Add([this] { ++started; });
    wrapper->Actions().OnStartError.Add([this](const CloudResult&) { ++failed; });
    world.Step(0.01f);
    ok = Start();
  }
  ~LayerDevice() {
    BackendClient::Install(nullptr);
    orvane::network::IInternetProbe::Install(nullptr);
  }
  bool Start() {
    const int before = started + failed;
    wrapper->ConnectOnAppStart();
    for (int i = 0; i < 1000 && started + failed == before; ++i) world.Step(0.01f);
    return failed == 0 && started == before + 1;
  }

  engine::World world;
  engine::World::Scope scope;
  Reachable internet;
  std::shared_ptr<baas::Service> service;
  std::unique_ptr<baas::Client> client;
  CloudDataWrapper* wrapper = nullptr;
  int started = 0, failed = 0;
  bool ok = false;
};

void BM_OnlineStart(benchmark::State& state) {
  LayerDevice device;
  if (!device.ok) {
    state.SkipWithError("the first start failed");
    return;
  }
  bool ok = true;
  for (auto _ : state) ok = device.Start() && ok;
  if (!ok) state.SkipWithError("a start failed");
}
BENCHMARK(BM_OnlineStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
