#pragma once
#include <array>
#include <string_view>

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

// Distances for the huge, medium and small layers of one kind of object.
struct SizedLayersCulling {
  float huge = 0.0f;
  float medium = 0.0f;
  float small = 0.0f;
  ENGINE_FIELDS(SizedLayersCulling, huge, medium, small)

 protected:
  std::array<CullingDistanceInfo, 3> CullingInfoFor(std::string_view hugeLayer, std::string_view mediumLayer,
                                                    std::string_view smallLayer) const;
};

struct StaticCullingInfo : SizedLayersCulling {
  // "StaticHuge", "StaticMedium", "StaticSmall".
  std::array<CullingDistanceInfo, 3> CullingInfo() const {
    return CullingInfoFor("StaticHuge", "StaticMedium", "StaticSmall");
  }
  ENGINE_FIELDS_WITH_BASE(StaticCullingInfo, SizedLayersCulling)
};

struct NpcCullingInfo : SizedLayersCulling {
  // "NPC", "NPCMedium", "NPCSmall".
  std::array<CullingDistanceInfo, 3> CullingInfo() const {
    return CullingInfoFor("NPC", "NPCMedium", "NPCSmall");
  }
  ENGINE_FIELDS_WITH_BASE(NpcCullingInfo, SizedLayersCulling)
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
