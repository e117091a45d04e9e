#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/GameMode.hpp"

namespace orvane::gralmok {

// Keeps its object only in the listed game modes: a world sub-scene that
// several modes share carries the pieces of one mode (the arena's dens and
// its north wall, which would close the hunting trail) and switches them off
// in the others when it is loaded.
class GameModeObject : public engine::Component {
 public:
  void OnCreate() override;

  std::vector<GameMode> gameModes;

  ENGINE_FIELDS(GameModeObject, gameModes)
};

}  // namespace orvane::gralmok
