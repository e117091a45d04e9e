#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/SpawnAreaCullingData.hpp"

namespace orvane::network {

// The map cut into square cells, each an interest group: cell (c, r) is
// group c + r × columns + startGroup; 0 is outside the grid. The grid covers
// the baked bounds of the spawn-area culling, grown to whole cells.
class NetworkGroupGrid : public common::SingletonBehaviour<NetworkGroupGrid> {
 public:
  NetworkGroupGrid() = default;
  NetworkGroupGrid(const NetworkGroupGrid& o)
      : SingletonBehaviour(o),
        fieldSize(o.fieldSize),
        startGroup(o.startGroup),
        rangePerQuality(o.rangePerQuality) {}
  NetworkGroupGrid& operator=(const NetworkGroupGrid& o) {
    fieldSize = o.fieldSize;
    startGroup = o.startGroup;
    rangePerQuality = o.rangePerQuality;
    return *this;
  }

  int GetMyGroup(const glm::vec3& position) const;
  // The groups of the existing cells of the 3 × 3 block around the
  // position's cell, by column offset then row offset; with useRange only
  // those nearer than the quality level's range.
  std::vector<int> GetVisibleGroups(const glm::vec3& position, bool useRange) const;
  // The same into `out` (emptied first), for what asks every period.
  void GetVisibleGroups(const glm::vec3& position, bool useRange, std::vector<int>& out) const;

  // Cuts the grid from the culling's baked bounds; logs when there are none.
  void Setup();
  // Cuts the grid over a rectangle on the ground (x, y: world x, z).
  void SetupFromBounds(const gralmok::CullingBounds& bounds);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const gralmok::CullingBounds& Rectangle() const { return rect_; }

  void OnCreate() override { Setup(); }

  float fieldSize = 80.0f;
  int startGroup = 5;
  std::vector<float> rangePerQuality;

 private:
  float RangeForQuality() const;

  gralmok::CullingBounds rect_;
  int columns_ = 0;
  int rows_ = 0;

  ENGINE_FIELDS(NetworkGroupGrid, fieldSize, startGroup, rangePerQuality)
};

}  // namespace orvane::network
