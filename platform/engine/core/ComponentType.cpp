#include "engine/core/ComponentType.hpp"

#include <map>
#include <mutex>
#include <typeinfo>

#include "engine/core/Component.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {

struct Names {
  std::mutex mutex;
  std::map<std::string, ComponentType*, std::less<>> byName;
};

// Type descriptions are process-wide like the types themselves.
Names& Registry() {
  static Names* names = new Names;  // lives for the process
  return *names;
}

const char* ArgKind(const Arg& arg) {
  static const char* const kinds[] = {"nothing", "bool", "int", "float", "double", "string", "vector", "object", "component"};
  return kinds[arg.Get().index()];
}

}  // namespace

std::string_view detail::SimpleTypeName(std::string_view qualified) {
  const std::size_t colon = qualified.rfind("::");
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

void ComponentType::RegisterName(ComponentType& t, std::string_view name) {
  Names& names = Registry();
  std::lock_guard lock(names.mutex);
  auto it = names.byName.find(name);
  if (it != names.byName.end()) {
    if (it->second != &t) logging::Warn("engine", "component type name '{}' is already registered; kept the first", name);
    return;
  }
  if (t.name_.empty()) t.name_.assign(name);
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
  for (const auto& [name, type] : names.byName) out.push_back(type);
  return out;
}

bool ComponentType::Assign(Component& to, const Component& from) const {
  if (!assigner_) return false;
  if (std::type_index(typeid(to)) != type_ || std::type_index(typeid(from)) != type_) return false;
  assigner_(to, from);
  return true;
}

const MethodEntry* ComponentType::FindMethod(std::string_view name) const {
  auto it = methods_.find(name);
  if (it != methods_.end()) return &it->second;
  for (const ComponentType* base : bases_)
    if (const MethodEntry* m = base->FindMethod(name)) return m;
  return nullptr;
}

void ComponentType::ReportBadArg(const Component& c, const std::string& method, const Arg& arg) {
  logging::Warn("engine", "{}.{} on '{}' cannot take a {} argument; not called", c.Type().Name(), method, c.Name(),
                ArgKind(arg));
}

}  // namespace engine
