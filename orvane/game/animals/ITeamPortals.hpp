#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The scene's team portals, as the animals' trees ask about them. The teams
// layer installs its portal controller; with none installed no portal can be
// used.
class ITeamPortals : public common::Seam<ITeamPortals> {
 public:
  virtual ~ITeamPortals() = default;
  // Whether the character may travel through its team's portal now.
  virtual bool CanUsePortal(common::CharacterCache* character) = 0;
};

}  // namespace orvane::gralmok
