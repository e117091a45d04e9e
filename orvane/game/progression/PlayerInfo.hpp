#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/IPlayerLevel.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"

namespace orvane::gralmok {

class PlayerConfig;

// Hands out a player character's progression controller. The local player's
// is the save's main controller; a remote player's character owns a
// controller over fresh records (InitializeRemote), which the networked
// player information then keeps in step with the room's player properties
// through the controller's ApplyRemote... operations. A character of this
// phone's player that nobody bound (one placed in a scene) takes the save's
// main controller on first use.
class PlayerInfo : public engine::Component, public IPlayerLevel {
 public:
  PlayerInfo() = default;
  PlayerInfo(const PlayerInfo& o) : Component(o) {}
  PlayerInfo& operator=(const PlayerInfo&) { return *this; }

  void Initialize(PlayerRPGController* controller) { mRPGController_ = controller; }
  // A controller of this character's own, at level 1 with the announced look.
  void InitializeRemote(std::string name, int gender, std::string skin);

  // Whether a controller is there (or can be bound); never logs.
  bool IsReady() const { return Bound() != nullptr; }
  // Each logs "PlayerInfo not yet initialized." and gives null before Initialize.
  PlayerRPGController* playerRPGController() const;
  PlayerSetup* playerSetup() const;
  PlayerConfig* playerConfig() const;

  int Level() const override {
    PlayerRPGController* c = Bound();
    return c ? c->Level() : 1;
  }
  engine::Callbacks<int>& OnLevelChange() override {
    PlayerRPGController* c = Bound();
    return c ? c->OnLevelChange : unboundLevelChange_;
  }

 private:
  struct OwnRecords {
    PlayerProgress progress;
    PlayerSetup setup;
    common::CurrencyStorage currencies;
    PlayerRPGController controller;
  };

  // The controller; a character of this phone's player that nobody bound
  // (one placed in a scene) takes the save's main controller.
  PlayerRPGController* Bound() const;

  mutable PlayerRPGController* mRPGController_ = nullptr;
  std::unique_ptr<OwnRecords> own_;
  engine::Callbacks<int> unboundLevelChange_;

  ENGINE_FIELDS(PlayerInfo)
};

}  // namespace orvane::gralmok
