#pragma once
#include <string>
#include <vector>

namespace orvane::gralmok {

class NPCSpawnArea;

// What the spawn code asks about an area.
struct NPCSpawnRules {
  // The tier's types of the room, less those the area's whitelist leaves out.
  static std::vector<std::string> GetAllowedNpcTypes(const NPCSpawnArea& area);
  // A player strictly within the spawn radius plus the distance.
  static bool IsPlayerNear(const NPCSpawnArea& area, float distance);
  // No pack there and no player near.
  static bool CanSpawnIn(const NPCSpawnArea& area, float distance);
};

}  // namespace orvane::gralmok
