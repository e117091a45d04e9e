#pragma once
#include "engine/core/Component.hpp"

namespace orvane::network {

// At the start of its scene: the allowed regions of the configuration become
// the client's enabled regions, the stored best region is forgotten, and the
// client connects to the best of them.
class ConnectToNetworkController : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace orvane::network
