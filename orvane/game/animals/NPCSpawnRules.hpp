#pragma once
#include <string>
#include <vector>

namespace orvane::gralmok {

class NPCSpawnArea;

// What the spawn code asks about an area.
struct NPCSpawnRules {
  // The tier's types of the room, less those the area's whitelist leaves out,
  // into `out` (cleared first) as pointers into the room's tier list: asked
  // at every spawn, they are read there and not kept.
  static void GetAllowedNpcTypes(const NPCSpawnArea& area, std::vector<const std::string*>& out);
  // A player strictly within the spawn radius plus the distance.
  static bool IsPlayerNear(const NPCSpawnArea& area, float distance);
  // No pack there and no player near.
  static bool CanSpawnIn(const NPCSpawnArea& area, float distance);
};

}  // namespace orvane::gralmok
