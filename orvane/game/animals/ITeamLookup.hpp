#pragma once
#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// A character's team (its networked owner's), as the animals' tasks compare
// them. The networking layer installs it; without one, everyone is on one
// team.
class ITeamLookup : public WorldSeam<ITeamLookup> {
 public:
  virtual ~ITeamLookup() = default;
  virtual int GetTeam(const common::CharacterCache* character) const = 0;

  static int TeamOf(const common::CharacterCache* character) {
    const ITeamLookup* lookup = Current();
    return lookup ? lookup->GetTeam(character) : 0;
  }
};

}  // namespace orvane::gralmok
