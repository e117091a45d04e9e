/*
 * Sorts the scene's spawn areas into square cells on the x/z plane, so that a lookup near a point
 * reads a few cells instead of the whole list. Build fills the cells, and both lookups go through
 * CellAt, which finds nothing until then. Areas are filed once by their centre, so one that moves
 * stays in its old cell until the next Build.
 */
#include "orvane/game/animals/DistancesGrid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DistancesGrid);
ENGINE_TYPE(DistancesGrid);

std::vector<NPCSpawnArea*>* DistancesGrid::CellAt(const glm::vec3& position) {
  if (gridCellSize <= 0.0f || cells_.empty()) return nullptr;
  // Rounding down matters below the origin: with cells of 10, an offset of -5 becomes -1 and is
  // rejected, where a plain cast would give cell 0.
  const int x = static_cast<int>(std::floor((position.x - origin_.x) / gridCellSize));
  const int z = static_cast<int>(std::floor((position.z - origin_.z) / gridCellSize));
  if (x < 0 || z < 0 || x >= gridCellsX || z >= gridCellsZ) return nullptr;
  return &cells_[static_cast<std::size_t>(x) * static_cast<std::size_t>(gridCellsZ) +
                 static_cast<std::size_t>(z)];
}

const std::vector<NPCSpawnArea*>* DistancesGrid::GetCell(const glm::vec3& position) const {
  return const_cast<DistancesGrid*>(this)->CellAt(position);
}

std::vector<NPCSpawnArea*> DistancesGrid::GetSpawnAreasInRange(const glm::vec3& position, float) const {
  std::vector<NPCSpawnArea*> result;
  // Half a cell each way reaches four different cells. With size 10 and a point 12 from the
  // origin, the samples at 7 and 17 fall in cells 0 and 1 of that axis. Cells beyond the edge are
  // left out.
  const float h = gridCellSize * 0.5f;
  for (const glm::vec3 offset :
       {glm::vec3(h, 0, h), glm::vec3(-h, 0, h), glm::vec3(h, 0, -h), glm::vec3(-h, 0, -h)})
    if (const auto* cell = GetCell(position + offset))
      result.insert(result.end(), cell->begin(), cell->end());
  return result;
}

void DistancesGrid::Build() {
  // The origin and the empty cells must be in place before the loop, as CellAt uses both.
  origin_ = GetTransform().Position();
  const int cx = std::max(gridCellsX, 0);
  const int cz = std::max(gridCellsZ, 0);
  cells_.assign(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cz), {});
  for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas()) {
    if (!area) continue;
    if (auto* cell = CellAt(area->Center()))
      cell->push_back(area);
    else
      logging::Warn("animals", "NPCSpawnArea found outside the distances grid!");
  }
}

}  // namespace orvane::gralmok
