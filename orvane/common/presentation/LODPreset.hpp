#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "engine/data/Fields.hpp"
#include "orvane/common/presentation/QualityEnums.hpp"

namespace orvane::quality {

// A preset's distances, held in place: they are read each time a level of
// detail is switched on, as pooled characters come into play.
struct LODPresetValues {
  static constexpr std::size_t kMost = 5;
  std::array<float, kMost> values{};
  std::size_t count = 0;
  const float* begin() const { return values.data(); }
  const float* end() const { return values.data() + count; }
};

// Distances in metres at which an object leaves each level of detail, the
// nearest first.
struct LODPresetData2 {
  float LOD0 = 0.0f;
  float LOD1 = 0.0f;
  LODPresetValues PresetValues() const { return {{LOD0, LOD1}, 2}; }
  ENGINE_FIELDS(LODPresetData2, LOD0, LOD1)
};

struct LODPresetData3 {
  float LOD0 = 0.0f;
  float LOD1 = 0.0f;
  float LOD2 = 0.0f;
  LODPresetValues PresetValues() const { return {{LOD0, LOD1, LOD2}, 3}; }
  ENGINE_FIELDS(LODPresetData3, LOD0, LOD1, LOD2)
};

struct LODPresetData5 {
  float LOD0 = 0.0f;
  float LOD1 = 0.0f;
  float LOD2 = 0.0f;
  float LOD3 = 0.0f;
  float LOD4 = 0.0f;
  LODPresetValues PresetValues() const { return {{LOD0, LOD1, LOD2, LOD3, LOD4}, 5}; }
  ENGINE_FIELDS(LODPresetData5, LOD0, LOD1, LOD2, LOD3, LOD4)
};

// One set of distances per kind of object, owned by a quality level.
struct LODPreset {
  LODPresetData5 player;
  LODPresetData3 largeNpc;
  LODPresetData3 mediumNpc;
  LODPresetData2 smallNpc;
  LODPresetData3 ground;

  // Nothing for a value outside the five kinds.
  std::optional<LODPresetValues> GetValues(LODPresetType type) const;

  ENGINE_FIELDS(LODPreset, player, largeNpc, mediumNpc, smallNpc, ground)
};

}  // namespace orvane::quality
