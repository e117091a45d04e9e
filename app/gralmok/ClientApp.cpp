#include "ClientApp.hpp"

#include <spdlog/sinks/base_sink.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "CloudStartWatcher.hpp"
#include "DeveloperToolsVisit.hpp"
#include "baas/Client.hpp"
#include "baas/ServiceSettings.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "engine/anim/AnimationComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/ui/UiComponents.hpp"
#include "log/Log.hpp"
#include "log/Logger.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/SaveCreationSource.hpp"
#include "orvane/cloud/client/CloudConnectionLoader.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/network/NetworkKillScores.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "orvane/tools/controller/DevelopmentBuildOnly.hpp"
#include "rooms/DisconnectCause.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/StoredSettingsStore.hpp"

namespace gralmok {
namespace {
constexpr const char* kTag = "app";
constexpr const char* kCloudLayer = "Cloud/CloudLayer";

engine::WorldDef MakeWorldDef(const Options& o) {
  engine::WorldDef def;
  def.name = "client";
  def.clock = o.VirtualClock() ? engine::ClockKind::Virtual : engine::ClockKind::Real;
  return def;
}
// A run that keeps its settings in memory keeps its account there too, so it
// leaves nothing behind.
std::string EmbeddedBackendDb(const Options& o) {
  if (!o.backendDb.empty()) return o.backendDb;
  return o.inMemorySettings ? ":memory:" : "";
}
}  // namespace

// Follows the room client's connection for the run summary, through the
// events the game's one listener of the client relays.
class ClientApp::RoomsWatcher final {
 public:
  RoomsWatcher(std::string& state, std::string where) : state_(state), where_(std::move(where)) {
    orvane::network::NetworkCallbacks* cb = orvane::network::NetworkCallbacks::Instance();
    ids_[0] = cb->ConnectedToMaster.Add([this] { state_ = where_ + ", connected to the master server"; });
    ids_[1] = cb->FailedToConnectToService.Add([this](rooms::DisconnectCause cause) {
      state_ = where_ + ", failed to connect (" + std::string(rooms::DisconnectCauseName(cause)) + ")";
    });
    ids_[2] = cb->ConnectionFail.Add([this](rooms::DisconnectCause cause) {
      state_ = where_ + ", connection lost (" + std::string(rooms::DisconnectCauseName(cause)) + ")";
    });
    ids_[3] = cb->JoinedRoom.Add([this] { state_ = where_ + ", in a room"; });
  }
  // In the world's scope.
  ~RoomsWatcher() {
    if (!orvane::network::NetworkCallbacks::hasInstance()) return;
    orvane::network::NetworkCallbacks* cb = orvane::network::NetworkCallbacks::Instance();
    cb->ConnectedToMaster.Remove(ids_[0]);
    cb->FailedToConnectToService.Remove(ids_[1]);
    cb->ConnectionFail.Remove(ids_[2]);
    cb->JoinedRoom.Remove(ids_[3]);
  }

 private:
  engine::CallbackId ids_[4] = {};
  std::string& state_;
  std::string where_;
};

// Keeps the text of the last error line for a session's failure report, and
// counts the warning and error lines the game wrote.
class ClientApp::LastErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::string Last() {
    std::lock_guard lock(mutex_);
    return last_;
  }
  std::string LastWarning() {
    std::lock_guard lock(mutex_);
    return lastWarning_;
  }
  int Warnings() {
    std::lock_guard lock(mutex_);
    return warnings_;
  }
  int Errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level < spdlog::level::warn) return;
    std::string line(msg.logger_name.data(), msg.logger_name.size());
    line += ": ";
    line.append(msg.payload.data(), msg.payload.size());
    if (msg.level == spdlog::level::warn) {
      ++warnings_;
      lastWarning_ = std::move(line);
    } else {
      ++errors_;
      last_ = std::move(line);
    }
  }
  void flush_() override {}

 private:
  std::string last_;
  std::string lastWarning_;
  int warnings_ = 0;
  int errors_ = 0;
};

ClientApp::ClientApp(const Options& options, ClientHost host)
    : options_(options), host_(std::move(host)), world_(MakeWorldDef(options)) {}

ClientApp::~ClientApp() {
  if (errorSink_) logging::Logger::Current().RemoveSink(errorSinkId_);
  engine::World::Scope scope(world_);
  if (sceneLoadedId_ != 0) engine::Scenes::Of(world_).SceneLoaded().Remove(sceneLoadedId_);
  session_.reset();
  orvane::gralmok::IRoomSession::Install(nullptr);
  cloudWatcher_.reset();
  roomsWatcher_.reset();
  if (rooms_) rooms_->Disconnect();
  rooms_.reset();
  if (embeddedRooms_) embeddedRooms_->DetachFromWorld();
  embeddedRooms_.reset();
  orvane::cloud::BackendClient::Install(nullptr);
  if (backend_) backend_->Shutdown();
  backend_.reset();
  embeddedBackend_.reset();
}

