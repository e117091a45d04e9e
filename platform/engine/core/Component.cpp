#include "engine/core/Component.hpp"

#include <exception>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "log/Log.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }
const std::string& Component::Name() const {
  static const std::string kDetached;
  return object_ ? object_->Name() : kDetached;
}
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }
bool Component::IsPendingDestroy() const { return destroying_ || (object_ && object_->IsPendingDestroy()); }

void Component::SetEnabled(bool enabled) {
  if (!object_) {
    enabled_ = enabled;
    return;
  }
  object_->registry_->SetEnabled(*this, enabled);
}

bool Component::CallMethod(std::string_view name, const Arg& arg) {
  const MethodEntry* m = type_ ? type_->FindMethod(name) : nullptr;
  if (!m) return false;
  try {
    if (m->call) m->call(*this, arg);
  } catch (const std::exception& e) {
    logging::Error("engine", "{}.{} on '{}' threw: {}", type_->Name(), name, Name(), e.what());
  } catch (...) {
    logging::Error("engine", "{}.{} on '{}' threw", type_->Name(), name, Name());
  }
  return true;
}

}  // namespace engine
