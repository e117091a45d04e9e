/*
 * Takes a client from scene start to a playable world, by one of two paths that meet at
 * LoadGameplayScenes. A master, or a client outside a room, loads at once; a joiner waits for the
 * init event, which OnInitEvent stores in pendingInitEvent before loading. The scene manager's
 * onScenesLoaded then starts InitializeGameplay, which applies the stored event, resumes delivery
 * and makes the local player. Both room event handlers are tracked by id, with 0 meaning that none
 * is registered.
 */
#include "orvane/game/flow/GameplayInitController.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplayInitController);
ENGINE_TYPE(GameplayInitController);
// These methods are started by their name as a string, through StartRoutine and Invoke, so a
// rename has to change the string as well.
ENGINE_METHOD(GameplayInitController, WaitForInitEvent);
ENGINE_METHOD(GameplayInitController, InitializeGameplay);
ENGINE_METHOD(GameplayInitController, OpenRoom);

namespace {
constexpr const char* kTag = "flow";
constexpr float kOpenRoomDelay = 1.0f;
}  // namespace

void GameplayInitController::OnCreate() { GameConfigManager::Instance()->Initialize(); }

void GameplayInitController::OnEnable() {
  GameplaySceneManager::Instance()->onScenesLoaded.Add(this, &GameplayInitController::OnGameplayScenesLoaded);
  network::NetworkCallbacks::Instance()->PlayerConnected.Add(this,
                                                             &GameplayInitController::OnPlayerConnected);
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld())) {
    // Dropping a previous registration first keeps one request handler at most, since the id field
    // can hold only one.
    RemoveRequestHandler();
    // The lambda captures a Ref and tests it on every event, so it does nothing once the Ref no
    // longer yields the controller.
    requestHandlerId_ = client->AddEventHandler([self = engine::Ref<GameplayInitController>(this)](
                                                    std::uint8_t code, const rooms::Value&, int sender) {
      GameplayInitController* c = self.Get();
      if (c && code == InitEventHandler::kInitRequestEventCode) c->OnInitRequest(sender);
    });
  }
}

void GameplayInitController::OnDisable() {
  // The hasInstance tests keep teardown from asking for a singleton that has already gone.
  if (GameplaySceneManager::hasInstance()) GameplaySceneManager::Instance()->onScenesLoaded.RemoveOwner(this);
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(this);
  // Ends a wait in progress, which would otherwise run on to its failure branch and could leave
  // the room after this component was disabled.
  StopAllRoutines();
  // A handler left behind would take a late event and switch delivery off
  // with nobody left to switch it on again.
  RemoveInitEventHandler();
  RemoveRequestHandler();
}

void GameplayInitController::OnStart() {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  // Outside a room (a scene run on its own) there is no master to wait for.
  if (!client || !client->InRoom() || client->IsMasterClient())
    LoadGameplayScenes();
  else
    StartRoutine("WaitForInitEvent");
}

void GameplayInitController::LoadGameplayScenes() { GameplaySceneManager::Instance()->Load(); }

// Waits once, then asks and waits again for each request. With the defaults of 3 s and 2 requests
// it asks at 3 s and 6 s and gives up at 9 s; with zero or fewer requests it gives up after the
// first wait. It has no success branch: OnInitEvent stops it from outside.
engine::Routine GameplayInitController::WaitForInitEvent() {
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld())) {
    // The handler has to be in place before delivery is switched on below, or the init event could
    // pass with nobody listening.
    RemoveInitEventHandler();
    initEventHandlerId_ =
        client->AddEventHandler([self = engine::Ref<GameplayInitController>(this)](
                                    std::uint8_t code, const rooms::Value& content, int sender) {
          if (GameplayInitController* c = self.Get()) c->OnInitEvent(code, content, sender);
        });
  }
  network::NetworkFacade::SetMessageQueueRunning(true);
  co_await engine::WaitSeconds{waitingForInitEventTime};
  for (int request = 1; request <= initEventRequests; ++request) {
    RequestInitEvent(request);
    co_await engine::WaitSeconds{waitingForInitEventTime};
  }
  network::NetworkCallbacks* callbacks = network::NetworkCallbacks::Instance();
  // From here on a late init event no longer starts a load, and WaitingForInitEvent turns false
  // before the failure is announced.
  RemoveInitEventHandler();
  if (!callbacks->InitMessageFailed.Empty()) {
    callbacks->InitMessageFailed.Invoke();
  } else {
    // The figure counts the first wait plus one per request, 3 * (1 + 2) = 9 s by default; max
    // keeps a negative request count from shrinking it.
    logging::Warn(kTag,
                  "No init event from the master client in {} s and nobody handles it; leaving the room",
                  waitingForInitEventTime * static_cast<float>(1 + std::max(initEventRequests, 0)));
    network::NetworkFacade::LeaveRoom();
  }
}