bool ClientApp::Start() {
  engine::World::Scope scope(world_);
  // Templates and scenes name these component types, so they must be known
  // before the first scene is read.
  engine::RegisterAnimationComponents();
  engine::RegisterAudioComponents();
  engine::RegisterRenderComponents();
  engine::ui::RegisterComponents();
  orvane::gralmok::EnsureGameInputComponents();
  if (!options_.dataRoot.empty()) engine::Resources::Of(world_).SetDataRoot(options_.dataRoot);
  // Before any scene: developer-only content is kept or dropped as it is made.
  if (options_.development) orvane::tools::DevelopmentBuildOnly::SetDevelopmentBuild(true);
  // Layers and input axes before any scene names them.
  engine::ProjectSettings::Load(world_);

  if (!options_.inMemorySettings) {
    auto def = engine::StoredSettingsDef::ForProfile(options_.profile);
    if (!def) {
      std::fprintf(stderr, "gralmok: no usable settings file for profile \"%s\"\n", options_.profile.c_str());
      return false;
    }
    auto& settings = world_.EmplaceService<engine::StoredSettings>(*def);
    settingsPath_ = settings.Persistent() ? settings.Path() : "memory (the file could not be opened)";
  } else {
    world_.Service<engine::StoredSettings>();
    settingsPath_ = "memory";
  }

  StartBackend();
  StartRooms();
  // Before the scene: its animals ask for the room when they are created.
  roomSession_ = std::make_unique<GameRoomSession>(rooms_.get());
  orvane::gralmok::IRoomSession::Install(roomSession_.get());
  // Kill scores are kept for as long as the client runs, across scenes.
  engine::Object* scores = engine::Object::Create("NetworkKillScores");
  scores->AddComponent<orvane::network::NetworkKillScores>();
  scores->KeepAcrossSceneLoads();

  // Without a backend to reach the cloud layer starts offline.
  if (!backend_) CloudStartWatcher::SwitchToOffline();
  if (options_.Session()) {
    StartSession();
    return true;
  }
  return LoadSingleScene();
}

bool ClientApp::LoadSingleScene() {
  StartCloudLayer();
  engine::Scenes::Of(world_).Load(options_.scene);
  world_.Step(0.0f);  // a single load happens at the end of a frame
  const engine::Scene scene = engine::Scenes::Of(world_).FindByName(options_.scene);
  if (!scene.IsLoaded()) {
    std::fprintf(stderr, "gralmok: scene \"%s\" could not be loaded\n", options_.scene.c_str());
    return false;
  }
  PrepareLoadedScene(scene);
  // The layer has run its first frame: the start can go.
  if (cloudWatcher_) orvane::cloud::CloudConnectionLoader::Instance()->StartConnection();
  return true;
}

// The game's own road from its first scene; every scene it loads on the way
// is prepared as a single scene is.
void ClientApp::StartSession() {
  errorSink_ = std::make_shared<LastErrorSink>();
  errorSinkId_ = logging::Logger::Current().AddSink(errorSink_);
  SessionDriver::Def def;
  def.roomSeconds = options_.roomSeconds;
  def.stageTimeout = options_.stageSeconds;
  def.arena = options_.arena;
  def.autoplayBot = options_.autoplayBot;
  def.lastError = [sink = errorSink_] { return sink->Last(); };
  if (!host_.nickname.empty()) def.nickname = host_.nickname;
  def.typeSteps = host_.typeSteps;
  def.roomDoings = host_.roomDoings;
  session_ = std::make_unique<SessionDriver>(world_, rooms_.get(), def);
  session_->Attach();
  sceneLoadedId_ = engine::Scenes::Of(world_).SceneLoaded().Add(
      [this](engine::Scene scene, engine::LoadMode) { PrepareLoadedScene(scene); });
  engine::Scenes::Of(world_).Load(SessionDriver::kFirstScene);
}

void ClientApp::PrepareLoadedScene(const engine::Scene& scene) {
  // The services scene brings the cloud layer: its start is followed from now on.
  if (scene.Name() == SessionDriver::kServicesScene && !cloudWatcher_)
    cloudWatcher_ = std::make_unique<CloudStartWatcher>();
  BuildNavigationMesh(scene);
  InitializeSceneCharacters();
}

// A single scene's cloud layer (client, controllers, parser), kept across
// scene loads; in a session the services scene carries it.
void ClientApp::StartCloudLayer() {
  engine::Object* layer = engine::InstantiateTemplate(kCloudLayer);
  if (!layer) {
    logging::Error(kTag, "no cloud layer (\"{}\"): the game runs without the backend", kCloudLayer);
    return;
  }
  layer->KeepAcrossSceneLoads();
  cloudWatcher_ = std::make_unique<CloudStartWatcher>();
}

