/*
 * Stores the baked fields row by row in one vector and looks them up by field coordinates. Setup
 * must run before SetField, because it sets the size and replaces every field with an empty one.
 */
#include "orvane/game/animals/SpawnAreaCullingData.hpp"

#include <cmath>

namespace orvane::gralmok {

ENGINE_TYPE(SpawnAreaCullingPreset);
ENGINE_TYPE(SpawnAreaCullingFieldData);
ENGINE_TYPE(CullingBounds);
ENGINE_TYPE(SpawnAreaCullingData);

void SpawnAreaCullingData::Setup(const SpawnAreaCullingPreset& preset, const CullingBounds& rawBounds,
                                 const CullingBounds& bounds) {
  mPreset = preset.Copy();
  mRawBounds = rawBounds;
  mBounds = bounds;
  // Rounded up so that a partial field at the edge is covered: a width of 95 with fields of 10
  // gives 10 columns. The field size must be above zero.
  mWidth = static_cast<std::int32_t>(std::ceil(bounds.width / preset.fieldSize));
  mHeight = static_cast<std::int32_t>(std::ceil(bounds.height / preset.fieldSize));
  matrix.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), {});
}

void SpawnAreaCullingData::SetField(int x, int y, std::vector<std::int32_t> unculled,
                                    std::vector<std::int32_t> overlapping) {
  // Fields outside the grid are dropped silently.
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  matrix[static_cast<std::size_t>(FieldIndex(x, y))] = {std::move(unculled), std::move(overlapping)};
}

int SpawnAreaCullingData::GetMaxSeen(int tier) const {
  if (tier < 0 || static_cast<std::size_t>(tier) >= maxSeenSpawnAreas.size()) return 0;
  return maxSeenSpawnAreas[static_cast<std::size_t>(tier)];
}

const SpawnAreaCullingFieldData* SpawnAreaCullingData::GetField(int x, int y) const {
  // Each axis is checked by itself, since a wrong x can still give a valid index: in a grid 10
  // wide, (12, 0) would land on index 12, which is field (2, 1).
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return nullptr;
  const auto index = static_cast<std::size_t>(FieldIndex(x, y));
  // A hand-edited asset may hold fewer fields than its size says.
  return index < matrix.size() ? &matrix[index] : nullptr;
}

}  // namespace orvane::gralmok
