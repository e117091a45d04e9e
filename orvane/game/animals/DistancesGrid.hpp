#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

class NPCSpawnArea;

// The spawn areas by the grid cell their centre lies in; cell (0, 0) starts
// at the grid object's position. Built when the scene starts.
class DistancesGrid : public common::SingletonBehaviour<DistancesGrid> {
 public:
  DistancesGrid() = default;
  DistancesGrid(const DistancesGrid& o)
      : SingletonBehaviour(o),
        gridCellsX(o.gridCellsX),
        gridCellsZ(o.gridCellsZ),
        gridCellSize(o.gridCellSize) {}
  DistancesGrid& operator=(const DistancesGrid& o) {
    gridCellsX = o.gridCellsX;
    gridCellsZ = o.gridCellsZ;
    gridCellSize = o.gridCellSize;
    return *this;
  }

  // Null outside the grid.
  const std::vector<NPCSpawnArea*>* GetCell(const glm::vec3& position) const;
  // The 2 x 2 block of cells nearest to the point; the range does not
  // change it.
  std::vector<NPCSpawnArea*> GetSpawnAreasInRange(const glm::vec3& position, float range) const;
  void Build();

  void OnStart() override { Build(); }

  std::int32_t gridCellsX = 1;
  std::int32_t gridCellsZ = 1;
  float gridCellSize = 10.0f;

 private:
  std::vector<NPCSpawnArea*>* CellAt(const glm::vec3& position);

  std::vector<std::vector<NPCSpawnArea*>> cells_;  // x * gridCellsZ + z
  glm::vec3 origin_{0.0f};

  ENGINE_FIELDS(DistancesGrid, gridCellsX, gridCellsZ, gridCellSize)
};

}  // namespace orvane::gralmok
