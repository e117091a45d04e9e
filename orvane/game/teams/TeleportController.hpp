#pragma once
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

namespace orvane::gralmok {

enum class TeleportKind { Den = 0, Alpha = 1 };
ENGINE_ENUM(TeleportKind, Den, Alpha)

// Teleports characters to dens and to the alpha: one running teleport per
// character, announced when it starts and when it is broken off.
class TeleportController : public common::SingletonBehaviour<TeleportController> {
 public:
  // Breaks off the character's running teleport, then runs the teleport
  // action from the place (source) to the character (target).
  void Teleport(TeleportKind kind, engine::Transform* place, engine::Object* character);
  void InterruptTeleport(engine::Object* character);
  bool IsTeleporting(engine::Object* character) const;
  // Seconds a teleport of that kind lasts: its action's duration.
  float TeleportDuration(TeleportKind kind);

  engine::Callbacks<TeleportKind, engine::Object*> OnTeleportStarted;
  engine::Callbacks<engine::Object*> OnTeleportInterrupted;
  // The teleport's action ran to its end.
  engine::Callbacks<engine::Object*> TeleportFinished;

  std::string teleportAction;  // resource path of the action template

 private:
  void OnTeleportCompleted(common::Action* action);

  struct Running {
    common::ActionRun action;
    // The pool takes an instance back before its end is told: the end is
    // matched by instance.
    engine::Ref<common::Action> instance;
    engine::CallbackId completedId = 0;
  };
  std::unordered_map<const engine::Object*, Running> teleports_;

  ENGINE_FIELDS(TeleportController, teleportAction)
};

}  // namespace orvane::gralmok
