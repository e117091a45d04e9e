#pragma once
#include <cstdint>

namespace orvane::common {

class LayerUtils {
 public:
  // Bit (layer mod 32) of the mask; layer 40 tests bit 8.
  static constexpr bool IsInLayerMask(int layer, std::uint32_t layerMask) {
    return (layerMask >> (static_cast<unsigned>(layer) & 31u)) & 1u;
  }
};

}  // namespace orvane::common
