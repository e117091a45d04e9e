#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/config/Team.hpp"

namespace engine {
class Object;
}

namespace orvane::gralmok {

// The teams' dens and the teleport home, as the animals' trees reach them.
// The teams code installs it while its teleport controller exists; without
// it an animal finds no den and every teleport home is refused.
class IDenTeleports : public common::Seam<IDenTeleports> {
 public:
  struct Den {
    Team team = Team::none;
    engine::Ref<engine::Transform> transform;
  };

  virtual ~IDenTeleports() = default;

  // Every den of the scene in the scene's order, into `out` (cleared first).
  virtual void CollectDens(std::vector<Den>& out) const = 0;
  // Raised whenever the participants' teams may have changed.
  virtual engine::Callbacks<>& DenTeamsChanged() = 0;

  // Starts the animal's teleport to the den (none: wherever the teleport
  // lands without a destination); false when refused.
  virtual bool TeleportToDen(engine::Transform* den, engine::Object* animal) = 0;
  // A teleport of a character ran to its end, or was broken off.
  virtual engine::Callbacks<engine::Object*>& DenTeleportFinished() = 0;
  virtual engine::Callbacks<engine::Object*>& DenTeleportInterrupted() = 0;
};

}  // namespace orvane::gralmok
