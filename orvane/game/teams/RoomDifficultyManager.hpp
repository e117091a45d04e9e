#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"
#include "orvane/game/config/RoomDifficultySetupHolder.hpp"
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// Chooses room difficulties: which list a mode uses (the default set, or a
// numbered set per mode with overrides per region), the ids a player may
// enter, and a weighted pick for a new room. Regions compare as exact text.
// A player the save-integrity check flags is offered only the records kept
// for flagged players, and nobody else ever is.
class RoomDifficultyManager : public common::SingletonBehaviour<RoomDifficultyManager>,
                              public network::IRoomDifficulties {
 public:
  RoomDifficultyManager() = default;
  RoomDifficultyManager(const RoomDifficultyManager& o) : SingletonBehaviour(o) {}
  RoomDifficultyManager& operator=(const RoomDifficultyManager&) { return *this; }

  std::vector<int> GetActiveRoomDifficulties(GameMode mode, int level, std::string_view region) override;
  int PickRoomDifficultyForANewRoom(GameMode mode, int level, std::string_view region) override;
  // The mode's own list, unfiltered and not copied; an empty list when the
  // numbered sets in use have none for the mode.
  const std::vector<RoomDifficulty>& GetRoomDifficultiesForMode(GameMode mode,
                                                                std::string_view region) override;

  // The data holder's, through GameConfigManager, which keeps them after
  // the first use (and where tests put others).
  RoomDifficultySetupsConfig& SetupsConfig();
  RoomDifficultySetupHolder& SetupHolder();

  // The set number a mode uses in a region: the general one, replaced by
  // every override of that region in order (the last wins).
  int GetSetupIndex(GameMode mode, std::string_view region);
  // The numbered set at GetSetupIndex, clamped into the mode's list; null
  // (logged) when the mode has no numbered set.
  const RoomDifficultySingleModeSetup* GetSingleModeSetup(GameMode mode, std::string_view region);

  bool IsEligibleForLevel(const RoomDifficulty& record, int level) const;
  bool IsEligibleForRegion(const RoomDifficulty& record, std::string_view region) const;
  std::vector<int> GetEligibleIds(const std::vector<RoomDifficulty>& list, int level,
                                  std::string_view region) const;
  // An eligible record by weight; when none has weight, one of the eligible
  // at random; when none is eligible, one of the records the player's class
  // (flagged or not) may have, logged; -1 when there is none of those either.
  int PickWeighted(const std::vector<RoomDifficulty>& list, int level, std::string_view region);
  // The eligible record at which the running sum of weights passes `draw`
  // (a draw of the whole sum gives the last with weight); -1 when the
  // eligible records weigh nothing.
  int PickAtDraw(const std::vector<RoomDifficulty>& list, int level, std::string_view region,
                 float draw) const;

  // Tests: another answer to whether the local player is flagged (by
  // default the save-integrity check of the local player's save).
  void SetFlaggedCheck(std::function<bool()> check) { flaggedCheck_ = std::move(check); }

 private:
  // Null for a mode that has no list to choose from.
  const std::vector<RoomDifficulty>* ListForChoice(GameMode mode, std::string_view region);
  bool IsPlayerFlagged() const;

  unsigned loggedMissingSets_ = 0;  // by mode bit: a missing numbered set is logged once
  std::function<bool()> flaggedCheck_;
};

}  // namespace orvane::gralmok
