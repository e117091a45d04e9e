#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/data/Template.hpp"
#include "engine/data/Texture2D.hpp"
#include "orvane/quality/QualityObjectHolder.hpp"
#include "orvane/utils/DecalsContainer.hpp"

namespace orvane::utils {

// Authoring tool: dresses a level's ground with the decals of the biome the
// biome map paints under each sample, one holder per biome. Map x is world
// x, map y world z.
class WorldDecalsWizard : public engine::Component {
 public:
  // A copy whose scattered rays keep missing the ground is given up after
  // this many tries.
  static constexpr int kMaxScatterTries = 32;
  static constexpr float kRayLength = 1000.0f;

  // One run; false (logged) when it could not run, and then nothing is placed.
  bool SpawnDecals();
  // The sampling grid as debug lines, when drawPreview is set.
  void DrawPreview() const;
  static void DrawSquare(const glm::vec2& topLeft, const glm::vec2& bottomRight, const engine::Color& color);

  // The holders of the last run, by container.
  const std::vector<engine::Ref<quality::QualityObjectHolder>>& Holders() const { return holders_; }

  engine::AssetRef<engine::Template> holderTemplate;
  engine::AssetRef<engine::Texture2D> biomeMap;
  std::vector<engine::AssetRef<DecalsContainer>> biomesMapping;
  engine::LayerSet targetLayers{engine::kAllLayers};
  glm::vec2 worldCenterOffset{0.0f};
  float decalTileSize = 2.0f;
  int worldSize = 0;
  glm::vec2 topLeftWorldCorner{0.0f};
  glm::vec2 bottonRightWorldCornet{0.0f};
  float raycastHeigth = 500.0f;
  int samplingStep = 2;
  float spawnProgress = 0.0f;
  bool drawPreview = false;

 private:
  quality::QualityObjectHolder* MakeHolder(const DecalsContainer& container);
  void TrySample(const engine::Color& colour, int x, int y, float pixelSize);
  void PlaceDecal(const Decal& decal, std::size_t container, int x, int y, float pixelSize);
  void SpawnCopy(const Decal& decal, const glm::vec3& origin, quality::QualityObjectHolder& holder);

  std::vector<engine::Ref<quality::QualityObjectHolder>> holders_;

  ENGINE_FIELDS(WorldDecalsWizard, holderTemplate, biomeMap, biomesMapping, targetLayers, worldCenterOffset,
                decalTileSize, worldSize, topLeftWorldCorner, bottonRightWorldCornet, raycastHeigth,
                samplingStep, drawPreview)
};

}  // namespace orvane::utils
