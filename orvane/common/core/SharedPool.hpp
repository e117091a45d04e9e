#pragma once
#include <memory>

#include "engine/core/World.hpp"

namespace orvane::common {

// The one shared pool of a kind and component type in the current world,
// made on first use and again after Release.
template <class Pool>
class SharedPool {
 public:
  static std::shared_ptr<Pool> Instance() {
    Slot& slot = engine::World::Get().template Service<Slot>();
    if (!slot.pool) slot.pool = std::make_shared<Pool>();
    return slot.pool;
  }
  // Forgets the shared pool if it is still `which`: an owner releasing a pool
  // that was already replaced must not drop the pool others now use.
  static void Release(const Pool* which) {
    Slot& slot = engine::World::Get().template Service<Slot>();
    if (slot.pool.get() == which) slot.pool.reset();
  }

 private:
  struct Slot {
    std::shared_ptr<Pool> pool;
  };
};

}  // namespace orvane::common
