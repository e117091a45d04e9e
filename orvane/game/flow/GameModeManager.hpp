#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// The mode of the game being entered, set by the mode choice.
class GameModeManager : public common::SingletonBehaviour<GameModeManager>, public network::IGameModeSource {
 public:
  GameModeManager() = default;
  GameModeManager(const GameModeManager& o) : SingletonBehaviour(o), gameMode(o.gameMode) {}
  GameModeManager& operator=(const GameModeManager& o) {
    gameMode = o.gameMode;
    return *this;
  }

  GameMode CurrentGameMode() override { return gameMode; }

  GameMode gameMode = GameMode::none;

  ENGINE_FIELDS(GameModeManager, gameMode)
};

}  // namespace orvane::gralmok
