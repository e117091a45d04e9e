#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/SpawnAreaCullingData.hpp"

namespace orvane::gralmok {

// Which spawn areas the local player's field sees, from the baked data of
// the current quality level. A lookup is two divisions and an index.
class SpawnAreaCulling : public common::SingletonBehaviour<SpawnAreaCulling> {
 public:
  SpawnAreaCulling() = default;
  SpawnAreaCulling(const SpawnAreaCulling& o) : SingletonBehaviour(o), data(o.data) {}
  SpawnAreaCulling& operator=(const SpawnAreaCulling& o) {
    data = o.data;
    return *this;
  }

  // The asset of the quality level (clamped into the assets there are);
  // null, logged, without any.
  const SpawnAreaCullingData* GetData() const;
  // Announced on DataChanged: what can be seen at once, and so what the
  // animal pool must hold, changes with it.
  void SetData(std::vector<engine::AssetRef<SpawnAreaCullingData>> assets) {
    data = std::move(assets);
    DataChanged.Invoke();
  }
  int GetMaxSeenSpawnAreas(int tier) const;
  // Null outside the baked fields or without data.
  const SpawnAreaCullingFieldData* GetField(const glm::vec3& position) const;
  std::span<const std::int32_t> GetUnculled(const glm::vec3& position) const;
  std::span<const std::int32_t> GetOverlapping(const glm::vec3& position) const;

  std::vector<engine::AssetRef<SpawnAreaCullingData>> data;  // by quality level
  engine::Callbacks<> DataChanged;

  ENGINE_FIELDS(SpawnAreaCulling, data)
};

}  // namespace orvane::gralmok
