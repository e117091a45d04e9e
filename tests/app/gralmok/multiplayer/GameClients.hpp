#pragma once
// Players of the shipped game in one process: each a client as the program
// starts it (first scene, menu, customisation with a typed name and a
// character type, Play and the mode) with the shipped scenes and data, all
// stepped in lockstep on one virtual clock and meeting on a room service in
// the same process (or on a `gralmok-rooms` process over UDP).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/gralmok/ClientApp.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "rooms/EmbeddedRooms.hpp"

namespace gralmok::testing {

// Runs `f` in the client's world, as the client's own code runs.
template <class F>
auto In(ClientApp& client, F&& f) {
  engine::World::Scope scope(client.World());
  return f();
}

struct GameClientsDef {
  rooms::FaultDef faults;  // of every link, drawn from the seeded generator
  std::uint64_t seed = 54;
  int frameRate = 30;
  // A room server's UDP address: the clients run on the real clock then.
  std::string roomsAddress;
};
struct PlayerDef {
  std::string nickname;
  int typeSteps = 1;  // presses of the next-type button
  bool arena = true;  // else hunting
  // The session's own doings in the room: the skill screen visit (levels
  // bought with gems, a second skill equipped) and a chat line.
  bool roomDoings = false;
  // The backend's split-test number for the new account: outside every
  // shipped test's variants, so the player plays the shipped settings (a
  // random one would change health, speed and rewards from run to run).
  int abTestingId = 99;
};

class GameClients {
 public:
  using Def = GameClientsDef;
  explicit GameClients(Def def = {}) : def_(std::move(def)) {
    rooms::EmbeddedRoomsDef roomsDef;
    roomsDef.faults = def_.faults;
    roomsDef.seed = def_.seed;
    // The server checks the game's custom values as the shipped one does.
    roomsDef.server.customTypes = orvane::network::NetworkCustomTypeForms::All();
    if (def_.roomsAddress.empty()) rooms_ = std::make_unique<rooms::EmbeddedRooms>(roomsDef);
    // What the clients keep on disk goes to a folder of this test's own.
    home_ = std::filesystem::temp_directory_path() / ("gralmok-multiplayer-" + std::to_string(getpid()));
    std::filesystem::create_directories(home_);
    setenv("ORV_DATA_HOME", home_.c_str(), 1);
  }
  ~GameClients() {
    clients_.clear();  // before the network their links run on
    rooms_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  GameClients(const GameClients&) = delete;
  GameClients& operator=(const GameClients&) = delete;

  // A client that plays its way from the first scene into the room over the
  // next frames; `id` names its user and its network link.
  ClientApp& Start(const std::string& id, const PlayerDef& player) {
    Options options;
    options.inMemorySettings = true;
    options.roomSeconds = 1e9;  // the test decides when a player leaves
    options.autoplayBot = false;
    options.arena = player.arena;
    options.frameRate = def_.frameRate;
    options.roomsAddress = def_.roomsAddress;
    ClientHost host;
    if (rooms_) host.rooms = rooms_->ClientDefFor(id, player.nickname);
    host.nickname = player.nickname;
    host.typeSteps = player.typeSteps;
    host.roomDoings = player.roomDoings;
    host.abTestingId = player.abTestingId;
    clients_.push_back(std::make_unique<ClientApp>(options, std::move(host)));
    ClientApp& client = *clients_.back();
    EXPECT_TRUE(client.Start());
    return client;
  }
  // Start, then frames until the client plays in the open room.
  ClientApp& Join(const std::string& id, const PlayerDef& player, double seconds = 60.0) {
    ClientApp& client = Start(id, player);
    EXPECT_TRUE(StepUntil([&] { return Playing(client); }, seconds))
        << player.nickname << " never got to play";
    return client;
  }
  static bool Playing(const ClientApp& client) {
    const SessionDriver* s = client.Session();
    return s && !s->Failed() && s->NextStage() == SessionDriver::Stage::RoomLeft;
  }
  // The phone is gone at once (closed, no goodbye to the room).
  void Remove(ClientApp& client) {
    std::erase_if(clients_, [&](const std::unique_ptr<ClientApp>& c) { return c.get() == &client; });
  }
  // The player presses the HUD's quit button and answers YES; frames go on
  // until it is back in customisation.
  bool Quit(ClientApp& client) {
    client.Session()->LeaveRoomNow();
    return StepUntil([&] { return client.Session()->Complete(); }, 20.0);
  }

  static bool Press(const char* path) {
    engine::Object* o = engine::FindObject(path);
    engine::ui::Button* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    EXPECT_TRUE(button) << "no button at " << path;
    if (!button) return false;
    button->Press();
    return true;
  }

  rooms::LoopbackNetwork* Network() { return rooms_ ? &rooms_->Network() : nullptr; }

  // One frame of the room service and of every client, in turn.
  // On the real clock (a room server of its own) a frame also waits out
  // its length.
  void Frame() {
    if (rooms_) rooms_->Step(1.0 / def_.frameRate);
    for (auto& c : clients_) c->Frame();
    time_ += 1.0 / def_.frameRate;
    if (!rooms_) std::this_thread::sleep_for(std::chrono::microseconds(1000000 / def_.frameRate));
  }
  void StepSeconds(double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / def_.frameRate) Frame();
  }
  // Frames until `done` holds (checked after each), for at most `seconds`
  // of game time; false when it never did.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / def_.frameRate) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  double Now() const { return time_; }

 private:
  Def def_;
  std::filesystem::path home_;
  std::unique_ptr<rooms::EmbeddedRooms> rooms_;
  std::vector<std::unique_ptr<ClientApp>> clients_;
  double time_ = 0.0;
};

}  // namespace gralmok::testing
