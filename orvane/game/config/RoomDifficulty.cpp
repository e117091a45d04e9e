#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficulty);

const common::DocumentFields<TierSpawnProbability>& TierSpawnProbability::Document() {
  static const auto fields = common::DocumentFields<TierSpawnProbability>()
                                 .Integer("Tier", &TierSpawnProbability::tier)
                                 .Via("tier")
                                 .Float("SpawnProbability", &TierSpawnProbability::spawnProbability)
                                 .Via("spawnProbability");
  return fields;
}

const common::DocumentFields<RoomDifficulty>& RoomDifficulty::Document() {
  using C = RoomDifficulty;
  static const auto fields =
      common::DocumentFields<C>()
          .Integer("Id", &C::id)
          .Via("id")
          .Boolean("IsEnabled", &C::isEnabled)
          .Via("isEnabled")
          .List<common::DocumentKind::String>("AvailableRegions", &C::availableRegions)
          .Via("availableRegions")
          .Float("Weight", &C::weight)
          .Via("weight")
          .Integer("MinLevel", &C::minLevel)
          .Via("minLevel")
          .Integer("MaxLevel", &C::maxLevel)
          .Via("maxLevel")
          .String("NpcPreset", &C::npcPreset)
          .Via("npcPreset")
          .Integer("TypesLimit", &C::typesLimit)
          .Via("typesLimit")
          .RecordList("TierSpawnProbabilities", &C::tierSpawnProbabilities, TierSpawnProbability::Document())
          .Via("tierSpawnProbabilities")
          .Float("ChampionProbability", &C::championProbability)
          .Via("championProbability")
          .Integer("PlayersWhenMaxProbabilityTier2", &C::playersWhenMaxProbabilityTier2)
          .Via("playersWhenMaxProbabilityTier2")
          .Integer("PlayersWhenMaxProbabilityTier3", &C::playersWhenMaxProbabilityTier3)
          .Via("playersWhenMaxProbabilityTier3");
  return fields;
}

}  // namespace orvane::gralmok
