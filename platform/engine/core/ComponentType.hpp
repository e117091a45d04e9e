#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.hpp"

namespace engine {

class Component;
class CopyMap;
class Routine;

// Which per-step hooks a component type overrides, so the frame only visits
// components that do something in it.
enum HookBit : std::uint8_t { kHookFixedStep = 1, kHookFrame = 2, kHookLateFrame = 4 };

// A method callable by name (messages, animation events, timed invocation,
// routines started by name).
struct MethodEntry {
  std::string name;
  std::function<void(Component&, const Arg&)> call;        // null for routines
  std::function<Routine(Component&, const Arg&)> routine;  // null for plain methods
  bool (*accepts)(const Component&) = nullptr;             // whether a component is of the declaring type
};

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// What the engine knows of a component type: its registered name, how to make
// and copy one, its methods by name and which hooks it overrides. Type
// descriptions are filled at start-up (static registration) and read-only
// afterwards; they hold no per-world state.
class ComponentType {
 public:
  using Factory = Component* (*)();
  using Cloner = Component* (*)(const Component&);
  using Assigner = void (*)(Component& to, const Component& from);
  using Remapper = std::function<void(Component&, const CopyMap&)>;

  ComponentType(const ComponentType&) = delete;
  ComponentType& operator=(const ComponentType&) = delete;

  // The description of T (made on first use). Whether it can make and copy
  // instances is filled in by Described<T>, which registering or adding a T
  // calls.
  template <class T>
  static ComponentType& Of();
  // The description of T, able to make, copy and assign instances.
  template <class T>
  static ComponentType& Described();
  // Registers T under a name (the simple class name by default), with a
  // factory and copier. Returns true so it can initialise a static.
  template <class T>
  static bool Register(std::string_view name);
  // A registered type by name, or nullptr.
  static const ComponentType* Find(std::string_view name);
  // Any known type (registered, or used through Of<T>) by C++ type, or nullptr.
  static const ComponentType* Find(std::type_index type);
  static std::vector<const ComponentType*> AllRegistered();

  const std::string& Name() const { return name_; }
  std::type_index TypeIndex() const { return type_; }
  // Dense and process-wide, in order of first use: an index for per-type
  // tables.
  std::uint32_t Id() const { return id_; }
  std::uint8_t Hooks() const { return hooks_; }

  // A new default-constructed instance (not attached), or nullptr when the
  // type has no default constructor.
  Component* Create() const { return factory_ ? factory_() : nullptr; }
  bool CanCreate() const { return factory_ != nullptr; }
  // A copy of every field (not attached), or nullptr when the type cannot be
  // copied. Identity (object, enabled state, hooks run) is never copied.
  Component* Clone(const Component& from) const { return cloner_ ? cloner_(from) : nullptr; }
  bool CanClone() const { return cloner_ != nullptr; }
  // Copies the fields of one instance onto another of the same type.
  bool Assign(Component& to, const Component& from) const;

  // Whether instances of this type are a T that only a dynamic_cast finds (a
  // base class or an interface), as worked out on the first instance asked:
  // the answer belongs to the type, so later asks cost a load, and a miss no
  // walk of the class hierarchy. `slot` names T (CastSlot<T>); slots past the
  // table are never remembered. Safe from several threads.
  enum class CastAnswer : std::uint8_t { Unknown, No, Yes };
  static constexpr std::uint32_t kCastSlots = 256;
  static std::uint32_t NextCastSlot();
  CastAnswer KnownCast(std::uint32_t slot) const {
    return slot < kCastSlots ? static_cast<CastAnswer>(casts_[slot].load(std::memory_order_relaxed))
                             : CastAnswer::Unknown;
  }
  void RememberCast(std::uint32_t slot, bool yes) const {
    if (slot < kCastSlots)
      casts_[slot].store(static_cast<std::uint8_t>(yes ? CastAnswer::Yes : CastAnswer::No),
                         std::memory_order_relaxed);
  }

