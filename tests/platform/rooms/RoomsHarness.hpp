/*
 * Runs one RoomServer per region and a set of clients, each with its own World, over one shared
 * LoopbackNetwork, so tests drive real client and server code on a single thread. Connectors and
 * clocks from the network are wired into each client, and what a client is told lands in its
 * Recorder. Requests only start something: the test must then step frames until the outcome shows,
 * which is what Connect and MeetInOneRoom do through StepUntil.
 */
#pragma once
// A few client worlds and a server in one process, stepped in lockstep on
// the virtual clock of an in-process network.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "rooms/ClientListener.hpp"
#include "rooms/LoopbackNetwork.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomServer.hpp"

namespace roomstest {

// Records every notification as a line, and the arguments tests look at.
struct Recorder : rooms::ClientListener {
  // Player arrivals, departures, master switches and property changes go to their own vectors
  // instead, so Has and Count never find them here.
  std::vector<std::string> log;
  // Codes from create, join, random join and property failures share this list in order of
  // arrival; the matching log line tells which kind each was.
  std::vector<std::int16_t> failures;
  std::vector<rooms::PropertyTable> roomChanges;
  std::vector<std::pair<int, rooms::PropertyTable>> playerChanges;
  std::vector<int> entered, left, masters;
  std::vector<rooms::DisconnectCause> causes;

  // Matches whole lines over the entire history. Nothing here clears the log, so to see that an
  // event happened a second time, compare Count before and after.
  bool Has(const std::string& s) const {
    for (const auto& l : log)
      if (l == s) return true;
    return false;
  }
  int Count(const std::string& s) const {
    int n = 0;
    for (const auto& l : log) n += l == s ? 1 : 0;
    return n;
  }
  void OnConnectedToService() override { log.push_back("ConnectedToService"); }
  void OnConnectedToMaster() override { log.push_back("ConnectedToMaster"); }
  void OnFailedToConnectToService(rooms::DisconnectCause c) override {
    log.push_back("FailedToConnect");
    causes.push_back(c);
  }
  void OnConnectionFail(rooms::DisconnectCause c) override {
    log.push_back("ConnectionFail");
    causes.push_back(c);
  }
  void OnDisconnectedFromService() override { log.push_back("Disconnected"); }
  void OnMaxCcuReached() override { log.push_back("MaxCcuReached"); }
  void OnJoinedLobby() override { log.push_back("JoinedLobby"); }
  void OnLeftLobby() override { log.push_back("LeftLobby"); }
  void OnRoomListUpdate() override { log.push_back("RoomListUpdate"); }
  void OnCreatedRoom() override { log.push_back("CreatedRoom"); }
  void OnCreateRoomFailed(std::int16_t code, const std::string&) override {
    log.push_back("CreateRoomFailed");
    failures.push_back(code);
  }
  void OnJoinedRoom() override { log.push_back("JoinedRoom"); }
  void OnJoinRoomFailed(std::int16_t code, const std::string&) override {
    log.push_back("JoinRoomFailed");
    failures.push_back(code);
  }
  void OnRandomJoinFailed(std::int16_t code, const std::string&) override {
    log.push_back("RandomJoinFailed");
    failures.push_back(code);
  }
  void OnLeftRoom() override { log.push_back("LeftRoom"); }
  void OnPlayerEntered(const rooms::Player& p) override { entered.push_back(p.actorNumber); }
  void OnPlayerLeft(const rooms::Player& p) override { left.push_back(p.actorNumber); }
  void OnMasterClientSwitched(const rooms::Player& p) override { masters.push_back(p.actorNumber); }
  void OnRoomPropertiesChanged(const rooms::PropertyTable& t) override { roomChanges.push_back(t); }
  void OnPlayerPropertiesChanged(const rooms::Player& p, const rooms::PropertyTable& t) override {
    playerChanges.emplace_back(p.actorNumber, t);
  }
  void OnPropertiesRejected(std::int16_t code, const std::string&) override {
    log.push_back("PropertiesRejected");
    failures.push_back(code);
  }
};

// Members are destroyed from the bottom up, so the client goes before the world it is attached to.
struct TestClient {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
  Recorder rec;
  rooms::RoomClient* operator->() { return client.get(); }
};

class Harness {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // Without a seed the servers draw theirs as a real one does.
  explicit Harness(std::vector<std::string> regions = {"eu"}, std::optional<std::uint64_t> seed = 7,
                   const rooms::ServerDef& server = {})
      : net_(seed.value_or(7)) {
    for (const auto& r : regions) {
      rooms::ServerDef def = server;
      def.region = r;
      // Overrides any seed in `server`. An empty seed stays empty here, though the network itself
      // still falls back to 7.
      def.seed = seed;
      servers_.push_back(std::make_unique<rooms::RoomServer>(def, net_.Listen(r)));
      // The region's name doubles as its address on the network, matching the name passed to
      // Listen.
      regionAddresses_.push_back({r, r});
    }
  }

