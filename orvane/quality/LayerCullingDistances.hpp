#pragma once
#include <array>

#include "engine/data/Fields.hpp"

namespace orvane::quality {

// A layer by its engine index (-1: the project has no such layer) and the
// distance beyond which its objects are not drawn (0: the far plane).
struct CullingDistanceInfo {
  CullingDistanceInfo() = default;
  CullingDistanceInfo(int layerId, float cullingDistance)
      : LayerId(layerId), CullingDistance(cullingDistance) {}
  int LayerId = -1;
  float CullingDistance = 0.0f;
};

struct StaticCullingInfo {
  float huge = 0.0f;
  float medium = 0.0f;
  float small = 0.0f;
  // "StaticHuge", "StaticMedium", "StaticSmall".
  std::array<CullingDistanceInfo, 3> CullingInfo() const;
  ENGINE_FIELDS(StaticCullingInfo, huge, medium, small)
};

struct NpcCullingInfo {
  float huge = 0.0f;
  float medium = 0.0f;
  float small = 0.0f;
  // "NPC", "NPCMedium", "NPCSmall".
  std::array<CullingDistanceInfo, 3> CullingInfo() const;
  ENGINE_FIELDS(NpcCullingInfo, huge, medium, small)
};

struct LayerCullingDistances {
  StaticCullingInfo StaticLayersCulling;
  NpcCullingInfo NpcLayersCulling;
  float PlayerLayerCulling = 0.0f;  // "Player", "Ally" and "Enemy" alike
  float GroundLayerCulling = 0.0f;
  float GrassLayerCulling = 0.0f;
  float ParticleLayerCulling = 0.0f;

  ENGINE_FIELDS(LayerCullingDistances, StaticLayersCulling, NpcLayersCulling, PlayerLayerCulling,
                GroundLayerCulling, GrassLayerCulling, ParticleLayerCulling)
};

}  // namespace orvane::quality
