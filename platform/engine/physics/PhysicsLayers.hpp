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

// Names of the 32 physics layers and which pairs of layers collide. One per
// physics world; layer 0 is "Default", the others start unnamed and collide
// with everything.
class PhysicsLayers {
 public:
  PhysicsLayers();

  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string_view LayerToName(int layer) const;
  // False for an out-of-range layer or a name that another layer holds.
  bool SetLayerName(int layer, std::string_view name);

  // The mask of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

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
