/*
 * Maps names and C++ types to component type descriptions, and method names to callable entries.
 * RegisterName, IndexType and IndexMethod fill the shared maps, and the Find functions and
 * FindMethodFor read them, under one mutex. The maps hold pointers, not copies, so the types and
 * method entries must keep their addresses.
 */
#include "engine/core/ComponentType.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeinfo>

#include "engine/core/Component.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {

struct Names {
  std::mutex mutex;
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, ComponentType*, std::less<>> byName;
  // Every registered method by name, so a derived type finds its bases' ones.
  std::map<std::string, std::vector<const MethodEntry*>, std::less<>> methods;
  std::map<std::type_index, const ComponentType*> byType;
  ComponentType::Remapper defaultRemapper;
};

// Type descriptions are process-wide like the types themselves.
Names& Registry() {
  // Created on first use, so registrations that run during static initialization find it ready
  // whatever their order, and never deleted, so it can still be used during exit.
  static Names* names = new Names;  // lives for the process
  return *names;
}

const char* ArgKind(const Arg& arg) {
  // The order must match the alternatives of the value arg.Get() returns, as its index picks the
  // word: index 2 reads "int".
  static const char* const kinds[] = {"nothing", "bool",   "int",    "float",    "double",
                                      "string",  "vector", "object", "component"};
  return kinds[arg.Get().index()];
}

}  // namespace

std::string_view detail::SimpleTypeName(std::string_view qualified) {
  const std::size_t colon = qualified.rfind("::");
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

std::string detail::SimpleTypeName(const std::type_info& type) {
  int status = 0;
  // Given a null buffer, __cxa_demangle allocates the result with malloc, hence the std::free
  // below, which accepts null too. On failure the mangled name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Cut at the last "::" outside template brackets.
  int depth = 0;
  // For "a::Box<b::C>" start becomes 3 at the first "::"; the second lies at depth 1 and is
  // skipped, leaving "Box<b::C>".
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

std::uint32_t ComponentType::NextId() {
  // Atomic, so threads that describe different types at the same time get different numbers.
  static std::atomic<std::uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t ComponentType::NextCastSlot() {
  static std::atomic<std::uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void ComponentType::RegisterName(ComponentType& t, std::string_view name) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto it = names.byName.find(name);
  if (it != names.byName.end()) {
    // Registering the same type again under the same name is harmless and stays silent.
    if (it->second != &t)
      logging::Warn("engine", "component type name '{}' is already registered; kept the first", name);
    return;
  }
  // The first name registered replaces the one derived from the C++ type; later names still find
  // the type but do not rename it.
  if (!t.registered_) t.name_.assign(name);
  t.registered_ = true;
  names.byName.emplace(std::string(name), &t);
}

const ComponentType* ComponentType::Find(std::string_view name) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto it = names.byName.find(name);
  return it == names.byName.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::AllRegistered() {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  std::vector<const ComponentType*> out;
  // Follows name order, and a type registered under two names appears twice.
  for (const auto& [name, type] : names.byName) out.push_back(type);
  return out;
}

bool ComponentType::Assign(Component& to, const Component& from) const {
  if (!assigner_) return false;
  // Both must be exactly this type, not a subtype, because assigner_ casts them without checking.
  // On false, the target is unchanged.
  if (std::type_index(typeid(to)) != type_ || std::type_index(typeid(from)) != type_) return false;
  assigner_(to, from);
  return true;
}

const MethodEntry* ComponentType::FindMethod(std::string_view name) const {
  auto it = methods_.find(name);
  if (it != methods_.end()) return &it->second;
  // Bases are searched depth first in the order they were added, after the type's own methods, so
  // a type's own entry hides a base's of the same name.
  for (const ComponentType* base : bases_)
    if (const MethodEntry* m = base->FindMethod(name)) return m;
  return nullptr;
}

void ComponentType::IndexType(ComponentType& t) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  names.byType.emplace(t.type_, &t);
}

const ComponentType* ComponentType::Find(std::type_index type) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto it = names.byType.find(type);
  // Null until ComponentType::Of has run for that type, since that is what indexes it.
  return it == names.byType.end() ? nullptr : it->second;
}

void ComponentType::SetDefaultRemapper(Remapper r) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  names.defaultRemapper = std::move(r);
}

const ComponentType::Remapper& ComponentType::DefaultRemapper() { return Registry().defaultRemapper; }

void ComponentType::IndexMethod(const MethodEntry& e) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto& list = names.methods[e.name];
  // Registering a name again on one type overwrites its entry in place, so the same address can
  // arrive twice and must be listed once.
  if (std::find(list.begin(), list.end(), &e) == list.end()) list.push_back(&e);
}

const MethodEntry* ComponentType::FindMethodFor(const Component& c, std::string_view name) {
  if (c.type_)
    if (const MethodEntry* m = c.type_->FindMethod(name)) return m;
  // Reached for methods on base classes that were not declared through Base, and for components
  // without a type_.
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto it = names.methods.find(name);
  if (it == names.methods.end()) return nullptr;
  // The first registered entry that accepts c wins. accepts runs with the mutex held, so it must
  // not call back into the registry; those set by AddMethod do just a dynamic_cast.
  for (const MethodEntry* m : it->second)
    if (m->accepts && m->accepts(c)) return m;
  return nullptr;
}

void ComponentType::ReportBadArg(const Component& c, const std::string& method, const Arg& arg) {
  logging::Warn("engine", "{}.{} on '{}' cannot take a {} argument; not called", c.Type().Name(), method,
                c.Name(), ArgKind(arg));
}

}  // namespace engine
