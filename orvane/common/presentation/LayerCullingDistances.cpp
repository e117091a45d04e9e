/*
 * Pairs the three layer names of one kind of object with its three distances, looking the names up
 * in the world's layer table on each call.
 */
#include "orvane/common/presentation/LayerCullingDistances.hpp"

#include "engine/core/World.hpp"

namespace orvane::quality {

ENGINE_TYPE(SizedLayersCulling);
ENGINE_TYPE(StaticCullingInfo);
ENGINE_TYPE(NpcCullingInfo);
ENGINE_TYPE(LayerCullingDistances);

std::array<CullingDistanceInfo, 3> SizedLayersCulling::CullingInfoFor(std::string_view hugeLayer,
                                                                      std::string_view mediumLayer,
                                                                      std::string_view smallLayer) const {
  const engine::LayerTable& layers = engine::World::Get().Layers();
  // Name and distance are matched by position alone: passing the small layer first would give it
  // the huge distance.
  return {CullingDistanceInfo(layers.NameToLayer(hugeLayer), huge),
          CullingDistanceInfo(layers.NameToLayer(mediumLayer), medium),
          CullingDistanceInfo(layers.NameToLayer(smallLayer), small)};
}

}  // namespace orvane::quality
