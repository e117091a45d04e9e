#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "rooms/Player.hpp"
#include "rooms/Value.hpp"

namespace orvane::gralmok {

// Brings the freshly loaded gameplay scene to play. The room's master client
// loads the gameplay sub-scenes at once; any other client first opens
// message delivery and waits for the master's init event, then closes
// delivery, keeps the event and loads. Once the sub-scenes are there:
//
//   T              (GameplayInitializer: status Active)
//   T + 1 frame    the kept init event applied, delivery on
//   T + 2 frames   the local player (or bot) made, "GameplayInitialized"
//   T + 2 frames + 1 s   the room opened to joiners
//
// While enabled, the master client answers every player who connects with
// the init event, and once it plays, every player who asks for it again.
// A joiner that has no event after waitingForInitEventTime asks the master
// again (an event lost with a master who left, or one held up behind the
// resends of a lossy link), up to initEventRequests times, each followed by
// another wait. Only after the last wait does it raise InitMessageFailed,
// whose listener leaves the room; with no listener the controller leaves the
// room itself, so the player is never left behind the loading screen.
class GameplayInitController : public engine::Component {
 public:
  GameplayInitController() = default;
  GameplayInitController(const GameplayInitController& o)
      : Component(o),
        waitingForInitEventTime(o.waitingForInitEventTime),
        initEventRequests(o.initEventRequests) {}
  GameplayInitController& operator=(const GameplayInitController& o) {
    waitingForInitEventTime = o.waitingForInitEventTime;
    initEventRequests = o.initEventRequests;
    return *this;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void LoadGameplayScenes();
  engine::Routine WaitForInitEvent();
  void OnInitEvent(std::uint8_t eventCode, const rooms::Value& content, int senderId);
  void OnGameplayScenesLoaded();
  engine::Routine InitializeGameplay();
  // Invoked by name, a second after the local player is made.
  void OpenRoom();

  bool WaitingForInitEvent() const { return initEventHandlerId_ != 0; }

  float waitingForInitEventTime = 3.0f;  // seconds of game time, per wait
  int initEventRequests = 2;             // times a joiner asks the master again
  std::optional<rooms::Value> pendingInitEvent;

  ENGINE_FIELDS(GameplayInitController, waitingForInitEventTime, initEventRequests)

 private:
  void OnPlayerConnected(const rooms::Player& player);
  void RequestInitEvent(int request);
  void OnInitRequest(int senderId);
  void RemoveInitEventHandler();
  void RemoveRequestHandler();

  int initEventHandlerId_ = 0;
  int requestHandlerId_ = 0;
  bool playing_ = false;  // the local player is made: what an init event tells is here
  // When each asking player was last answered: a player asking again and
  // again gets one event per wait, not one per request.
  std::unordered_map<int, double> answeredAt_;
};

}  // namespace orvane::gralmok
