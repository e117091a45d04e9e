#pragma once
#include <string>
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/VirtualNPCPack.hpp"

namespace orvane::gralmok {

class NPCSpawnArea;

// Makes the packs of the spawn areas: a type the area allows, a size by the
// type's pack bounds and the number of players, and maybe a champion.
class NPCPackFactory : public common::SingletonBehaviour<NPCPackFactory> {
 public:
  // Null when the area allows no type, the chosen type has no data or the
  // record factory cannot hand out that many records (OutOfRecords).
  VirtualNPCPackPtr AcquirePack(const NPCSpawnArea& area, float championRatio, int playersForMaxTier2,
                                int playersForMaxTier3);
  int pickPackCount(int tier, int min, int max, int playersForMaxTier2, int playersForMaxTier3);
  // With fewer players than playersForMax, packs above min get rarer in
  // proportion; the count of player characters is the registry's.
  int pickAdjustedPackCount(int min, int max, int playersForMax);
  // The same with the player count and the draw given: `uniform` draws a
  // count in min..max, `value` is the draw in 0..1.
  static int PickAdjustedPackCount(int min, int max, int playersForMax, int players, float value,
                                   int uniform);
  // Null, with the records given back, when the factory refuses one.
  static VirtualNPCPackPtr CreatePack(const std::string& type, int count, bool champion);
  // Whether the last AcquirePack was refused for want of records: the area
  // may be filled later.
  bool OutOfRecords() const { return outOfRecords_; }
  // The members go back to the record pool, no longer heard by the pack.
  void Release(const VirtualNPCPackPtr& pack);

 private:
  bool outOfRecords_ = false;
  std::vector<const std::string*> types_;  // the area's allowed types, reused from spawn to spawn
};

}  // namespace orvane::gralmok
