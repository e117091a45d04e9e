#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// What the characters need of a networked view: its id in the room and
// whether this device controls it. The networking layer drives both.
class NetworkView : public engine::Component {
 public:
  int ViewID() const { return viewId; }
  bool IsMine() const { return isMine; }

  int viewId = 0;
  bool isMine = true;

  ENGINE_FIELDS(NetworkView, viewId, isMine)
};

}  // namespace orvane::common