// A scene whose settings ask for it walks its animals on a mesh built from
// its colliders marked navigation-static.
void ClientApp::BuildNavigationMesh(const engine::Scene& scene) {
  const nlohmann::json& settings = scene.Settings();
  const auto wanted = settings.find("navigationMesh");
  if (wanted == settings.end() || !wanted->is_boolean() || !wanted->get<bool>()) return;
  std::string error;
  if (!engine::Navigation::Of(world_).BuildFromScene({}, &error))
    logging::Error(kTag, "scene \"{}\": no navigation mesh: {}", scene.Name(), error);
}

// Characters placed in a scene take the data named after them
// ("Characters/WolfData" for "Wolf") until spawning and player set-up do it.
void ClientApp::InitializeSceneCharacters() {
  std::vector<orvane::common::CharacterInitializer*> initializers;
  engine::FindAll<orvane::common::CharacterInitializer>(initializers);
  for (orvane::common::CharacterInitializer* initializer : initializers) {
    if (initializer->CharacterData()) continue;
    const std::string path = "Characters/" + initializer->Name() + "Data";
    if (auto data = engine::Resources::Load<orvane::common::SpecificCharacterData>(path))
      initializer->Initialize(data);
  }
}

std::shared_ptr<baas::Service> ClientApp::OpenEmbeddedBackend(const std::string& db,
                                                              std::optional<int> abTestingId,
                                                              std::string& error) {
  baas::ServiceDef serviceDef;
  if (!baas::ReadServiceSettings("", serviceDef, error)) return nullptr;
  if (abTestingId) serviceDef.abTestingId = [id = *abTestingId] { return id; };
  // A fresh backend serves the shipped default documents.
  const std::filesystem::path seeds =
      engine::Resources::Of(engine::World::Get()).DataRoot() / "cloud" / "entities.json";
  std::string seedError;
  if (!baas::ReadSeedEntities(seeds.string(), serviceDef.seedEntities, seedError))
    logging::Error(kTag, "no default backend documents: {}", seedError);
  return baas::OpenEmbeddedService(serviceDef, db, error);
}

void ClientApp::StartBackend() {
  baas::ClientDef def;
  // The version the backend checks is the one the entity ids carry.
  def.appVersion = engine::Application::Current().version;
  if (host_.backend) {
    embeddedBackend_ = host_.backend;
    backendState_ = "the host's";
  } else if (options_.backendUrl.empty()) {
    std::string error;
    if (!(embeddedBackend_ = OpenEmbeddedBackend(EmbeddedBackendDb(options_), host_.abTestingId, error))) {
      logging::Error(kTag, "embedded backend unavailable: {}", error);
      backendState_ = "unavailable (" + error + ")";
      return;
    }
    backendState_ = "embedded";
  } else {
    def.serviceUrl = options_.backendUrl;
    backendState_ = options_.backendUrl;
  }
  backend_ = std::make_unique<baas::Client>(
      &world_, def, embeddedBackend_,
      std::make_shared<baas::StoredSettingsStore>(world_.Service<engine::StoredSettings>()));
  backend_->Initialize();
  // The cloud layer's components find the client here.
  orvane::cloud::BackendClient::Install(backend_.get());
  orvane::cloud::UseBackendTimeForSaveCreation(world_);
}

void ClientApp::StartRooms() {
  rooms::ClientDef def;
  std::string where;
  if (host_.rooms) {
    def = *host_.rooms;
    where = "the host's";
  } else if (options_.roomsAddress.empty()) {
    rooms::EmbeddedRoomsDef embedded;
    embedded.server.customTypes = orvane::network::NetworkCustomTypeForms::All();
    embeddedRooms_ = std::make_unique<rooms::EmbeddedRooms>(std::move(embedded));
    // Before the client, so the client sees each frame's server traffic.
    embeddedRooms_->AttachToWorld(world_);
    def = embeddedRooms_->ClientDefFor();
    where = "embedded";
  } else {
    def.regions = {{"eu", options_.roomsAddress}};
    def.connector = rooms::EnetClientTransport::Connector();
    where = options_.roomsAddress;
  }
  roomsSettings_ = std::make_unique<rooms::StoredSettingsStore>(world_.Service<engine::StoredSettings>());
  def.settings = roomsSettings_.get();
  rooms_ = std::make_unique<rooms::RoomClient>(def);
  rooms_->AttachToWorld(world_);
  // The start scene's ConnectToNetworkController connects; a scene without
  // one leaves the client disconnected.
  roomsWatcher_ = std::make_unique<RoomsWatcher>(roomsState_, where);
  roomsState_ = where + ", not connected";
}

