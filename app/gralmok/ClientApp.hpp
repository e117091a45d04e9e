#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "ClientHost.hpp"
#include "GameRoomSession.hpp"
#include "Options.hpp"
#include "SessionDriver.hpp"
#include "engine/core/World.hpp"

namespace engine {
class Scene;
}
namespace baas {
class Client;
class Service;
}  // namespace baas
namespace rooms {
class EmbeddedRooms;
class RoomClient;
class SettingsStore;
}  // namespace rooms

namespace gralmok {

class CloudStartWatcher;
class DeveloperToolsVisit;

// One running game client: its world and the services the world talks to,
// started in the order the game needs them and stopped in reverse.
class ClientApp {
 public:
  explicit ClientApp(const Options& options, ClientHost host = {});
  ~ClientApp();
  ClientApp(const ClientApp&) = delete;
  ClientApp& operator=(const ClientApp&) = delete;

  // Opens settings, content and services and loads the first scene; false
  // (with a line on standard error) when the client cannot run.
  bool Start();
  // Runs frames as the options ask, until done, the world quits, or `stop`
  // (set from a signal handler) turns true; the quit then runs on this thread.
  void Run(const std::atomic<bool>& stop);
  // One frame (on the virtual clock one frame's length) and the session's
  // presses after it; Run is made of these, and a host of several clients
  // calls it for each in turn.
  void Frame();
  engine::World& World() { return world_; }
  rooms::RoomClient* Rooms() { return rooms_.get(); }
  const SessionDriver* Session() const { return session_.get(); }
  SessionDriver* Session() { return session_.get(); }
  void PrintSummary();
  // The backend a client embeds, on the storage `db` (a file, or ":memory:"),
  // serving the shipped default documents to a fresh account. In a world's
  // scope; null (with `error`) when it cannot open.
  static std::shared_ptr<baas::Service> OpenEmbeddedBackend(const std::string& db,
                                                            std::optional<int> abTestingId,
                                                            std::string& error);
  // The program's exit status: 1 when a session did not complete.
  int ExitCode() const;

 private:
  void StartBackend();
  void StartRooms();
  bool LoadSingleScene();
  void StartSession();
  void PrepareLoadedScene(const engine::Scene& scene);
  void StartCloudLayer();
  void BuildNavigationMesh(const engine::Scene& scene);
  void InitializeSceneCharacters();
  std::size_t CharacterCount();
  class RoomsWatcher;

  Options options_;
  ClientHost host_;
  engine::World world_;
  std::shared_ptr<baas::Service> embeddedBackend_;
  std::unique_ptr<baas::Client> backend_;
  std::string backendState_ = "off";
  std::unique_ptr<CloudStartWatcher> cloudWatcher_;
  std::unique_ptr<rooms::EmbeddedRooms> embeddedRooms_;
  std::unique_ptr<rooms::SettingsStore> roomsSettings_;
  std::unique_ptr<RoomsWatcher> roomsWatcher_;
  std::unique_ptr<rooms::RoomClient> rooms_;
  std::unique_ptr<GameRoomSession> roomSession_;
  std::unique_ptr<SessionDriver> session_;
  std::unique_ptr<DeveloperToolsVisit> toolsVisit_;
  class LastErrorSink;
  std::shared_ptr<LastErrorSink> errorSink_;
  std::uint64_t errorSinkId_ = 0;
  engine::CallbackId sceneLoadedId_ = 0;
  std::string roomsState_ = "off";
  std::string settingsPath_;
  double wallSeconds_ = 0.0;
};

}  // namespace gralmok
