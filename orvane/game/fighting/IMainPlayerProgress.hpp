#pragma once
#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// The local player's progression as fighting code needs it. The progression
// code installs it at start-up; without one, no level-up is seen here.
class IMainPlayerProgress : public common::Seam<IMainPlayerProgress> {
 public:
  virtual ~IMainPlayerProgress() = default;
  // Raised with the new level.
  virtual engine::Callbacks<int>& OnLevelChange() = 0;
};

}  // namespace orvane::gralmok
