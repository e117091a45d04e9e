#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// Whether the next gameplay is played by the autoplay bot. The developer
// tools answer it; a build without them has no answer, and the player plays.
class IAutoplaySwitch : public common::Seam<IAutoplaySwitch> {
 public:
  virtual ~IAutoplaySwitch() = default;
  virtual bool UseAutoplayBot() const = 0;
};

}  // namespace orvane::gralmok
