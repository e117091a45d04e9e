#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/IDenTeleports.hpp"

namespace orvane::gralmok {

// The value travels as a 32-bit integer in the start of a replayed teleport.
enum class TeleportDestinationType : std::int32_t { Den = 0, Alpha = 1 };
ENGINE_ENUM(TeleportDestinationType, Den, Alpha)

// Teleports characters to their team's den and to their leader's portal by
// running the destination's action on them: one running teleport per
// character, announced when it starts, when it is broken off and when it
// ran to its end. Every phone runs the teleports of all characters.
class TeleportController : public common::SingletonBehaviour<TeleportController>, public IDenTeleports {
 public:
  TeleportController() = default;
  TeleportController(const TeleportController& o)
      : SingletonBehaviour(o),
        denTeleportAction(o.denTeleportAction),
        alphaTeleportAction(o.alphaTeleportAction) {}
  TeleportController& operator=(const TeleportController& o) {
    denTeleportAction = o.denTeleportAction;
    alphaTeleportAction = o.alphaTeleportAction;
    return *this;
  }

  // Breaks off the character's running teleport, then runs the type's action
  // from the destination (source; none without a transform) to the character
  // (target). False, with nothing changed, when the type has no action.
  bool Teleport(TeleportDestinationType type, engine::Transform* destination, engine::Object* character);
  // Stops the character's running teleport, if any; TeleportFinished is not raised.
  void InterruptTeleport(engine::Object* character);
  // Seconds the type's action lasts; 0 without one.
  float TeleportDuration(TeleportDestinationType type);
  bool IsTeleporting(const engine::Object* character) const;

  engine::Callbacks<TeleportDestinationType, engine::Object*> TeleportStarted;
  engine::Callbacks<engine::Object*> TeleportInterrupted;
  engine::Callbacks<engine::Object*> TeleportFinished;

  // Resource paths of the action templates.
  std::string denTeleportAction;
  std::string alphaTeleportAction;

  void OnCreate() override;
  void OnDestroy() override;

  // What the animals' trees use.
  void CollectDens(std::vector<Den>& out) const override;
  engine::Callbacks<>& DenTeamsChanged() override;
  bool TeleportToDen(engine::Transform* den, engine::Object* animal) override;
  engine::Callbacks<engine::Object*>& DenTeleportFinished() override { return TeleportFinished; }
  engine::Callbacks<engine::Object*>& DenTeleportInterrupted() override { return TeleportInterrupted; }

 private:
  struct RunningTeleport {
    common::ActionRun action;
    // The pool takes the instance back before its end is announced, so the
    // run reads as over by then: the end is matched by the instance.
    engine::Ref<common::Action> instance;
    engine::CallbackId finishedId = 0;
    engine::Ref<engine::Object> character;
  };

  common::Action* TemplateFor(TeleportDestinationType type);
  void TrackTeleport(const common::ActionRun& run, engine::Object* character);
  void OnTeleportActionFinished(common::Action* instance);

  std::unordered_map<const engine::Object*, RunningTeleport> runningTeleports_;

  ENGINE_FIELDS(TeleportController, denTeleportAction, alphaTeleportAction)
};

}  // namespace orvane::gralmok
