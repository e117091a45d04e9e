#pragma once

namespace orvane::gralmok {

class GralSpecificNPCData;
class NPCSpawnArea;

// The first spawn area of the animal's tier in the scene; null (logged) when
// the animal has no custom data or the scene no area of that tier.
NPCSpawnArea* FirstSpawnAreaOfTier(const GralSpecificNPCData& data);

}  // namespace orvane::gralmok
