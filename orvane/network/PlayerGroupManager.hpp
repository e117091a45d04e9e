#pragma once
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::network {

// Moves the local player's interest group and the groups it receives along
// with its character, at once when the player is set and then every
// refreshPeriod seconds: the player sends in the group of its cell and
// receives the cells near it.
class PlayerGroupManager : public common::SingletonBehaviour<PlayerGroupManager> {
 public:
  PlayerGroupManager() = default;
  PlayerGroupManager(const PlayerGroupManager& o)
      : SingletonBehaviour(o), player(o.player), refreshPeriod(o.refreshPeriod) {}
  PlayerGroupManager& operator=(const PlayerGroupManager& o) {
    player = o.player;
    refreshPeriod = o.refreshPeriod;
    return *this;
  }

  common::CharacterCache* Player() const { return player.Get(); }
  // Restarts the refreshing for the character, with a refresh at once.
  void SetPlayer(common::CharacterCache* character);
  int group() const { return group_; }
  const std::vector<int>& visibleGroups() const { return visibleGroups_; }

  // A copy of a with each element of b taken out once, first occurrence first.
  static std::vector<int> SubtractLists(const std::vector<int>* a, const std::vector<int>* b);
  // The same into `out`, which is neither list.
  static void SubtractLists(const std::vector<int>* a, const std::vector<int>* b, std::vector<int>& out);
  void Refresh();

  void OnStart() override { SetPlayer(player.Get()); }

  engine::Ref<common::CharacterCache> player;
  float refreshPeriod = 3.0f;

 private:
  engine::Routine RefreshGroup();

  int group_ = 0;
  std::vector<int> visibleGroups_;
  // Kept between refreshes, so that a refresh allocates nothing.
  std::vector<int> visibleScratch_;
  std::vector<int> enableScratch_;
  std::vector<int> disableScratch_;

  ENGINE_FIELDS(PlayerGroupManager, player, refreshPeriod)
};

}  // namespace orvane::network
