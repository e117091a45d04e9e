/*
 * Answers questions about a template's root component straight from its parsed nodes, without
 * building objects. FindOnRoot does the lookup for both public functions: one filters a folder's
 * templates, the other makes a single component and fills its fields.
 */
#include "engine/data/TemplateRoots.hpp"

#include <algorithm>

#include "engine/data/Fields.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace engine {
namespace {
// The first match wins when a type occurs twice. The pointer leads into the template's own list,
// so it holds only while that list is unchanged.
const TemplateComponent* FindOnRoot(const Template& t, std::string_view componentType) {
  const auto& components = t.Root().components;
  const auto it = std::find_if(components.begin(), components.end(),
                               [&](const TemplateComponent& c) { return c.type == componentType; });
  return it == components.end() ? nullptr : &*it;
}
}  // namespace

std::vector<std::shared_ptr<Template>> TemplatesWithRootComponent(Resources& resources,
                                                                  std::string_view folder,
                                                                  std::string_view componentType) {
  std::vector<std::shared_ptr<Template>> out;
  for (std::shared_ptr<Template>& t : resources.GetAll<Template>(folder))
    if (t && FindOnRoot(*t, componentType)) out.push_back(std::move(t));
  return out;
}

std::unique_ptr<Component> ReadRootComponent(const Template& t, std::string_view componentType) {
  const TemplateComponent* stored = FindOnRoot(t, componentType);
  const ComponentType* type = ComponentType::Find(componentType);
  if (!stored || !type || !type->CanCreate()) return nullptr;
  std::unique_ptr<Component> c(type->Create());
  if (!c) return nullptr;
  // The lookup uses the object's dynamic type. Without type information or stored fields the
  // component is returned as created.
  if (const TypeInfo* info = TypeRegistry::Find(typeid(*c)); info && !stored->fields.empty()) {
    ReadContext ctx;
    if (!t.ResourcePath().empty()) ctx.file = "Resources/" + t.ResourcePath() + ".json";
    ctx.fieldPath = t.Root().name + "/" + stored->type;
    // The reflect function expects the address of the most derived object. dynamic_cast to void*
    // gives it even when the Component base does not sit at the start of the object.
    ReadFields(stored->fields, dynamic_cast<void*>(c.get()), *info, ctx);
  }
  return c;
}

}  // namespace engine