void GameplayInitController::OnInitEvent(std::uint8_t eventCode, const rooms::Value& content, int senderId) {
  if (eventCode != InitEventHandler::kInitEventCode) return;
  logging::Info(kTag, "Received init event from: {}", senderId);
  // Stops WaitForInitEvent, so that no further request or failure follows once the event has
  // arrived.
  StopAllRoutines();
  pendingInitEvent = content;
  // Removing the handler last: it is the one running.
  RemoveInitEventHandler();
  // Delivery stays off while the sub-scenes load. InitializeGameplay switches it on again after
  // applying the stored event, so later messages meet a world that already has that state.
  network::NetworkFacade::SetMessageQueueRunning(false);
  LoadGameplayScenes();
}

void GameplayInitController::OnGameplayScenesLoaded() { StartRoutine("InitializeGameplay"); }

engine::Routine GameplayInitController::InitializeGameplay() {
  // GameplayInitializer listens to the same callback; this frame lets it set the status to Active
  // first, whichever listener runs first.
  co_await engine::WaitFrame{};
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  // Empty on a client that did not wait, such as the master, which has nothing to apply. The reset
  // below makes sure that one event is applied once.
  if (pendingInitEvent && client && client->InRoom()) {
    InitEventHandler::Instance()->Process(*pendingInitEvent);
    pendingInitEvent.reset();
  }
  network::NetworkFacade::SetMessageQueueRunning(true);
  co_await engine::WaitFrame{};
  // OpenRoom checks for the master when it runs, not now, so a change of master during the delay
  // is taken into account.
  Invoke("OpenRoom", kOpenRoomDelay);
  if (PlayerInitManager* players = engine::FindFirst<PlayerInitManager>())
    players->InitializeMyPlayer();
  else
    logging::Error(kTag, "GameplayInitController: the gameplay scene has no player initialiser");
  // Set before the broadcast: from this point OnInitRequest answers, if this client is the master,
  // even when it became master only after joining.
  playing_ = true;
  common::Messenger<>::Broadcast("GameplayInitialized");
}

// Only the master opens: a joiner's call would reopen a room that its master
// has locked since (to leave it, or after a failed start).
void GameplayInitController::OpenRoom() {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (client && client->IsMasterClient()) network::NetworkFacade::SetRoomLocked(false);
}

void GameplayInitController::OnPlayerConnected(const rooms::Player& player) {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (client && client->IsMasterClient()) InitEventHandler::Instance()->Send(player);
}

void GameplayInitController::RequestInitEvent(int request) {
  // The time shown is the total waited so far: 3 s at the first request and 6 s at the second, by
  // default.
  logging::Warn(kTag, "No init event from the master client after {} s; asking it again ({} of {})",
                waitingForInitEventTime * static_cast<float>(request), request, initEventRequests);
  InitEventHandler::Instance()->Request();
}

// Answered only by a master that plays: one still starting (the old master
// gone while it waited) has no world yet to tell of.
void GameplayInitController::OnInitRequest(int senderId) {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  if (!playing_ || !client || !client->IsMasterClient()) return;
  const rooms::Player* player = client->FindPlayer(senderId);
  if (!player || senderId == client->LocalActor()) return;
  const double now = client->Now();
  // The first request of a player inserts the current time and is answered. Later ones are
  // measured from the last answer, not from the last request: with a 3 s wait, requests at 10, 12
  // and 13.5 s are answered at 10 and 13.5, as the ignored one does not move the stored time.
  const auto [at, first] = answeredAt_.try_emplace(senderId, now);
  if (!first && now - at->second < waitingForInitEventTime) return;
  at->second = now;
  logging::Info(kTag, "The init event asked for again by: {}", senderId);
  InitEventHandler::Instance()->Send(*player);
}

void GameplayInitController::RemoveRequestHandler() {
  if (requestHandlerId_ == 0) return;
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld()))
    client->RemoveEventHandler(requestHandlerId_);
  // The id is cleared even when no client is found, so a second call returns early.
  requestHandlerId_ = 0;
}

void GameplayInitController::RemoveInitEventHandler() {
  if (initEventHandlerId_ == 0) return;
  if (rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld()))
    client->RemoveEventHandler(initEventHandlerId_);
  initEventHandlerId_ = 0;
}

}  // namespace orvane::gralmok
