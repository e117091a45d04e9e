/*
 * Turns a world position into the baked spawn-area lists of the square field around it. GetData
 * picks the asset for the current quality level, GetField finds the field in it, and GetUnculled
 * and GetOverlapping return views of that field's lists, empty when there is no field. The views
 * do not own the ids, so they must not outlive the asset's data.
 */
#include "orvane/game/animals/SpawnAreaCulling.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SpawnAreaCulling);
ENGINE_TYPE(SpawnAreaCulling);

const SpawnAreaCullingData* SpawnAreaCulling::GetData() const {
  if (data.empty()) {
    logging::Error("animals", "Missing baked data on SpawnAreaCulling.");
    return nullptr;
  }
  const int last = static_cast<int>(data.size()) - 1;
  // With three assets, a quality level of 5 uses index 2, the last one.
  const int level = std::clamp(engine::QualitySettings::Current().Level(), 0, last);
  return data[static_cast<std::size_t>(level)].Get();
}

int SpawnAreaCulling::GetMaxSeenSpawnAreas(int tier) const {
  const SpawnAreaCullingData* d = GetData();
  return d ? d->GetMaxSeen(tier) : 0;
}

const SpawnAreaCullingFieldData* SpawnAreaCulling::GetField(const glm::vec3& position) const {
  if (data.empty()) {
    logging::Error("animals",
                   "Missing data for Spawn Area Culling. You need to bake it again using Orvane -> "
                   "SpawnAreaCulling -> [Bake].");
    return nullptr;
  }
  const SpawnAreaCullingData* d = GetData();
  // Also keeps the divisions below from dividing by zero.
  if (!d || d->preset().fieldSize <= 0.0f) return nullptr;
  const float size = d->preset().fieldSize;
  // Floor rather than a plain cast, which rounds toward zero: with a minimum of -100 and size 10,
  // x = -103 gives -0.3 and so field -1, outside the map, where a cast would give field 0.
  const int x = static_cast<int>(std::floor((position.x - d->bounds().x) / size));
  const int y = static_cast<int>(std::floor((position.z - d->bounds().y) / size));
  return d->GetField(x, y);
}

std::span<const std::int32_t> SpawnAreaCulling::GetUnculled(const glm::vec3& position) const {
  const SpawnAreaCullingFieldData* f = GetField(position);
  return f ? std::span<const std::int32_t>(f->unculled) : std::span<const std::int32_t>();
}

std::span<const std::int32_t> SpawnAreaCulling::GetOverlapping(const glm::vec3& position) const {
  const SpawnAreaCullingFieldData* f = GetField(position);
  return f ? std::span<const std::int32_t>(f->overlapping) : std::span<const std::int32_t>();
}

}  // namespace orvane::gralmok
