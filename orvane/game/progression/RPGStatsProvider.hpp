#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"

namespace orvane::gralmok {

// A player character's stats: one per row of the player's stat table, with
// the value the level and attributes give. Rebuilt when it starts and on
// every level-up and attribute change, once per change.
class RPGStatsProvider : public engine::Component, public common::IStatsProvider {
 public:
  RPGStatsProvider() = default;
  RPGStatsProvider(const RPGStatsProvider& o) : Component(o), playerInfo(o.playerInfo) {}
  RPGStatsProvider& operator=(const RPGStatsProvider& o) {
    playerInfo = o.playerInfo;
    return *this;
  }

  engine::Callbacks<common::IStatsProvider*>& OnChange() override { return onChange_; }
  common::CharacterStats* GetStats() override { return &stats_; }
  void RefreshStats();

  // Built as soon as the character's controller is there (a local player's
  // at once, a remote one's once its information is initialised), and again
  // when it starts; subscribes once, and the controller drops the handlers
  // with this component.
  void OnEnable() override;
  void OnStart() override;

  // The character's player information (on this object when not set).
  engine::Ref<PlayerInfo> playerInfo;

 private:
  PlayerInfo* Info();
  void HandleAttributeChange(AttributeType attribute, int level);
  void HandleLevelChange(int level);

  void SubscribeOnce();

  common::CharacterStats stats_;
  engine::Callbacks<common::IStatsProvider*> onChange_;
  bool subscribed_ = false;

  ENGINE_FIELDS(RPGStatsProvider, playerInfo)
};

}  // namespace orvane::gralmok
