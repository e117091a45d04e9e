#include "orvane/tools/controller/DevelopmentBuildOnly.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(DevelopmentBuildOnly);

void DevelopmentBuildOnly::OnCreate() {
  if constexpr (kDevelopmentBuild) return;
  GetObject().SetActive(false);
  engine::Destroy(&GetObject());
}

}  // namespace orvane::tools
