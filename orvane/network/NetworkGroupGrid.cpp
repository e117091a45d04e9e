/*
 * Maps world positions to interest groups over a grid of square cells on the ground plane; height
 * plays no part. Setup takes the rectangle from the baked culling bounds, and the lookups then
 * work from the stored rectangle and cell counts. Until a setup succeeds the counts are 0, so a
 * position gives group 0 and its visible list is empty. The visible list can also be narrowed by a
 * range that depends on the render quality level.
 */
#include "orvane/network/NetworkGroupGrid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"
#include "orvane/network/NetworkDataCompression.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkGroupGrid);
ENGINE_TYPE(NetworkGroupGrid);

namespace {
constexpr const char* kTag = "network";

struct Cell {
  int column;
  int row;
};
// Floor, not truncation: a local x of -10 with 80 m cells gives column -1, where a plain cast
// would give 0 and count a point outside the grid as inside.
Cell CellOf(float localX, float localZ, float size) {
  return {static_cast<int>(std::floor(localX / size)), static_cast<int>(std::floor(localZ / size))};
}

// Each axis adds 0 while the point lies within the square's extent: x = 100 against a square from
// 0 to 80 gives dx = 20.
float SquaredDistanceToSquare(float x, float z, float minX, float minZ, float size) {
  const float dx = std::max({minX - x, 0.0f, x - (minX + size)});
  const float dz = std::max({minZ - z, 0.0f, z - (minZ + size)});
  return dx * dx + dz * dz;
}
}  // namespace

void NetworkGroupGrid::Setup() {
  const gralmok::SpawnAreaCullingData* data =
      gralmok::SpawnAreaCulling::hasInstance() ? gralmok::SpawnAreaCulling::Instance()->GetData() : nullptr;
  if (!data) {
    logging::Error(kTag,
                   "Missing data for Spawn Area Culling. You need to bake it again using Orvane -> "
                   "SpawnAreaCulling -> [Bake].");
    return;
  }
  SetupFromBounds(data->rawBounds());
}

void NetworkGroupGrid::SetupFromBounds(const gralmok::CullingBounds& bounds) {
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(fieldSize > 0.0f)) {
    logging::Error(kTag, "NetworkGroupGrid: field size {} is not positive; the grid stays as it was",
                   fieldSize);
    return;
  }
  // Partial cells round up and the origin stays put, so the grid grows only towards larger x and
  // z: a width of 500 with 80 m cells gives 7 columns and a width of 560.
  columns_ = static_cast<int>(std::ceil(bounds.width / fieldSize));
  rows_ = static_cast<int>(std::ceil(bounds.height / fieldSize));
  rect_ = {bounds.x, bounds.y, static_cast<float>(columns_) * fieldSize,
           static_cast<float>(rows_) * fieldSize};
  if (columns_ * rows_ + startGroup > 255)
    logging::Error(
        kTag, "NetworkGroupGrid: {} × {} cells from group {} do not fit in a byte; far cells share groups",
        columns_, rows_, startGroup);
  // Positions travel in a fixed format: past it they wrap to the wrong place.
  constexpr float kMax = NetworkDataCompression::Spatial::kMaxPosition;
  if (rect_.x < -kMax || rect_.y < -kMax || rect_.x + rect_.width > kMax || rect_.y + rect_.height > kMax)
    logging::Error(kTag,
                   "the map ({}, {}) + ({} × {}) reaches past ±{} m, beyond what positions keep on the wire",
                   rect_.x, rect_.y, rect_.width, rect_.height, kMax);
}

int NetworkGroupGrid::GetMyGroup(const glm::vec3& position) const {
  if (columns_ <= 0 || rows_ <= 0) return 0;
  const Cell cell = CellOf(position.x - rect_.x, position.z - rect_.y, fieldSize);
  // The far edges are exclusive: with 7 columns of 80 m, a local x of 560 is column 7 and gives
  // group 0.
  if (cell.column < 0 || cell.column >= columns_ || cell.row < 0 || cell.row >= rows_) return 0;
  // In a 7-column grid with startGroup 5, column 2 of row 1 is 2 + 7 + 5 = group 14.
  return cell.column + cell.row * columns_ + startGroup;
}

std::vector<int> NetworkGroupGrid::GetVisibleGroups(const glm::vec3& position, bool useRange) const {
  std::vector<int> groups;
  GetVisibleGroups(position, useRange, groups);
  return groups;
}

void NetworkGroupGrid::GetVisibleGroups(const glm::vec3& position, bool useRange,
                                        std::vector<int>& groups) const {
  groups.clear();
  if (columns_ <= 0 || rows_ <= 0) return;
  const float localX = position.x - rect_.x;
  const float localZ = position.z - rect_.y;
  const Cell cell = CellOf(localX, localZ, fieldSize);
  const float range = useRange ? RangeForQuality() : 0.0f;
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr) {
      const int c = cell.column + dc;
      const int r = cell.row + dr;
      // The centre cell itself may be outside: from column -1 the neighbours in column 0 are still
      // listed.
      if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
      const int group = c + r * columns_ + startGroup;
      // Group 0 stands for outside the grid, so a cell that startGroup happens to number 0 is left
      // out.
      if (group == 0) continue;
      // Measured to the nearest point of the cell, so the position's own cell is at distance 0 and
      // passes with any positive range.
      if (useRange &&
          !(SquaredDistanceToSquare(localX, localZ, static_cast<float>(c) * fieldSize,
                                    static_cast<float>(r) * fieldSize, fieldSize) < range * range))
        continue;
      groups.push_back(group);
    }
}

float NetworkGroupGrid::RangeForQuality() const {
  const int level = engine::QualitySettings::Current().Level();
  if (rangePerQuality.empty()) {
    logging::Error(kTag, "NetworkGroupGrid has no range per quality level; all nine cells are seen");
    return std::numeric_limits<float>::infinity();
  }
  const int last = static_cast<int>(rangePerQuality.size()) - 1;
  if (level < 0 || level > last)
    logging::Error(kTag, "NetworkGroupGrid has no range for quality level {}; that of level {} is used",
                   level, std::clamp(level, 0, last));
  // A level beyond the list takes the nearest entry: level 5 with three ranges reads index 2.
  return rangePerQuality[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace orvane::network
