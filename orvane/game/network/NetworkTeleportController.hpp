#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "rooms/Value.hpp"

namespace orvane::gralmok {

// Shares teleports across the room: the start and the break-off of a
// teleport of a character owned here go to the other phones, which run the
// same teleport on their copy (without a destination: the copy's place
// follows its movement sync). Replays send nothing, so nothing is echoed.
class NetworkTeleportController : public network::NetworkBehaviour {
 public:
  static constexpr const char* kStartTeleportRPC = "StartTeleportRPC";
  static constexpr const char* kInterruptTeleportRPC = "InterruptTeleportRPC";

  void OnCreate() override;
  void OnDestroy() override;

  // The receiving ends; arguments of another kind or count are refused.
  void StartTeleportRPC(const rooms::Value::Array& args);
  void InterruptTeleportRPC(const rooms::Value::Array& args);

 private:
  void OnTeleportStarted(TeleportDestinationType kind, engine::Object* object);
  void OnTeleportInterrupted(engine::Object* object);
  // The view id of the object's character, or nothing when it is not owned here.
  static bool SendableViewId(engine::Object* object, std::int32_t& viewId);

  engine::Ref<TeleportController> teleportController_;
};

}  // namespace orvane::gralmok
