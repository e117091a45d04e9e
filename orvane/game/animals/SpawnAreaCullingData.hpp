#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

struct SpawnAreaCullingPreset {
  float fieldSize = 10.0f;  // side of a square field, metres
  float range = 40.0f;      // culling range, metres

  SpawnAreaCullingPreset Copy() const { return *this; }

  ENGINE_FIELDS(SpawnAreaCullingPreset, fieldSize, range)
};

struct SpawnAreaCullingFieldData {
  std::vector<std::int32_t> unculled;     // areas wholly within range from anywhere in the field
  std::vector<std::int32_t> overlapping;  // areas partly within range

  ENGINE_FIELDS(SpawnAreaCullingFieldData, unculled, overlapping)
};

// A rectangle on the ground: x and y are world x and z of its minimum corner.
struct CullingBounds {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  ENGINE_FIELDS(CullingBounds, x, y, width, height)
};

// Baked lists of spawn-area ids per square field of the map, for one
// quality level. Only the baker writes it; the game reads it.
class SpawnAreaCullingData : public engine::Asset {
 public:
  void Setup(const SpawnAreaCullingPreset& preset, const CullingBounds& rawBounds,
             const CullingBounds& bounds);
  void SetField(int x, int y, std::vector<std::int32_t> unculled, std::vector<std::int32_t> overlapping);
  void SetMaxSeenSpawnAreas(std::vector<std::int32_t> counts) { maxSeenSpawnAreas = std::move(counts); }
  // 0 for a tier the data does not list.
  int GetMaxSeen(int tier) const;
  // Null outside the fields.
  const SpawnAreaCullingFieldData* GetField(int x, int y) const;
  int FieldIndex(int x, int y) const { return x + y * mWidth; }

  const SpawnAreaCullingPreset& preset() const { return mPreset; }
  const CullingBounds& bounds() const { return mBounds; }
  const CullingBounds& rawBounds() const { return mRawBounds; }
  int width() const { return mWidth; }
  int height() const { return mHeight; }

  std::vector<SpawnAreaCullingFieldData> matrix;
  std::vector<std::int32_t> maxSeenSpawnAreas;
  SpawnAreaCullingPreset mPreset;
  CullingBounds mRawBounds;
  CullingBounds mBounds;
  std::int32_t mWidth = 0;
  std::int32_t mHeight = 0;

  ENGINE_FIELDS(SpawnAreaCullingData, matrix, maxSeenSpawnAreas, mPreset, mRawBounds, mBounds, mWidth,
                mHeight)
};

}  // namespace orvane::gralmok
