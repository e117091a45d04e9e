#pragma once
// Game client worlds and the in-process room service, stepped in lockstep on
// the virtual clock. Each world runs the start scene's network pieces; its
// gameplay scene is the empty one, into which the harness puts the gameplay
// start, with an empty world, once the scene has loaded.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../game/ui/PopupStage.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplayInitController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/NetworkErrorPopupController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/network/connection/ConnectToNetworkController.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/network/connection/RoomConnector.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/RoomClient.hpp"
#include "tests/orvane/game/flow/GameplayStartFixture.hpp"

namespace nettest {

using orvane::gralmok::GameMode;

struct GameClient {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
  bool gameplayStart = true;   // put the gameplay start into the loaded gameplay scene
  bool sendsInitEvent = true;  // as master, answers newcomers with the init event
  float initEventTime = 10.0f;
  int initEventRequests = 2;  // times it asks a silent master again

  rooms::RoomClient* operator->() { return client.get(); }
  template <class F>
  auto In(F&& f) {
    engine::World::Scope scope(*world);
    return f();
  }
  orvane::gralmok::NetworkErrorPopupController& Popups() {
    engine::World::Scope scope(*world);
    return *orvane::gralmok::NetworkErrorPopupController::Instance();
  }
  bool LoadingShown() {
    engine::World::Scope scope(*world);
    return Creator().GetPopupWithType(Creator().PopupMap().SimpleLoading())->isShown;
  }
  // The network error popup that is up: its type, whether it asks, its text
  // and whether its answers carry actions.
  struct ErrorPopup {
    std::string type;
    bool query = false;
    std::string text;
    bool hasOk = false, hasNo = false;
    orvane::gralmok::GralPopup* popup = nullptr;
  };
  std::optional<ErrorPopup> ShownErrorPopup() {
    engine::World::Scope scope(*world);
    for (const auto& ref : Creator().popupList) {
      orvane::gralmok::GralPopup* p = ref.Get();
      if (!p || !p->isShown || p->PopupType() == Creator().PopupMap().SimpleLoading()) continue;
      ErrorPopup shown{p->PopupType(), false, {}, false, false, p};
      if (auto* q = dynamic_cast<orvane::gralmok::QueryPopup*>(p)) {
        shown = {p->PopupType(),
                 true,
                 q->descriptionField->text,
                 static_cast<bool>(q->OnOkClickedCustomMethod()),
                 static_cast<bool>(q->OnNoClickedCustomMethod()),
                 p};
      } else if (auto* i = dynamic_cast<orvane::gralmok::CustomInfoPopup*>(p)) {
        shown = {
            p->PopupType(), false, i->descriptionField->text, static_cast<bool>(i->OnOkClickedCustomMethod()),
            false,          p};
      }
      return shown;
    }
    return std::nullopt;
  }
  // Presses the OK button of the error popup that is up.
  void PressOk() {
    std::optional<ErrorPopup> shown = ShownErrorPopup();
    ASSERT_TRUE(shown);
    engine::World::Scope scope(*world);
    if (auto* q = dynamic_cast<orvane::gralmok::QueryPopup*>(shown->popup)) q->okButton->Press();
    if (auto* i = dynamic_cast<orvane::gralmok::CustomInfoPopup*>(shown->popup)) i->okButton->Press();
  }
  orvane::gralmok::PopupCreator& Creator() { return *orvane::gralmok::PopupCreator::Instance(); }
  orvane::network::ConnectToRoomController& Flow() {
    engine::World::Scope scope(*world);
    return *orvane::network::ConnectToRoomController::Instance();
  }
  orvane::network::RoomConnector& Rooms() {
    engine::World::Scope scope(*world);
    return *orvane::network::NetworkFacade::GetRoomConnector();
  }
};

class ConnectionHarness {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit ConnectionHarness(std::vector<std::string> regions = {"eu"}, const rooms::FaultDef& faults = {})
      : rooms_(MakeDef(std::move(regions), faults)) {}

  // A client world with the start scene's network pieces; it connects at
  // its first frame unless `connect` is false.
  struct ClientOptions {
    GameMode mode = GameMode::coop;
    int level = 1;
    bool connect = true;
    std::function<void(rooms::ClientDef&)> tweak;
  };
  GameClient& AddClient(const std::string& name, GameMode mode = GameMode::coop) {
    ClientOptions o;
    o.mode = mode;
    return AddClient(name, o);
  }
  GameClient& AddClient(const std::string& name, const ClientOptions& o) {
    auto c = std::make_unique<GameClient>();
    engine::WorldDef wd;
    wd.name = name;
    c->world = std::make_unique<engine::World>(wd);
    rooms::ClientDef def = rooms_.ClientDefFor(name, name);
    if (o.tweak) o.tweak(def);
    c->client = std::make_unique<rooms::RoomClient>(def);
    c->client->AttachToWorld(*c->world);
    {
      engine::World::Scope scope(*c->world);
      orvane::network::NetworkCallbacks::Instance();
      popuptest::PopupStage().AddNetworkPopups();
      orvane::gralmok::GameModeManager::Instance()->SetGameMode(o.mode);
      if (auto* progress = orvane::gralmok::PlayerSaveManager::Instance()
                               ->GetMainPlayerRPGController()
                               .GetPlayerProgress())
        progress->experienceStorage.SetExperienceLevel(o.level);
      orvane::gralmok::GlobalFlowController::Instance()->gameplayScene = "Empty";
      engine::Object* start = engine::Object::Create("Network");
      if (o.connect) start->AddComponent<orvane::network::ConnectToNetworkController>();
      start->AddComponent<orvane::network::ConnectToRoomController>();
    }
    clients_.push_back(std::move(c));
    return *clients_.back();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      rooms_.Step(kDt);
      for (auto& c : clients_) {
        c->world->Step(kDt);
        EnterGameplay(*c);
      }
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 5.0) {
    const int frames = static_cast<int>(maxSeconds / kDt);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  rooms::EmbeddedRooms& Rooms() { return rooms_; }

 private:
  static rooms::EmbeddedRoomsDef MakeDef(std::vector<std::string> regions, const rooms::FaultDef& faults) {
    rooms::EmbeddedRoomsDef def;
    def.regions = std::move(regions);
    def.faults = faults;
    return def;
  }

  static void EnterGameplay(GameClient& c) {
    if (!c.gameplayStart || !c.client->InRoom()) return;
    engine::World::Scope scope(*c.world);
    if (engine::FindFirst<orvane::gralmok::GameplayInitController>()) return;
    if (engine::FindFirst<orvane::network::ConnectToRoomController>())
      return;  // the gameplay scene is not in yet
    auto* start = orvane::gralmok::testing::CreateGameplayStart(
        {.waitingForInitEventTime = c.initEventTime, .initEventRequests = c.initEventRequests});
    // A master that never answers a newcomer (unless it asks again).
    if (!c.sendsInitEvent) orvane::network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(start);
  }

  rooms::EmbeddedRooms rooms_;
  std::vector<std::unique_ptr<GameClient>> clients_;
};

}  // namespace nettest
