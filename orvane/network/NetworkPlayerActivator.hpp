#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterActivator.hpp"

namespace orvane::network {

// Switches a remote player's character off while it stands outside the
// interest groups this phone receives; the local player's own character and
// one in group 0 stay on.
class NetworkPlayerActivator : public common::CharacterActivator {
 public:
  bool CheckActive() override;

  ENGINE_FIELDS_WITH_BASE(NetworkPlayerActivator, CharacterActivator)
};

}  // namespace orvane::network
