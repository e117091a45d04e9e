#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// What the characters need of a networked view: its id in the room, the
// actor number of the participant that owns it, and whether this device
// controls it. The networking layer drives all three.
class NetworkView : public engine::Component {
 public:
  int ViewID() const { return viewId; }
  int OwnerActorNr() const { return ownerActorNr; }
  bool IsMine() const { return isMine; }

  int viewId = 0;
  int ownerActorNr = 0;  // 0: offline, or no participant yet
  bool isMine = true;

  ENGINE_FIELDS(NetworkView, viewId, ownerActorNr, isMine)
};

}  // namespace orvane::common
