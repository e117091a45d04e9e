#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficulty);

const common::DocumentFields<TierSpawnProbability>& TierSpawnProbability::Document() {
  static const auto fields = common::DocumentFields<TierSpawnProbability>()
                                 .Integer("Tier", &TierSpawnProbability::tier)
                                 .Float("SpawnProbability", &TierSpawnProbability::spawnProbability);
  return fields;
}

const common::DocumentFields<RoomDifficulty>& RoomDifficulty::Document() {
  using C = RoomDifficulty;
  static const auto fields =
      common::DocumentFields<C>()
          .Integer("Id", &C::id)
          .Boolean("IsEnabled", &C::isEnabled)
          .List<common::DocumentKind::String>("AvailableRegions", &C::availableRegions)
          .Float("Weight", &C::weight)
          .Integer("MinLevel", &C::minLevel)
          .Integer("MaxLevel", &C::maxLevel)
          .String("NpcPreset", &C::npcPreset)
          .Integer("TypesLimit", &C::typesLimit)
          .RecordList("TierSpawnProbabilities", &C::tierSpawnProbabilities, TierSpawnProbability::Document())
          .Float("ChampionProbability", &C::championProbability)
          .Integer("PlayersWhenMaxProbabilityTier2", &C::playersWhenMaxProbabilityTier2)
          .Integer("PlayersWhenMaxProbabilityTier3", &C::playersWhenMaxProbabilityTier3);
  return fields;
}

}  // namespace orvane::gralmok
