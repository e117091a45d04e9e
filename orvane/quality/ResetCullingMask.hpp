#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::quality {

// One shot: once a main camera exists, draws layers 8 and 9 to its far plane
// whatever the quality level set for them, then removes its own object.
class ResetCullingMask : public engine::Component {
 public:
  static constexpr int kFirstLayer = 8;
  static constexpr int kSecondLayer = 9;

  void OnFrame() override;

  ENGINE_FIELDS(ResetCullingMask)
};

}  // namespace orvane::quality
