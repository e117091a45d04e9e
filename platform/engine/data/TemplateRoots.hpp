#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/data/Template.hpp"

namespace engine {

class Resources;

// Templates looked at without building them: registries that keep templates
// by something their root component says (a skill by its id) read it here
// instead of making an object tree per template.

// The templates under `folder` (the whole resource root when empty) whose
// root object carries a component of the registered type `componentType`,
// ordered by path. Costs one file read per template not yet loaded.
std::vector<std::shared_ptr<Template>> TemplatesWithRootComponent(Resources& resources,
                                                                  std::string_view folder,
                                                                  std::string_view componentType);

// The first component of type `componentType` on the template's root, as a
// new detached component holding the template's field values; null when the
// root has none or the type cannot be made. Fields that refer to objects of
// the tree cannot be resolved without building it: they stay unset and are
// reported.
std::unique_ptr<Component> ReadRootComponent(const Template& t, std::string_view componentType);

template <class T>
std::unique_ptr<T> ReadRootComponent(const Template& t) {
  const ComponentType& type = ComponentType::Of<T>();
  std::unique_ptr<Component> c = ReadRootComponent(t, type.Name());
  return std::unique_ptr<T>(c ? dynamic_cast<T*>(c.release()) : nullptr);
}

template <class T>
std::vector<std::shared_ptr<Template>> TemplatesWithRootComponent(Resources& resources,
                                                                  std::string_view folder) {
  return TemplatesWithRootComponent(resources, folder, ComponentType::Of<T>().Name());
}

}  // namespace engine
