#pragma once
#include <memory>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/fighting/IMainPlayerProgress.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// How the game reaches the player save and the local player's controller.
// Components keep the controller across frames, and it points into the save
// record: the record it is bound to is kept alive here, and when the data
// holder replaces the record (a log-out, a log-in to another account) the
// same controller is bound to the new one at once, so listeners of the
// controller stay subscribed and nobody reads a freed record.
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
  // Binds the controller to the data holder's current save record.
  void Bind();
  // Whether `save` is still the data holder's record.
  static bool IsCurrent(const PlayerSaveHolder* save);

  std::shared_ptr<PlayerSaveHolder> save_;  // the record the controller points into
  PlayerRPGController mainPlayer_;
  bool bound_ = false;
};

}  // namespace orvane::gralmok
