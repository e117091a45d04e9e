#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/teams/RoomDifficultySetup.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// Chooses room difficulties from the shipped default set
// ("Configs/RoomDifficultySetup"): the ids a player may enter, and a weighted
// pick for a new room. Regions compare as exact text.
class RoomDifficultyManager : public common::SingletonBehaviour<RoomDifficultyManager>,
                              public network::IRoomDifficulties {
 public:
  RoomDifficultyManager() = default;
  RoomDifficultyManager(const RoomDifficultyManager& o) : SingletonBehaviour(o) {}
  RoomDifficultyManager& operator=(const RoomDifficultyManager&) { return *this; }

  std::vector<int> GetActiveRoomDifficulties(GameMode mode, int level, std::string_view region) override;
  int PickRoomDifficultyForANewRoom(GameMode mode, int level, std::string_view region) override;
  // The mode's own list, unfiltered: coop's for coop, pvp's for any other mode.
  const std::vector<RoomDifficulty>& GetRoomDifficultiesForMode(GameMode mode,
                                                                std::string_view region) override;

  // Replaces the shipped set (tests, the cloud configuration).
  void SetSetup(std::shared_ptr<RoomDifficultySetup> setup) { setup_ = std::move(setup); }

 private:
  RoomDifficultySetup& Setup();
  // Null for a mode without a list of its own (none).
  const std::vector<RoomDifficulty>* ListForChoice(GameMode mode);

  std::shared_ptr<RoomDifficultySetup> setup_;
};

}  // namespace orvane::gralmok
