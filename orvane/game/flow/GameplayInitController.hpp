#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "rooms/Value.hpp"

namespace orvane::gralmok {

// The gameplay start. The master client opens its room; any other participant
// resumes the message queue and waits for the master client's initialisation
// event, and raises InitMessageFailed when it does not come in time.
class GameplayInitController : public engine::Component {
 public:
  GameplayInitController() = default;
  GameplayInitController(const GameplayInitController& o)
      : Component(o), waitingForInitEventTime(o.waitingForInitEventTime) {}
  GameplayInitController& operator=(const GameplayInitController& o) {
    waitingForInitEventTime = o.waitingForInitEventTime;
    return *this;
  }

  bool InitEventReceived() const { return received_; }

  void OnStart() override;
  void OnDestroy() override;

  float waitingForInitEventTime = 10.0f;  // seconds of game time

  ENGINE_FIELDS(GameplayInitController, waitingForInitEventTime)

 private:
  engine::Routine WaitForInitEvent();
  void OnInitEvent(const rooms::Value& content);
  void StopListening();

  int handlerId_ = 0;
  bool received_ = false;
};

}  // namespace orvane::gralmok
