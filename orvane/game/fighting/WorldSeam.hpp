#pragma once
#include "engine/core/World.hpp"

namespace orvane::gralmok {

// The one implementation of the interface T that a later layer installs in
// the current world at start-up, so fighting code can call it without
// knowing it. T derives from WorldSeam<T>.
template <class T>
class WorldSeam {
 public:
  // The installed implementation of the current world, or null.
  static T* Current() {
    Slot* slot = engine::World::Get().FindService<Slot>();
    return slot ? slot->installed : nullptr;
  }
  // Null removes it; the implementation must outlive its installation.
  static void Install(T* implementation) { engine::World::Get().Service<Slot>().installed = implementation; }

 private:
  struct Slot {
    T* installed = nullptr;
  };
};

}  // namespace orvane::gralmok
