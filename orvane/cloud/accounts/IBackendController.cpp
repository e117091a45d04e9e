#include "orvane/cloud/accounts/IBackendController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace orvane::cloud {
namespace {

// The controller found last in this world, so the look-up scans the objects
// only once while it lives.
struct ControllerSlot {
  engine::Ref<engine::Component> controller;
};

}  // namespace

IBackendController* IBackendController::Current() {
  ControllerSlot& slot = engine::World::Get().Service<ControllerSlot>();
  if (auto* cached = dynamic_cast<IBackendController*>(slot.controller.Get())) return cached;
  IBackendController* found = engine::FindFirst<IBackendController>();
  slot.controller = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(found));
  if (!found) logging::Warn("cloud", "CloudController not found !");
  return found;
}

CloudBackendConnect* IBackendController::CurrentConnect() {
  IBackendController* controller = Current();
  return controller ? controller->CloudConnect() : nullptr;
}

}  // namespace orvane::cloud