  // Methods by name. A method takes no parameter or one that an Arg converts
  // to; one returning Routine is started as a routine.
  template <class T, class R, class... P>
  ComponentType& Method(std::string_view name, R (T::*fn)(P...));
  template <class T, class R, class... P>
  ComponentType& Method(std::string_view name, R (T::*fn)(P...) const);
  // Methods registered for a base class are found on this type too.
  template <class B>
  ComponentType& Base();
  const MethodEntry* FindMethod(std::string_view name) const;
  // The method for this component: its type's own, those of declared bases,
  // then any registered for a class it derives from.
  static const MethodEntry* FindMethodFor(const Component& c, std::string_view name);

  // Set by whoever knows the type's reference fields (the data layer): points
  // references into a copied tree at the copies.
  void SetRemapper(Remapper r) { remapper_ = std::move(r); }
  const Remapper& GetRemapper() const { return remapper_; }
  // Used for every type that has no remapper of its own (the data layer's
  // field reflection can serve all types at once). Set while the program
  // starts.
  static void SetDefaultRemapper(Remapper r);
  static const Remapper& DefaultRemapper();

 private:
  ComponentType(std::type_index t, std::uint8_t hooks) : type_(t), id_(NextId()), hooks_(hooks) {}
  static std::uint32_t NextId();
  static void RegisterName(ComponentType& t, std::string_view name);
  template <class T>
  static std::uint8_t HooksOf();
  template <class T, class R, class... P, class F>
  ComponentType& AddMethod(std::string_view name, F bound);
  static void ReportBadArg(const Component& c, const std::string& method, const Arg& arg);
  static void IndexMethod(const MethodEntry& e);
  static void IndexType(ComponentType& t);

  std::string name_;
  std::type_index type_;
  std::uint32_t id_;
  std::uint8_t hooks_;
  bool registered_ = false;  // has a name in the registry
  Factory factory_ = nullptr;
  Cloner cloner_ = nullptr;
  Assigner assigner_ = nullptr;
  Remapper remapper_;
  std::unordered_map<std::string, MethodEntry, StringHash, std::equal_to<>> methods_;
  std::vector<const ComponentType*> bases_;
  mutable std::array<std::atomic<std::uint8_t>, kCastSlots> casts_{};
};

namespace detail {
// The cast-answer slot of T, given out on first use.
template <class T>
std::uint32_t CastSlot() {
  static const std::uint32_t slot = ComponentType::NextCastSlot();
  return slot;
}
std::string_view SimpleTypeName(std::string_view qualified);
// The class name without namespaces or template arguments' qualification.
std::string SimpleTypeName(const std::type_info& type);
template <class... P>
using FirstParam = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<P...>>>;
}  // namespace detail

}  // namespace engine

#define ENGINE_CORE_CAT2(a, b) a##b
#define ENGINE_CORE_CAT(a, b) ENGINE_CORE_CAT2(a, b)

// Registers a component type by its simple class name, with a factory and a
// copier. Put it next to the type, in its .cpp, in the type's namespace.
#define ENGINE_COMPONENT(Type)                                                                  \
  [[maybe_unused]] static const bool ENGINE_CORE_CAT(engineComponentRegistered_, __COUNTER__) = \
      ::engine::ComponentType::Register<Type>(::engine::detail::SimpleTypeName(#Type))

// The same under a name of your choice.
#define ENGINE_COMPONENT_NAMED(Type, name)                                                      \
  [[maybe_unused]] static const bool ENGINE_CORE_CAT(engineComponentRegistered_, __COUNTER__) = \
      ::engine::ComponentType::Register<Type>(name)

// Registers Type::Fn callable by the name "Fn".
#define ENGINE_METHOD(Type, Fn)                                                              \
  [[maybe_unused]] static const bool ENGINE_CORE_CAT(engineMethodRegistered_, __COUNTER__) = \
      (::engine::ComponentType::Of<Type>().Method(#Fn, &Type::Fn), true)

// Registers Type::Fn callable by another name.
#define ENGINE_METHOD_AS(Type, name, Fn)                                                     \
  [[maybe_unused]] static const bool ENGINE_CORE_CAT(engineMethodRegistered_, __COUNTER__) = \
      (::engine::ComponentType::Of<Type>().Method(name, &Type::Fn), true)
