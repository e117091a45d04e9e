#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers, bit (1 << layer) per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;

// Names of the 32 layers and which pairs of layers collide: one table per
// world, shared by its objects and its physics (a physics world made on its
// own keeps its own). Layer 0 is "Default"; the others start unnamed and
// collide with everything. The project settings fill it at world start.
class LayerTable {
 public:
  LayerTable();

  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string_view LayerToName(int layer) const;
  // False for an out-of-range layer or a name that another layer holds.
  bool SetLayerName(int layer, std::string_view name);

  // The mask of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;
  // The same for one name at a time: 0 for an unknown name.
  LayerMask MaskOf(std::string_view name) const;

  bool Collide(int a, int b) const;
  void SetIgnoreCollision(int a, int b, bool ignore);
  // Layers that layer `a` collides with.
  LayerMask CollisionMask(int a) const;

  static bool InMask(int layer, LayerMask mask) {
    return layer >= 0 && layer < kLayerCount && (mask & (LayerMask{1} << layer)) != 0;
  }

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<LayerMask, kLayerCount> collides_;
};

}  // namespace engine
