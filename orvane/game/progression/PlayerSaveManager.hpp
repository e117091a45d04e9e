#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/progression/NetworkSetup.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// The local player's progression and save records; it tells the room flow
// the main player's level.
class PlayerSaveManager : public common::SingletonBehaviour<PlayerSaveManager>,
                          public network::IMainPlayerLevel {
 public:
  PlayerSaveManager() = default;
  PlayerSaveManager(const PlayerSaveManager& o) : SingletonBehaviour(o) {}
  PlayerSaveManager& operator=(const PlayerSaveManager&) { return *this; }

  PlayerRPGController& GetMainPlayerRPGController() { return mainPlayer_; }
  NetworkSetup& GetNetworkSetup() { return networkSetup_; }

  int MainPlayerLevel() override { return mainPlayer_.Level(); }

 private:
  PlayerRPGController mainPlayer_;
  NetworkSetup networkSetup_;
};

}  // namespace orvane::gralmok
