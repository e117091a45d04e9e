#pragma once
#include "engine/core/Component.hpp"

namespace orvane::network {

// Builds the skill and animal-type code tables when it is created; a scene of
// the start holds it, before any room is joined.
class NetworkCodesInit : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace orvane::network
