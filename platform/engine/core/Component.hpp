#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Arg.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Trackable.hpp"

namespace engine {

class Object;
class Transform;
class World;
class ObjectRegistry;
class CopyMap;
class Component;
class RoutineScheduler;
void Destroy(Component* component, float delay);
void DestroyImmediate(Component* component);
Object* Instantiate(const Object& original, Transform* parent);

// Base of every component. Owned by its object; never delete one yourself
// (use engine::Destroy). All hooks are optional.
//
// Order of hooks: OnCreate once when its object is first active; OnEnable each
// time it is switched on (enabled and its object active in the hierarchy);
// OnStart once, at the start of the first frame after it was first switched on;
// then OnFixedStep / OnFrame / OnLateFrame while it stays on; OnDisable when it
// is switched off; OnDestroy once at the end, if OnCreate ran.
class Component : public Trackable {
 public:
  virtual ~Component();

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const { return *world_; }
  // Its object's name.
  const std::string& Name() const;
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, its object active in the hierarchy, and switched on.
  bool IsActiveAndEnabled() const { return on_; }
  // Destroy() was called on it or its object; it goes at the end of the frame.
  bool IsPendingDestroy() const;

  // Look-ups forwarded to its object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  bool CompareTag(std::string_view tag) const;

  // Calls a method registered by name on this component only (a routine
  // method is started). False when the type has no such method.
  bool CallMethod(std::string_view name, const Arg& arg = {});
  bool CallEntry(const MethodEntry& method, const Arg& arg);

  // Routines. Starting runs the routine at once up to its first wait; it is
  // refused (invalid handle, log line) while the object is inactive. Routines
  // end when the object is switched off or destroyed, not when the component
  // is disabled.
  RoutineHandle StartRoutine(Routine routine);
  // A routine method registered by name (ComponentType::Method).
  RoutineHandle StartRoutine(std::string_view name, const Arg& arg = {});
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);  // every running one of that name
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Timed invocation of a registered method, in game time. Pending calls die
  // with the component (not when it is disabled).
  bool Invoke(std::string_view method, float delay);
  // The same with the method already looked up (ComponentType::FindMethodFor
  // on this component): a caller that invokes one method again and again
  // keeps it and skips the search by name.
  bool Invoke(const MethodEntry& method, float delay);
  bool InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Lifecycle hooks.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // After this component was copied as part of a tree (engine::Instantiate):
  // point references into the original tree at the copies. The type's
  // registered remapper, if any, runs first.
  virtual void RemapRefs(const CopyMap& /*map*/) {}

  // Components of one size are kept together in blocks, so the per-frame
  // lists walk memory in order (SlotStorage). Addresses never move.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t align);
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void* p, std::size_t size) noexcept;
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;
  static void operator delete(void*, void*) noexcept {}

 protected:
  Component() = default;
  // Copying copies fields, never identity: a copy belongs to no object yet.
  Component(const Component& o) : Trackable(), enabled_(o.enabled_) {}
  Component& operator=(const Component&) { return *this; }

 private:
  friend class Object;
  friend class ObjectRegistry;
  friend class RoutineScheduler;
  friend class ComponentType;
  friend class ComponentIndex;
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(Component*);
  friend Object* Instantiate(const Object&, Transform*);

  static constexpr std::uint32_t kNone = 0xffffffffu;
  RoutineScheduler& Scheduler() const;
  bool CanRunRoutines() const;

  Object* object_ = nullptr;
  World* world_ = nullptr;  // its object's, set when attached: read every frame
  const ComponentType* type_ = nullptr;
  std::int32_t listSlot_[3] = {-1, -1, -1};  // in the fixed, frame and late lists
  std::int32_t startSlot_ = -1;              // in the list waiting for OnStart
  std::int32_t findSlot_[2] = {-1, -1};      // in its type's lists of the find index (active, all)
  std::uint32_t firstTask_ = kNone;          // running routines
  std::uint32_t firstInvoke_ = kNone;        // pending timed invocations
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;     // OnCreate ran
  bool started_ = false;     // OnStart ran
  bool on_ = false;          // OnEnable ran without a matching OnDisable
  bool destroying_ = false;  // its destruction hooks are running or ran
};

// Hooks a type overrides, found at compile time. A hook the type declares
// private or protected cannot be inspected and counts as overridden.
namespace detail {
#define ENGINE_CORE_OVERRIDES(Hook)                                      \
  template <class T>                                                     \
  constexpr bool Overrides##Hook() {                                     \
    if constexpr (requires { &T::Hook; })                                \
      return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>; \
    else                                                                 \
      return true;                                                       \
  }
