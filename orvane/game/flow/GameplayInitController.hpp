#pragma once
#include <cstdint>
#include <optional>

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
// the init event. No event within waitingForInitEventTime raises
// InitMessageFailed, whose listener leaves the room; with no listener the
// controller leaves the room itself, so the player is never left behind the
// loading screen.
class GameplayInitController : public engine::Component {
 public:
  GameplayInitController() = default;
  GameplayInitController(const GameplayInitController& o)
      : Component(o), waitingForInitEventTime(o.waitingForInitEventTime) {}
  GameplayInitController& operator=(const GameplayInitController& o) {
    waitingForInitEventTime = o.waitingForInitEventTime;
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

  float waitingForInitEventTime = 3.0f;  // seconds of game time
  std::optional<rooms::Value> pendingInitEvent;

  ENGINE_FIELDS(GameplayInitController, waitingForInitEventTime)

 private:
  void OnPlayerConnected(const rooms::Player& player);
  void RemoveInitEventHandler();

  int initEventHandlerId_ = 0;
};

}  // namespace orvane::gralmok
