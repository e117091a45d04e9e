#include "orvane/game/teams/RoomDifficultyManager.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RoomDifficultyManager);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::IRoomDifficulties>::Provide(
    []() -> network::IRoomDifficulties* { return RoomDifficultyManager::Instance(); });

// Nobody is flagged until the save-integrity check comes, so reserved
// records are offered to no one.
bool IsEligibleForLevel(const RoomDifficulty& d, int level) {
  return !d.IsReserved() && d.isEnabled && d.minLevel <= level && level <= d.maxLevel;
}

bool IsEligibleForRegion(const RoomDifficulty& d, std::string_view region) {
  if (d.IsReserved()) return false;
  if (region.empty() || d.availableRegions.empty()) return true;
  return std::find(d.availableRegions.begin(), d.availableRegions.end(), region) != d.availableRegions.end();
}

bool IsEligible(const RoomDifficulty& d, int level, std::string_view region) {
  return IsEligibleForLevel(d, level) && IsEligibleForRegion(d, region);
}
}  // namespace

RoomDifficultySetup& RoomDifficultyManager::Setup() {
  if (!setup_) {
    setup_ = engine::Resources::Load<RoomDifficultySetup>(RoomDifficultySetup::PATH);
    if (!setup_) {
      logging::Error("teams", "RoomDifficultyManager: no room difficulties at {}; rooms get none",
                     RoomDifficultySetup::PATH);
      setup_ = std::make_shared<RoomDifficultySetup>();
    }
  }
  return *setup_;
}

const std::vector<RoomDifficulty>* RoomDifficultyManager::ListForChoice(GameMode mode) {
  if (mode == GameMode::coop) return &Setup().huntingModeRoomDifficulties;
  if (mode == GameMode::pvp) return &Setup().pvpModeRoomDifficulties;
  return nullptr;
}

const std::vector<RoomDifficulty>& RoomDifficultyManager::GetRoomDifficultiesForMode(GameMode mode,
                                                                                     std::string_view) {
  return mode == GameMode::coop ? Setup().huntingModeRoomDifficulties : Setup().pvpModeRoomDifficulties;
}

std::vector<int> RoomDifficultyManager::GetActiveRoomDifficulties(GameMode mode, int level,
                                                                  std::string_view region) {
  std::vector<int> ids;
  if (const std::vector<RoomDifficulty>* list = ListForChoice(mode))
    for (const RoomDifficulty& d : *list)
      if (IsEligible(d, level, region)) ids.push_back(d.id);
  return ids;
}

int RoomDifficultyManager::PickRoomDifficultyForANewRoom(GameMode mode, int level, std::string_view region) {
  const std::vector<RoomDifficulty>* list = ListForChoice(mode);
  if (!list || list->empty()) return -1;
  float sum = 0.0f;
  for (const RoomDifficulty& d : *list)
    if (IsEligible(d, level, region)) sum += d.weight;
  engine::Random& random = GetWorld().GetRandom();
  const float r = random.Range(0.0f, sum);
  float total = 0.0f;
  for (const RoomDifficulty& d : *list) {
    if (!IsEligible(d, level, region)) continue;
    total += d.weight;
    if (total > r) return d.id;
  }
  // Nothing eligible, all weights 0, or a draw of the whole sum: any of the mode's.
  return (*list)[static_cast<std::size_t>(random.Range(0, static_cast<int>(list->size())))].id;
}

}  // namespace orvane::gralmok
