/*
 * Loads word lists in the constructor, which Of runs only when the world holds no such service
 * yet.
 */
#include "engine/data/BadWordService.hpp"

#include "engine/data/Resources.hpp"

namespace engine {

BadWordService::BadWordService(World& world) {
  filter_.LoadFolder(Resources::Of(world).DataRoot() / "BadWords");
}

BadWordService& BadWordService::Of(World& world) {
  if (auto* s = world.FindService<BadWordService>()) return *s;
  return world.EmplaceService<BadWordService>(world);
}

}  // namespace engine
