/*
 * Pairs the configured distances with engine layer indices, looked up by name in the current world
 * at each call, so a world must exist first.
 */
#include "orvane/quality/LayerCullingDistances.hpp"

#include "engine/core/World.hpp"

namespace orvane::quality {

namespace {
int Layer(std::string_view name) { return engine::World::Get().Layers().NameToLayer(name); }
}  // namespace

std::array<CullingDistanceInfo, 3> StaticCullingInfo::CullingInfo() const {
  return {CullingDistanceInfo(Layer("StaticHuge"), huge), CullingDistanceInfo(Layer("StaticMedium"), medium),
          CullingDistanceInfo(Layer("StaticSmall"), small)};
}

// The huge distance goes to the plain NPC layer; only the smaller two have a size in their name.
std::array<CullingDistanceInfo, 3> NpcCullingInfo::CullingInfo() const {
  return {CullingDistanceInfo(Layer("NPC"), huge), CullingDistanceInfo(Layer("NPCMedium"), medium),
          CullingDistanceInfo(Layer("NPCSmall"), small)};
}

}  // namespace orvane::quality
