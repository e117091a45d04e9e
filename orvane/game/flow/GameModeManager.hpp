#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// The game mode the player chose; inside a room that carries a mode, the
// room's mode wins.
class GameModeManager : public common::SingletonBehaviour<GameModeManager>, public network::IGameModeSource {
 public:
  GameModeManager() = default;
  GameModeManager(const GameModeManager& o) : SingletonBehaviour(o), localGameMode(o.localGameMode) {}
  GameModeManager& operator=(const GameModeManager& o) {
    localGameMode = o.localGameMode;
    return *this;
  }

  GameMode gameMode() const;
  void SetGameMode(GameMode mode) { localGameMode = mode; }

  GameMode CurrentGameMode() override { return gameMode(); }

  ENGINE_FIELDS(GameModeManager, localGameMode)

 private:
  GameMode localGameMode = GameMode::coop;
};

}  // namespace orvane::gralmok
