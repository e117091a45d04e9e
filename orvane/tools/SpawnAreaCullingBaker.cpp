/*
 * Sorts circular spawn areas into two lists for each cell of a square grid, and records per tier
 * the most areas that one cell sees. Bake rounds the bounds up to whole cells, then compares each
 * circle with each cell through the two distance helpers. Setup has to run before the loops,
 * because they take the grid's size from the data object.
 */
#include "orvane/tools/SpawnAreaCullingBaker.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace orvane::gralmok {

namespace {
// Nearest and farthest distances from a point to a rectangle's points.
float Nearest(const glm::vec2& p, float x0, float y0, float x1, float y1) {
  // Clamping yields the rectangle's point closest to p, or p itself when it lies inside, which
  // makes the distance 0.
  const glm::vec2 q(std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1));
  return glm::length(p - q);
}
float Farthest(const glm::vec2& p, float x0, float y0, float x1, float y1) {
  // The farthest point is a corner, so the larger gap counts on each axis. For p (1, 1) and a
  // rectangle from (0, 0) to (4, 3), the gaps are 3 and 2.
  const float dx = std::max(std::abs(p.x - x0), std::abs(p.x - x1));
  const float dy = std::max(std::abs(p.y - y0), std::abs(p.y - y1));
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

std::shared_ptr<SpawnAreaCullingData> SpawnAreaCullingBaker::Bake(const SpawnAreaCullingPreset& preset,
                                                                  const CullingBounds& rawBounds,
                                                                  const std::vector<Area>& areas) {
  auto data = std::make_shared<SpawnAreaCullingData>();
  const float size = preset.fieldSize > 0.0f ? preset.fieldSize : 1.0f;
  CullingBounds bounds = rawBounds;
  // A width of 25 with fields of 10 grows to 30; the origin stays where it is.
  bounds.width = std::ceil(rawBounds.width / size) * size;
  bounds.height = std::ceil(rawBounds.height / size) * size;
  data->Setup(preset, rawBounds, bounds);

  int tiers = 0;
  for (const Area& a : areas) tiers = std::max(tiers, a.tier + 1);
  std::vector<std::int32_t> maxSeen(static_cast<std::size_t>(tiers), 0);
  std::vector<std::int32_t> seen(static_cast<std::size_t>(tiers), 0);
  for (int y = 0; y < data->height(); ++y)
    for (int x = 0; x < data->width(); ++x) {
      const float x0 = bounds.x + static_cast<float>(x) * size;
      const float y0 = bounds.y + static_cast<float>(y) * size;
      std::vector<std::int32_t> unculled;
      std::vector<std::int32_t> overlapping;
      std::fill(seen.begin(), seen.end(), 0);
      for (const Area& a : areas) {
        // With range 10 and radius 2, a farthest distance of 8 still counts as unculled, while a
        // nearest distance of 12 is already outside.
        if (Farthest(a.center, x0, y0, x0 + size, y0 + size) + a.radius <= preset.range)
          unculled.push_back(a.id);
        else if (Nearest(a.center, x0, y0, x0 + size, y0 + size) - a.radius < preset.range)
          overlapping.push_back(a.id);
        else
          continue;
        if (a.tier >= 0) ++seen[static_cast<std::size_t>(a.tier)];
      }
      // Each tier keeps its own maximum, so the values may come from different fields.
      for (std::size_t t = 0; t < seen.size(); ++t) maxSeen[t] = std::max(maxSeen[t], seen[t]);
      data->SetField(x, y, std::move(unculled), std::move(overlapping));
    }
  data->SetMaxSeenSpawnAreas(std::move(maxSeen));
  return data;
}

}  // namespace orvane::gralmok