void ClientApp::Frame() {
  if (options_.VirtualClock())
    world_.Step(1.0f / static_cast<float>(options_.frameRate));
  else if (world_.ShouldRunFrames())
    world_.Step();
  if (!session_) return;
  engine::World::Scope scope(world_);
  session_->AfterFrame();
}

void ClientApp::Run(const std::atomic<bool>& stop) {
  auto checkStop = [&] {
    if (stop.load() && !world_.QuitRequested()) {
      engine::World::Scope scope(world_);
      world_.Quit();
    }
    return world_.QuitRequested();
  };
  const float frameDt = 1.0f / static_cast<float>(options_.frameRate);
  const auto wallStart = std::chrono::steady_clock::now();
  const auto frameLen =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameDt));
  auto nextFrame = wallStart;
  auto paced = [&] {
    if (options_.VirtualClock()) return;
    nextFrame += frameLen;
    std::this_thread::sleep_until(nextFrame);
  };
  if (session_) {
    while (!checkStop() && !session_->Finished()) {
      Frame();
      paced();
    }
    // A session ends right after leaving the room, with that game's save
    // still on its way: let it reach the backend (for at most a few
    // seconds) before the client shuts down and cancels it.
    const auto saveOnItsWay = [this] {
      engine::World::Scope scope(world_);
      return backend_ &&
             (backend_->Outstanding() > 0 || CloudStartWatcher::LatestProgress().waitingForBackend);
    };
    for (int f = 0; f < 300 && saveOnItsWay() && !checkStop(); ++f) {
      Frame();
      paced();
    }
    if (options_.development && session_->Complete()) {
      toolsVisit_ = std::make_unique<DeveloperToolsVisit>(world_);
      while (!checkStop() && !toolsVisit_->Finished()) {
        Frame();
        engine::World::Scope scope(world_);
        toolsVisit_->AfterFrame();
        paced();
      }
    }
  } else if (options_.frames >= 0) {
    for (long f = 0; f < options_.frames && !checkStop(); ++f) world_.Step(frameDt);
  } else {
    while (!checkStop() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() <
               options_.seconds) {
      if (world_.ShouldRunFrames()) world_.Step();
      paced();
    }
  }
  wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

std::size_t ClientApp::CharacterCount() {
  engine::World::Scope scope(world_);
  std::vector<orvane::common::CharacterCache*> caches;
  engine::FindAll<orvane::common::CharacterCache>(caches);
  return caches.size();
}

void ClientApp::PrintSummary() {
  const engine::Time& t = world_.GetTime();
  std::printf("gralmok: %s clock, %llu frames, game time %.3f s, fixed steps to %.3f s, wall %.3f s\n",
              options_.VirtualClock() ? "virtual" : "real", static_cast<unsigned long long>(t.frameCount),
              t.time, t.fixedTime, wallSeconds_);
  if (session_) {
    engine::World::Scope scope(world_);
    session_->PrintSummary(wallSeconds_);
    if (errorSink_) {
      const std::string error = errorSink_->Last();
      const std::string warning = errorSink_->LastWarning();
      std::printf("gralmok: log: %d warnings, %d errors; last warning: %s; last error: %s\n",
                  errorSink_->Warnings(), errorSink_->Errors(), warning.empty() ? "none" : warning.c_str(),
                  error.empty() ? "none" : error.c_str());
    }
    if (toolsVisit_)
      std::printf("gralmok: developer tools visit %s\n", toolsVisit_->Failed() ? "failed" : "complete");
  } else {
    std::printf("gralmok: scene \"%s\", %zu objects, %zu characters\n", options_.scene.c_str(),
                world_.Objects().ObjectCount(), CharacterCount());
  }
  std::printf("gralmok: %s build%s\n",
              orvane::tools::DevelopmentBuildOnly::kDevelopmentBuildKind ? "development" : "release",
              options_.development ? ", run as a development build" : "");
  std::printf("gralmok: settings %s (profile \"%s\")\n", settingsPath_.c_str(), options_.profile.c_str());
  std::printf("gralmok: backend %s\n", backendState_.c_str());
  {
    engine::World::Scope scope(world_);
    std::printf("gralmok: cloud %s, version %s\n",
                cloudWatcher_ ? cloudWatcher_->Summary().c_str() : "not started",
                engine::Application::Current().version.c_str());
    std::printf("gralmok: split tests: %s\n", CloudStartWatcher::SplitTests().c_str());
  }
  std::printf("gralmok: rooms %s\n", roomsState_.c_str());
}

}  // namespace gralmok

namespace gralmok {
int ClientApp::ExitCode() const {
  if (session_ && !session_->Complete()) return 1;
  return toolsVisit_ && toolsVisit_->Failed() ? 1 : 0;
}
}  // namespace gralmok