  rooms::LoopbackNetwork& Net() { return net_; }
  rooms::RoomServer& Server(std::size_t i = 0) { return *servers_[i]; }

  // The reference stays valid as more clients are added, because the vector moves only the owning
  // pointers. It ends with RemoveClient or the harness.
  TestClient& AddClient(const std::string& name, rooms::ClientDef def = {}) {
    if (def.userId.empty()) def.userId = name;
    return Add(name, std::move(def));
  }
  // A client that claims no user id: the server names it.
  TestClient& AddGuest(const std::string& name) { return Add(name, {}); }
  TestClient& Add(const std::string& name, rooms::ClientDef def) {
    auto c = std::make_unique<TestClient>();
    engine::WorldDef wd;
    wd.name = name;
    c->world = std::make_unique<engine::World>(wd);
    def.nickname = name;
    // Defaults fill only what the caller left unset, so a test can bring its own regions,
    // connector or clock.
    if (def.regions.empty()) def.regions = regionAddresses_;
    if (!def.connector) def.connector = net_.Connector(name);
    if (!def.clock) def.clock = net_.Clock();
    c->client = std::make_unique<rooms::RoomClient>(def);
    c->client->AttachToWorld(*c->world);
    // The listener is registered by address, which is why each TestClient lives on the heap and is
    // never moved.
    c->client->AddListener(&c->rec);
    clients_.push_back(std::move(c));
    return *clients_.back();
  }
  // Finds the client by address and does nothing if it is not held here. Afterwards the caller's
  // reference dangles.
  void RemoveClient(TestClient& c) {
    for (auto it = clients_.begin(); it != clients_.end(); ++it)
      if (it->get() == &c) {
        clients_.erase(it);
        return;
      }
  }

  // Servers update before the worlds step, so what a client does in its step is seen by a server's
  // Update in the next frame at the earliest.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      net_.Advance(kDt);
      for (auto& s : servers_) s->Update();
      for (auto& c : clients_) c->world->Step(kDt);
    }
  }
  // The 0.5 rounds to the nearest frame. As a float, kDt is slightly above 1/60, so 2.0 / kDt
  // falls just under 120 and a bare cast would give 119.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
  // Steps until the condition holds; false after `maxSeconds`.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 5.0) {
    // Truncates, so the default 5.0 seconds gives 299 frames. The condition is tested before each
    // step and once after the last; if it already holds, no time passes.
    const int frames = static_cast<int>(maxSeconds / kDt);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  bool Connect(TestClient& c, const std::string& version = "1.0") {
    c->ConnectToRegion("eu", version);
    return StepUntil([&] { return c->IsConnectedAndReady(); });
  }

  // Both connected, `a` makes the room and `b` joins it.
  bool MeetInOneRoom(TestClient& a, TestClient& b, const std::string& room = "r") {
    // Each step waits for the one before: the room has to exist before `b` can join it by name.
    if (!Connect(a) || !Connect(b)) return false;
    a->CreateRoom(room, {});
    if (!StepUntil([&] { return a->InRoom(); })) return false;
    b->JoinRoom(room);
    return StepUntil([&] { return b->InRoom(); });
  }

 private:
  // Declared first so that it is destroyed last, after the servers and clients that use its
  // connections and clock.
  rooms::LoopbackNetwork net_;
  std::vector<std::unique_ptr<rooms::RoomServer>> servers_;
  std::vector<rooms::RegionAddress> regionAddresses_;
  std::vector<std::unique_ptr<TestClient>> clients_;
};

}  // namespace roomstest
