/*
 * Loads a template once, on creation, and instantiates it under this object's transform.
 */
#include "orvane/game/ui/TemplateSpawner.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TemplateSpawner);
ENGINE_TYPE(TemplateSpawner);

void TemplateSpawner::OnCreate() {
  // An empty path skips the load and ends in the same logged error as a path that yields nothing;
  // no child is made.
  const auto found = templatePath.empty() ? nullptr : engine::Resources::Load<engine::Template>(templatePath);
  if (!found) {
    logging::Error("ui", "Template spawner: the template \"{}\" does not exist", templatePath);
    return;
  }
  engine::Instantiate(*found, &GetTransform());
}

}  // namespace orvane::gralmok
