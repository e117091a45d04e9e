#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::gralmok {

// The figures of a room's difficulty that decide its animals. The room
// difficulties themselves live with the teams, later in the layout; what
// installs the room session fills these from the room's difficulty.
struct RoomPopulation {
  // The share of a tier's spawn areas that the room fills.
  struct TierShare {
    std::int32_t tier = 0;
    float share = 0.0f;
  };

  std::int32_t difficultyId = 0;
  std::string npcPreset;
  std::int32_t typesLimit = 0;
  std::vector<TierShare> tierShares;
  float championProbability = 0.0f;
  std::int32_t playersWhenMaxProbabilityTier2 = 1;
  std::int32_t playersWhenMaxProbabilityTier3 = 1;
};

}  // namespace orvane::gralmok
