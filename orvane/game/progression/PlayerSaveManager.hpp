#pragma once
#include <memory>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/fighting/IMainPlayerProgress.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// How the game reaches the player save and the local player's controller.
// The save is kept weakly: when the data holder recreates it, the next
// request fetches the new one and binds the same controller to it, so
// listeners of the controller stay subscribed.
class PlayerSaveManager : public common::SingletonBehaviour<PlayerSaveManager>,
                          public network::IMainPlayerLevel,
                          public IMainPlayerProgress {
 public:
  PlayerSaveManager() = default;
  PlayerSaveManager(const PlayerSaveManager& o) : SingletonBehaviour(o) {}
  PlayerSaveManager& operator=(const PlayerSaveManager&) { return *this; }

  // Null (logged) when the data holder has no player save.
  PlayerSaveHolder* SaveHolder();
  PlayerRPGController& GetMainPlayerRPGController();

  int MainPlayerLevel() override { return GetMainPlayerRPGController().Level(); }
  engine::Callbacks<int>& OnLevelChange() override { return GetMainPlayerRPGController().OnLevelChange; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Bind();

  std::weak_ptr<PlayerSaveHolder> saveHolder_;
  PlayerRPGController mainPlayer_;
  bool bound_ = false;
  bool saveHolderRefetched_ = true;
};

}  // namespace orvane::gralmok