ENGINE_CORE_OVERRIDES(OnFixedStep)
ENGINE_CORE_OVERRIDES(OnFrame)
ENGINE_CORE_OVERRIDES(OnLateFrame)
#undef ENGINE_CORE_OVERRIDES
}  // namespace detail

template <class T>
std::uint8_t ComponentType::HooksOf() {
  std::uint8_t h = 0;
  if (detail::OverridesOnFixedStep<T>()) h |= kHookFixedStep;
  if (detail::OverridesOnFrame<T>()) h |= kHookFrame;
  if (detail::OverridesOnLateFrame<T>()) h |= kHookLateFrame;
  return h;
}

template <class T>
ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>, "a component type derives from engine::Component");
  // Made once per type and kept for the process, like the type itself.
  static ComponentType* type = [] {
    auto* t = new ComponentType(std::type_index(typeid(T)), HooksOf<T>());
    t->name_ = detail::SimpleTypeName(typeid(T));  // until registered under a name
    IndexType(*t);
    return t;
  }();
  return *type;
}

template <class T>
ComponentType& ComponentType::Described() {
  // Every instance of T was made by AddComponent<T>, by name (registered) or
  // as a copy of one of those, all of which pass here first: the copy and
  // assignment code of T is generated where T is registered or added, not in
  // every file that looks one up.
  static ComponentType* type = [] {
    ComponentType* t = &Of<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t->factory_ = []() -> Component* {
        Component* c = new T();
        c->type_ = &Of<T>();
        return c;
      };
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
      t->cloner_ = [](const Component& from) -> Component* {
        Component* c = new T(static_cast<const T&>(from));
        c->type_ = &Of<T>();
        return c;
      };
    if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>)
      t->assigner_ = [](Component& to, const Component& from) {
        static_cast<T&>(to) = static_cast<const T&>(from);
      };
    return t;
  }();
  return *type;
}

template <class T>
bool ComponentType::Register(std::string_view name) {
  RegisterName(Described<T>(), name);
  return true;
}

template <class T, class R, class... P, class F>
ComponentType& ComponentType::AddMethod(std::string_view name, F bound) {
  static_assert(sizeof...(P) <= 1, "a method called by name takes at most one parameter");
  MethodEntry e;
  e.name = std::string(name);
  auto invoke = [bound, methodName = e.name](Component& c, const Arg& arg) -> R {
    T& self = static_cast<T&>(c);
    if constexpr (sizeof...(P) == 0) {
      (void)arg;
      (void)methodName;
      return bound(self);
    } else {
      using Q = detail::FirstParam<P...>;
      Q value{};
      if (!arg.To(value)) {
        ReportBadArg(c, methodName, arg);
        return R();
      }
      return bound(self, value);
    }
  };
  if constexpr (std::is_same_v<R, Routine>)
    e.routine = invoke;
  else
    e.call = [invoke](Component& c, const Arg& arg) { (void)invoke(c, arg); };
  e.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  auto [it, added] = methods_.insert_or_assign(e.name, std::move(e));
  (void)added;
  IndexMethod(it->second);
  return *this;
}

template <class T, class R, class... P>
ComponentType& ComponentType::Method(std::string_view name, R (T::*fn)(P...)) {
  return AddMethod<T, R, P...>(name,
                               [fn](T& self, P... p) -> R { return (self.*fn)(std::forward<P>(p)...); });
}

template <class T, class R, class... P>
ComponentType& ComponentType::Method(std::string_view name, R (T::*fn)(P...) const) {
  return AddMethod<T, R, P...>(name,
                               [fn](T& self, P... p) -> R { return (self.*fn)(std::forward<P>(p)...); });
}

// Registers a method callable by name on the type that declares it (found on
// its derived types too): RegisterMethod("footstep1", &Steps::Footstep).
template <class T, class R, class... P>
bool RegisterMethod(std::string_view name, R (T::*fn)(P...)) {
  ComponentType::Of<T>().Method(name, fn);
  return true;
}
template <class T, class R, class... P>
bool RegisterMethod(std::string_view name, R (T::*fn)(P...) const) {
  ComponentType::Of<T>().Method(name, fn);
  return true;
}

template <class B>
ComponentType& ComponentType::Base() {
  bases_.push_back(&Of<B>());
  return *this;
}

}  // namespace engine

#include "engine/core/Object.hpp"
