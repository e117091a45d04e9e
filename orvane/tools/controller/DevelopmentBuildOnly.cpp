/*
 * Keeps one process-wide development switch and removes the object of this component at its
 * creation while the switch is off.
 */
#include "orvane/tools/controller/DevelopmentBuildOnly.hpp"

#include <atomic>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(DevelopmentBuildOnly);

namespace {
// Made on first use, so code running before main in another source still finds it initialised.
std::atomic<bool>& DevelopmentSwitch() {
  static std::atomic<bool> on{DevelopmentBuildOnly::kDevelopmentBuildKind};
  return on;
}
}  // namespace

bool DevelopmentBuildOnly::DevelopmentBuild() { return DevelopmentSwitch().load(std::memory_order_relaxed); }

void DevelopmentBuildOnly::SetDevelopmentBuild(bool on) {
  // Relaxed order suffices: the flag publishes no other data.
  DevelopmentSwitch().store(on, std::memory_order_relaxed);
}

void DevelopmentBuildOnly::OnCreate() {
  if (DevelopmentBuild()) return;
  GetObject().SetActive(false);
  engine::Destroy(&GetObject());
}

}  // namespace orvane::tools
