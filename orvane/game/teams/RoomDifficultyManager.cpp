/*
 * Chooses the difficulty id for a new room: the configuration selects a list by mode and region,
 * the records are filtered by level and region, and one is drawn by weight. A flagged player is
 * matched with reserved records only, and other players never get those. The flag is asked once
 * per query and handed down, so one call judges its records by the same answer. An id of -1 means
 * that no record could be chosen.
 */
#include "orvane/game/teams/RoomDifficultyManager.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/SaveIntegrityCheck.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RoomDifficultyManager);

namespace {
// Hands over a function and not a pointer, because this initialiser runs at static initialisation,
// when no manager need exist yet.
[[maybe_unused]] const bool kProvided = common::Seam<network::IRoomDifficulties>::Provide(
    []() -> network::IRoomDifficulties* { return RoomDifficultyManager::Instance(); });

// Shared empty list, so that functions returning a reference or pointer have something that
// outlives the call.
const std::vector<RoomDifficulty> kNoDifficulties;

// What one call asks of every record; the flag is asked once per call.
struct Seeker {
  int level = 0;
  std::string_view region;
  bool flagged = false;
};

bool EligibleForLevel(const RoomDifficulty& d, int level, bool flagged) {
  // For a flagged player the reserved mark alone decides; isEnabled and the level range are not
  // looked at.
  if (flagged) return d.IsReserved();
  // Both ends of the range belong to it: 5 to 10 admits levels 5 and 10.
  return !d.IsReserved() && d.isEnabled && d.minLevel <= level && level <= d.maxLevel;
}

bool EligibleForRegion(const RoomDifficulty& d, std::string_view region, bool flagged) {
  if (flagged) return d.IsReserved();
  if (d.IsReserved()) return false;
  // A region not given, or a record that lists none, sets no limit.
  if (region.empty() || d.availableRegions.empty()) return true;
  return std::find(d.availableRegions.begin(), d.availableRegions.end(), region) != d.availableRegions.end();
}

bool Eligible(const RoomDifficulty& d, const Seeker& s) {
  return EligibleForLevel(d, s.level, s.flagged) && EligibleForRegion(d, s.region, s.flagged);
}

// A weight below 0 counts as 0, so bad data cannot make the sum run backwards.
float WeightOf(const RoomDifficulty& d) { return std::max(d.weight, 0.0f); }

// A record of the player's own class whatever its level and region: the
// reserved ones for a flagged player, the enabled unreserved ones otherwise.
bool OfPlayersClass(const RoomDifficulty& d, bool flagged) {
  return flagged ? d.IsReserved() : (!d.IsReserved() && d.isEnabled);
}

// The id of a record drawn uniformly among those `keep` accepts, or -1.
template <class Keep>
int UniformAmong(const std::vector<RoomDifficulty>& list, engine::Random& random, Keep keep) {
  // Counts the accepted records, then walks again to the drawn one: with three accepted, index 1
  // passes the first and returns the second. `keep` must answer the same on both walks, and
  // rejected records do not use up the index.
  int count = 0;
  for (const RoomDifficulty& d : list) count += keep(d) ? 1 : 0;
  if (count == 0) return -1;
  int index = random.Range(0, count);
  for (const RoomDifficulty& d : list)
    if (keep(d) && index-- == 0) return d.id;
  return -1;
}

// Returns the first record whose running weight sum exceeds the draw. With weights 1, 3 and 2, a
// draw of 0.5 takes the first, 1 the second, 4 the third, and 6 falls through to the last. Without
// an eligible record of positive weight the result is -1.
int PickAt(const std::vector<RoomDifficulty>& list, const Seeker& s, float draw) {
  float total = 0.0f;
  int last = -1;
  for (const RoomDifficulty& d : list) {
    if (!Eligible(d, s) || WeightOf(d) <= 0.0f) continue;
    total += WeightOf(d);
    last = d.id;
    if (total > draw) return d.id;
  }
  // The draw may land on the whole sum: the top end belongs to the last record.
  return last;
}

// One bit per mode for loggedMissingSets_; a mode other than coop uses the pvp bit.
unsigned ModeBit(GameMode mode) { return mode == GameMode::coop ? 1u : 2u; }
const char* ModeName(GameMode mode) { return mode == GameMode::coop ? "coop" : "pvp"; }
}  // namespace

