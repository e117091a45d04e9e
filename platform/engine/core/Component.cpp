/*
 * Forwards a component's public calls to the object it belongs to and, through that object's
 * registry, to the routine scheduler. Calls by name are resolved with
 * ComponentType::FindMethodFor, and the MethodEntry found is then called, started as a routine or
 * put on a timer. A component that belongs to no object has a null object_: stop and cancel
 * requests then do nothing and the running and invoking queries answer false. GetTransform,
 * CompareTag and Scheduler do not test for this and need an attached component.
 */
#include "engine/core/Component.hpp"

#include <exception>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "log/Log.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
const std::string& Component::Name() const {
  // The return is a reference, so the detached case needs a string that outlives the call.
  static const std::string kDetached;
  return object_ ? object_->Name() : kDetached;
}
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }
bool Component::IsPendingDestroy() const { return destroying_ || (object_ && object_->IsPendingDestroy()); }

void Component::SetEnabled(bool enabled) {
  // With no object there is no registry to tell, so the flag is just stored; otherwise the
  // registry carries out the switch.
  if (!object_) {
    enabled_ = enabled;
    return;
  }
  object_->registry_->SetEnabled(*this, enabled);
}

bool Component::CallMethod(std::string_view name, const Arg& arg) {
  const MethodEntry* m = ComponentType::FindMethodFor(*this, name);
  if (!m) return false;
  // The result is dropped: true here means the name was found, even if the routine was refused or
  // the method threw.
  CallEntry(*m, arg);
  return true;
}

// False means nothing was called. An exception is logged and swallowed, and the result is still
// true because the method was reached.
bool Component::CallEntry(const MethodEntry& m, const Arg& arg) {
  if (!Alive()) return false;
  try {
    if (m.call) {
      m.call(*this, arg);
    } else if (m.routine) {
      if (!CanRunRoutines()) return false;
      Scheduler().Start(*this, m.routine(*this, arg), &m.name);
    }
  } catch (const std::exception& e) {
    logging::Error("engine", "{}.{} on '{}' threw: {}", type_->Name(), m.name, Name(), e.what());
  } catch (...) {
    logging::Error("engine", "{}.{} on '{}' threw", type_->Name(), m.name, Name());
  }
  return true;
}

RoutineScheduler& Component::Scheduler() const { return object_->registry_->Scheduler(); }

bool Component::CanRunRoutines() const {
  // enabled_ plays no part: a disabled component on an active object may still start routines.
  if (object_ && object_->ActiveInHierarchy() && !destroying_) return true;
  logging::Warn("engine", "routine not started: '{}' is inactive or being destroyed", Name());
  return false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!CanRunRoutines()) return {};
  return Scheduler().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, const Arg& arg) {
  const MethodEntry* m = ComponentType::FindMethodFor(*this, name);
  if (!m || !m->routine) {
    logging::Warn("engine", "{} has no routine named '{}'", type_ ? type_->Name() : "component", name);
    return {};
  }
  // Tested before m->routine is called, so a refused start never enters the method. Unlike
  // CallEntry, this lets an exception reach the caller.
  if (!CanRunRoutines()) return {};
  return Scheduler().Start(*this, m->routine(*this, arg), &m->name);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (object_) Scheduler().Stop(*this, handle);
}
void Component::StopRoutine(std::string_view name) {
  if (object_) Scheduler().Stop(*this, name);
}
void Component::StopRoutine(const Routine& routine) {
  if (object_) Scheduler().Stop(*this, routine);
}
void Component::StopAllRoutines() {
  if (object_) Scheduler().StopAll(*this);
}
bool Component::IsRunning(RoutineHandle handle) const { return object_ && Scheduler().IsRunning(handle); }

bool Component::Invoke(std::string_view method, float delay) {
  const MethodEntry* m = ComponentType::FindMethodFor(*this, method);
  if (!m) {
    logging::Warn("engine", "cannot invoke '{}' on '{}': {} has no such method", method, Name(),
                  type_ ? type_->Name() : "component");
    return false;
  }
  return Invoke(*m, delay);
}

bool Component::Invoke(const MethodEntry& method, float delay) {
  // An inactive object is no reason to refuse here, unlike for StartRoutine.
  if (!object_ || destroying_) return false;
  return Scheduler().Invoke(*this, method, delay, false, 0.0f);
}

bool Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  const MethodEntry* m = ComponentType::FindMethodFor(*this, method);
  if (!m) {
    logging::Warn("engine", "cannot invoke '{}' on '{}': {} has no such method", method, Name(),
                  type_ ? type_->Name() : "component");
    return false;
  }
  // An unknown name is logged above, but a detached or dying component gets false without a log
  // line.
  if (!object_ || destroying_) return false;
  if (rate <= 0.0f)
    logging::Warn("engine", "'{}' on '{}' repeats at rate {}: once per frame", method, Name(), rate);
  return Scheduler().Invoke(*this, *m, delay, true, rate);
}

void Component::CancelInvoke(std::string_view method) {
  if (object_) Scheduler().CancelInvoke(*this, method);
}
void Component::CancelInvoke() {
  if (object_) Scheduler().CancelInvokes(*this);
}
bool Component::IsInvoking(std::string_view method) const {
  return object_ && Scheduler().IsInvoking(*this, method);
}
bool Component::IsInvoking() const { return object_ && Scheduler().IsInvoking(*this); }

}  // namespace engine
