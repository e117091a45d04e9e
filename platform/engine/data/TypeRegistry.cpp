#include "engine/data/TypeRegistry.hpp"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct Tables {
  std::deque<TypeInfo> infos;  // stable addresses
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};
// Built during static initialisation, before main, and only read after it.
Tables& Get() {
  static Tables t;
  return t;
}
}  // namespace

bool TypeRegistry::Insert(TypeInfo info) {
  Tables& t = Get();
  if (t.byType.count(info.type)) return true;
  t.infos.push_back(std::move(info));
  const TypeInfo* p = &t.infos.back();
  t.byType[p->type] = p;
  // Runs before main, where the logger may not stand yet: of two types with
  // one name, files naming it by "$type" get the first.
  t.byName.emplace(p->name, p);
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  const Tables& t = Get();
  const auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  const Tables& t = Get();
  const auto it = t.byType.find(type);
  return it == t.byType.end() ? nullptr : it->second;
}

}  // namespace engine