RoomDifficultySetupsConfig& RoomDifficultyManager::SetupsConfig() {
  return GameConfigManager::Instance()->Get<RoomDifficultySetupsConfig>();
}

RoomDifficultySetupHolder& RoomDifficultyManager::SetupHolder() {
  return GameConfigManager::Instance()->Get<RoomDifficultySetupHolder>();
}

bool RoomDifficultyManager::IsPlayerFlagged() const {
  // A check that has been set replaces the look at the save entirely.
  if (flaggedCheck_) return flaggedCheck_();
  // Without a save manager, progress or currencies there is nothing to judge, and the player
  // counts as not flagged.
  if (!PlayerSaveManager::hasInstance()) return false;
  const PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  const PlayerProgress* progress = player.GetPlayerProgress();
  const common::CurrencyStorage* currencies = player.GetCurrencyStorage();
  return progress && currencies && SaveIntegrityCheck::LooksTampered(*progress, *currencies);
}

int RoomDifficultyManager::GetSetupIndex(GameMode mode, std::string_view region) {
  RoomDifficultySetupsConfig& config = SetupsConfig();
  const RoomDifficultyModeSettings* settings = &config.modeSettings;
  if (!region.empty()) {
    for (const RoomDifficultyPerRegion& entry : config.regionOverrideSettings) {
      if (entry.region != region) continue;
      if (!entry.modeSettings) {
        logging::Warn("teams",
                      "RoomDifficultyManager: the override for region '{}' has no mode settings; skipped",
                      entry.region);
        continue;
      }
      // The search goes on after a match, so of several overrides for one region the last with
      // mode settings counts.
      settings = &*entry.modeSettings;
    }
  }
  return mode == GameMode::coop ? settings->coop : settings->pvp;
}

const RoomDifficultySingleModeSetup* RoomDifficultyManager::GetSingleModeSetup(GameMode mode,
                                                                               std::string_view region) {
  RoomDifficultySetupHolder& holder = SetupHolder();
  auto& sets = mode == GameMode::coop ? holder.coopRoomDifficultySetups : holder.pvpRoomDifficultySetups;
  const RoomDifficultySingleModeSetup* set = nullptr;
  if (!sets.empty()) {
    const int last = static_cast<int>(sets.size()) - 1;
    // The index is clamped to the list: with three sets, 7 takes the last and -1 the first. The
    // chosen reference can still be empty, hence the null test below.
    set = sets[static_cast<std::size_t>(std::clamp(GetSetupIndex(mode, region), 0, last))].Get();
  }
  // The mode's bit keeps repeated calls from logging the same error again.
  if (!set && !(loggedMissingSets_ & ModeBit(mode))) {
    loggedMissingSets_ |= ModeBit(mode);
    logging::Error("teams", "RoomDifficultyManager: no numbered {} difficulty set to use; {} rooms get none",
                   ModeName(mode), ModeName(mode));
  }
  return set;
}

const std::vector<RoomDifficulty>* RoomDifficultyManager::ListForChoice(GameMode mode,
                                                                        std::string_view region) {
  if (!SetupsConfig().useDefaultSetup) {
    const RoomDifficultySingleModeSetup* set = GetSingleModeSetup(mode, region);
    // A missing set becomes an empty list, not null, so PickWeighted still runs, warns and returns
    // -1.
    return set ? &set->roomDifficulties : &kNoDifficulties;
  }
  RoomDifficultySetup& setup = GameConfigManager::Instance()->Get<RoomDifficultySetup>();
  if (mode == GameMode::coop) return &setup.huntingModeRoomDifficulties;
  if (mode == GameMode::pvp) return &setup.pvpModeRoomDifficulties;
  // Null marks a mode for which the default setup has no list; the callers turn it into no ids or
  // -1.
  return nullptr;
}

