#pragma once
#include "engine/core/World.hpp"

namespace orvane::common {

// A service that an earlier area calls and a later area implements, so the
// earlier one never includes the later: the interface derives from
// Seam<Interface> (or is named as Seam<Interface>), and the later area either
// installs its implementation in the current world (Install), or names once,
// from a static initialiser as component types register, the function that
// finds the current world's implementation (Provide). Current() answers with
// the installed implementation, else the provided one, else null, and callers
// fall back.
template <class Interface>
class Seam {
 public:
  using Provider = Interface* (*)();

  static Interface* Current() {
    if (engine::World* world = engine::World::Current()) {
      if (Slot* slot = world->FindService<Slot>(); slot && slot->installed) return slot->installed;
    }
    return provider_ ? provider_() : nullptr;
  }
  // Null removes it; the implementation must outlive its installation.
  static void Install(Interface* implementation) {
    engine::World::Get().Service<Slot>().installed = implementation;
  }
  // A binding of the type, made once at start-up; it holds no state of a world.
  static bool Provide(Provider provider) {
    provider_ = provider;
    return true;
  }

 private:
  struct Slot {
    Interface* installed = nullptr;
  };
  inline static Provider provider_ = nullptr;
};

}  // namespace orvane::common
