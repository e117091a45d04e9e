/*
 * Registers the quality records and flattens a level's culling distances into one list of twelve
 * entries. The layers named here are looked up in the engine's layer table on every call, so no
 * layer number is kept between calls.
 */
#include "orvane/common/presentation/QualityLevelData.hpp"

#include "engine/core/World.hpp"

namespace orvane::quality {

ENGINE_TYPE(CameraQualityData);
ENGINE_TYPE(ShadowsQualityData);
ENGINE_TYPE(ParticleQualityData);
ENGINE_TYPE(CharacterQualityData);
ENGINE_TYPE(CustomizationQualityData);
ENGINE_TYPE(ShaderQualityData);
ENGINE_TYPE(QualityLevelParams);
ENGINE_TYPE(QualityLevelData);

std::array<CullingDistanceInfo, 12> CameraQualityData::CullingInfo() const {
  const engine::LayerTable& layers = engine::World::Get().Layers();
  // Both groups are read by index below, so the order of their entries decides their place in the
  // result.
  const auto statics = LayerCullingDistances.StaticLayersCulling.CullingInfo();
  const auto npcs = LayerCullingDistances.NpcLayersCulling.CullingInfo();
  // One distance serves three layers: a value of 80 goes to "Player", "Ally" and "Enemy" alike.
  const float player = LayerCullingDistances.PlayerLayerCulling;
  return {statics[0],
          statics[1],
          statics[2],
          npcs[0],
          npcs[1],
          npcs[2],
          CullingDistanceInfo(layers.NameToLayer("Player"), player),
          CullingDistanceInfo(layers.NameToLayer("Ally"), player),
          CullingDistanceInfo(layers.NameToLayer("Enemy"), player),
          CullingDistanceInfo(layers.NameToLayer("Ground"), LayerCullingDistances.GroundLayerCulling),
          CullingDistanceInfo(layers.NameToLayer("Grass"), LayerCullingDistances.GrassLayerCulling),
          CullingDistanceInfo(layers.NameToLayer("Particle"), LayerCullingDistances.ParticleLayerCulling)};
}

}  // namespace orvane::quality
