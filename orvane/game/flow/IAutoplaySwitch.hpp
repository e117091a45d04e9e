#pragma once
#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::gralmok {

// The developer switch between the player's own character and the autoplay
// bot, which the developer tools install in the world. Without one the
// player plays.
class IAutoplaySwitch : public WorldSeam<IAutoplaySwitch> {
 public:
  virtual ~IAutoplaySwitch() = default;
  virtual bool AutoplayEnabled() const = 0;
  virtual void SetAutoplayEnabled(bool on) = 0;

  // The installed switch's state; off without one.
  static bool Enabled() {
    const IAutoplaySwitch* installed = Current();
    return installed && installed->AutoplayEnabled();
  }
};

}  // namespace orvane::gralmok
