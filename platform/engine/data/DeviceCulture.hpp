#pragma once
#include "engine/core/World.hpp"
#include "text/NumberCulture.hpp"

namespace engine {

// The culture this device shows numbers in (screens, prices, stats). It is
// the invariant one until the app or a test sets another, so a headless run
// reads the same everywhere.
class DeviceCulture {
 public:
  static DeviceCulture& Of(World& world) { return world.Service<DeviceCulture>(); }
  static DeviceCulture& Current() { return Of(World::Get()); }

  text::NumberCulture numbers;
};

}  // namespace engine
