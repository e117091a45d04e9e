#pragma once
#include "orvane/common/characters/CharacterCache.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::common {

// The cache of characters synchronised over the network: controlled here when
// its network view says so, or when it has none.
class NetworkCharacterCache : public CharacterCache {
 public:
  bool IsMine() const override {
    const auto* view =
        const_cast<NetworkCharacterCache*>(this)->GetCachedComponent<rooms::NetworkViewComponent>();
    return view == nullptr || view->IsMine();
  }

  ENGINE_FIELDS_WITH_BASE(NetworkCharacterCache, CharacterCache)
};

}  // namespace orvane::common
