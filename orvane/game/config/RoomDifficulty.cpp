#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficulty);

const common::DocumentFields<TierSpawnProbability>& TierSpawnProbability::Document() {
  static const auto fields = common::DocumentFields<TierSpawnProbability>()
                                 .Integer("Tier", &TierSpawnProbability::tier)
                                 .Via("Tier()")
                                 .Float("SpawnProbability", &TierSpawnProbability::spawnProbability)
                                 .Via("SpawnProbability()");
  return fields;
}

const common::DocumentFields<RoomDifficulty>& RoomDifficulty::Document() {
  using C = RoomDifficulty;
  static const auto fields =
      common::DocumentFields<C>()
          .Integer("Id", &C::id)
          .Via("Id()")
          .Boolean("IsEnabled", &C::isEnabled)
          .Via("IsEnabled()")
          .List<common::DocumentKind::String>("AvailableRegions", &C::availableRegions)
          .Via("AvailableRegions()")
          .Float("Weight", &C::weight)
          .Via("Weight()")
          .Integer("MinLevel", &C::minLevel)
          .Via("MinLevel()")
          .Integer("MaxLevel", &C::maxLevel)
          .Via("MaxLevel()")
          .String("NpcPreset", &C::npcPreset)
          .Via("NpcPreset()")
          .Integer("TypesLimit", &C::typesLimit)
          .Via("TypesLimit()")
          .RecordList("TierSpawnProbabilities", &C::tierSpawnProbabilities, TierSpawnProbability::Document())
          .Via("TierSpawnProbabilities()")
          .Float("ChampionProbability", &C::championProbability)
          .Via("ChampionProbability()")
          .Integer("PlayersWhenMaxProbabilityTier2", &C::playersWhenMaxProbabilityTier2)
          .Via("PlayersWhenMaxProbabilityTier2()")
          .Integer("PlayersWhenMaxProbabilityTier3", &C::playersWhenMaxProbabilityTier3)
          .Via("PlayersWhenMaxProbabilityTier3()");
  return fields;
}

}  // namespace orvane::gralmok
