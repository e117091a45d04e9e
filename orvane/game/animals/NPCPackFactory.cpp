/*
 * Builds packs for spawn areas and takes them back. AcquirePack draws a type, a size and a
 * champion chance, checks that enough records are free, and lets CreatePack take them from
 * VirtualNPCFactory. The size depends on the tier: tiers 2 and 3 are adjusted to the number of
 * players, other tiers draw evenly between the bounds. Release is the counterpart and returns the
 * members to the same factory.
 */
#include "orvane/game/animals/NPCPackFactory.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/characters/SpecificCharacterDataProvider.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnRules.hpp"
#include "orvane/game/animals/VirtualNPCFactory.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCPackFactory);

namespace {
engine::Random& Rng() { return engine::World::Get().GetRandom(); }
// Both bounds can be drawn, hence the one added to the upper end.
int UniformCount(int min, int max) { return Rng().Range(min, max + 1); }
}  // namespace

VirtualNPCPackPtr NPCPackFactory::AcquirePack(const NPCSpawnArea& area, float championRatio,
                                              int playersForMaxTier2, int playersForMaxTier3) {
  outOfRecords_ = false;
  NPCSpawnRules::GetAllowedNpcTypes(area, types_);
  if (types_.empty()) return nullptr;
  const float n = static_cast<float>(types_.size());
  // The clamp covers a draw of exactly 1: with three types it would give index 3, and is held at
  // 2. A draw of 0.5 gives 1.5, so index 1.
  const std::string& type = *types_[static_cast<std::size_t>(std::clamp(Rng().Value() * n, 0.0f, n - 1.0f))];
  auto data = std::dynamic_pointer_cast<common::SpecificNPCData>(
      common::SpecificCharacterDataProvider::Instance()->GetNpcData(type));
  if (!data || !data->CustomData()) return nullptr;
  const common::NPCCustomData& custom = *data->CustomData();
  const int count = pickPackCount(custom.Tier(), custom.MinPackCount(), custom.MaxPackCount(),
                                  playersForMaxTier2, playersForMaxTier3);
  // Below tier 2 the chance is not even drawn, so the shared random generator does not advance.
  const bool champion = area.Tier() >= 2 && Rng().Value() < championRatio;
  // Checked before any record is taken. A negative count is raised to 0 first, since the cast to
  // an unsigned size would make it huge.
  if (static_cast<std::size_t>(std::max(count, 0)) > VirtualNPCFactory::Instance()->Capacity()) {
    logging::Warn("animals", "No records left for a pack of {} '{}'; spawn area {} stays free.", count, type,
                  area.ID());
    outOfRecords_ = true;
    return nullptr;
  }
  return CreatePack(type, count, champion);
}

int NPCPackFactory::pickPackCount(int tier, int min, int max, int playersForMaxTier2,
                                  int playersForMaxTier3) {
  if (tier == 3) return pickAdjustedPackCount(min, max, playersForMaxTier3);
  if (tier == 2) return pickAdjustedPackCount(min, max, playersForMaxTier2);
  return UniformCount(min, max);
}

int NPCPackFactory::pickAdjustedPackCount(int min, int max, int playersForMax) {
  const int players = static_cast<int>(common::CharacterCaches::Instance()->PlayerCaches().size());
  // With no valid player target, equal bounds or more players than the target, the size is drawn
  // evenly.
  if (playersForMax < 1 || min == max || players > playersForMax) return UniformCount(min, max);
  // The last argument can be 0 because the cases that would return it have just been handled.
  return PickAdjustedPackCount(min, max, playersForMax, players, Rng().Value(), 0);
}

int NPCPackFactory::PickAdjustedPackCount(int min, int max, int playersForMax, int players, float value,
                                          int uniform) {
  if (playersForMax < 1 || min == max || players > playersForMax) return uniform;
  // Equal bounds returned above, so this catches min above max, where the divisor below could be
  // zero or negative.
  if (min >= max) return min;
  // Each size above min gets this share of the draw. For sizes 2 to 4 with 2 of 4 players it is
  // 0.5 / 3, about 0.167.
  const float step =
      (static_cast<float>(players) / static_cast<float>(playersForMax)) / static_cast<float>(max - min + 1);
  // Tries the largest size first. In that example a draw below 0.167 gives 4, below 0.333 gives 3,
  // and the rest falls to min, 2. At the full player target the three sizes are equally likely.
  for (int k = 1; max - (k - 1) > min; ++k)
    if (value < static_cast<float>(k) * step) return max - (k - 1);
  return min;
}

VirtualNPCPackPtr NPCPackFactory::CreatePack(const std::string& type, int count, bool champion) {
  std::vector<VirtualNPCPtr> members;
  members.reserve(static_cast<std::size_t>(std::max(count, 0)));
  VirtualNPCFactory* factory = VirtualNPCFactory::Instance();
  for (int i = 0; i < count; ++i) {
    // Only the first member can be the champion. Each member gets its own level roll.
    VirtualNPCPtr member = factory->Acquire(type, champion && i == 0, Rng().Value());
    if (!member) {
      // A pack is created whole or not at all, so the records taken so far go back before giving
      // up.
      for (VirtualNPCPtr& m : members) factory->Release(std::move(m));
      return nullptr;
    }
    members.push_back(std::move(member));
  }
  return std::make_shared<VirtualNPCPack>(std::move(members));
}

void NPCPackFactory::Release(const VirtualNPCPackPtr& pack) {
  if (!pack) return;
  // Detached first: a record handed out again must not keep a dead pack's
  // handler (one more per respawn otherwise).
  pack->DetachMembers();
  VirtualNPCFactory* factory = VirtualNPCFactory::Instance();
  for (const VirtualNPCPtr& m : pack->Members()) factory->Release(m);
}

}  // namespace orvane::gralmok