const std::vector<RoomDifficulty>& RoomDifficultyManager::GetRoomDifficultiesForMode(
    GameMode mode, std::string_view region) {
  if (!SetupsConfig().useDefaultSetup) {
    const RoomDifficultySingleModeSetup* set = GetSingleModeSetup(mode, region);
    return set ? set->roomDifficulties : kNoDifficulties;
  }
  RoomDifficultySetup& setup = GameConfigManager::Instance()->Get<RoomDifficultySetup>();
  // A reference has to be returned, so here a mode other than coop gets the pvp list, unlike in
  // ListForChoice.
  return mode == GameMode::coop ? setup.huntingModeRoomDifficulties : setup.pvpModeRoomDifficulties;
}

bool RoomDifficultyManager::IsEligibleForLevel(const RoomDifficulty& record, int level) const {
  return EligibleForLevel(record, level, IsPlayerFlagged());
}

bool RoomDifficultyManager::IsEligibleForRegion(const RoomDifficulty& record, std::string_view region) const {
  return EligibleForRegion(record, region, IsPlayerFlagged());
}

std::vector<int> RoomDifficultyManager::GetEligibleIds(const std::vector<RoomDifficulty>& list, int level,
                                                       std::string_view region) const {
  const Seeker s{level, region, IsPlayerFlagged()};
  std::vector<int> ids;
  for (const RoomDifficulty& d : list)
    if (Eligible(d, s)) ids.push_back(d.id);
  return ids;
}

int RoomDifficultyManager::PickAtDraw(const std::vector<RoomDifficulty>& list, int level,
                                      std::string_view region, float draw) const {
  // The caller supplies the draw, from 0 to the sum of the eligible weights, so the result is
  // repeatable. The fallbacks of PickWeighted do not apply.
  return PickAt(list, Seeker{level, region, IsPlayerFlagged()}, draw);
}

int RoomDifficultyManager::PickWeighted(const std::vector<RoomDifficulty>& list, int level,
                                        std::string_view region) {
  const Seeker s{level, region, IsPlayerFlagged()};
  float sum = 0.0f;
  bool anyEligible = false;
  // This pass must use the same filter and weights as PickAt, since its sum is the upper end of
  // the draw.
  for (const RoomDifficulty& d : list) {
    if (!Eligible(d, s)) continue;
    anyEligible = true;
    sum += WeightOf(d);
  }
  engine::Random& random = GetWorld().GetRandom();
  if (sum > 0.0f) return PickAt(list, s, random.Range(0.0f, sum));
  // Eligible records that all weigh 0 are drawn with equal chance, so a list without weights still
  // gives a difficulty.
  if (anyEligible) return UniformAmong(list, random, [&](const RoomDifficulty& d) { return Eligible(d, s); });
  // Nothing suits the level and region, so both are dropped and only the player's class is kept: a
  // level 50 player facing records up to 40 still gets an enabled, unreserved one.
  const int id =
      UniformAmong(list, random, [&](const RoomDifficulty& d) { return OfPlayersClass(d, s.flagged); });
  logging::Warn("teams", "RoomDifficultyManager: no room difficulty suits level {} in region '{}'{}; {}",
                s.level, s.region, s.flagged ? " for a flagged player" : "",
                id < 0 ? "the room gets none" : "a random one of the player's kind is used");
  return id;
}

std::vector<int> RoomDifficultyManager::GetActiveRoomDifficulties(GameMode mode, int level,
                                                                  std::string_view region) {
  const std::vector<RoomDifficulty>* list = ListForChoice(mode, region);
  return list ? GetEligibleIds(*list, level, region) : std::vector<int>();
}

int RoomDifficultyManager::PickRoomDifficultyForANewRoom(GameMode mode, int level, std::string_view region) {
  const std::vector<RoomDifficulty>* list = ListForChoice(mode, region);
  return list ? PickWeighted(*list, level, region) : -1;
}

}  // namespace orvane::gralmok
