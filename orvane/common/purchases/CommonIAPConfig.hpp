#pragma once
#include <optional>
#include <string_view>

#include "engine/data/Asset.hpp"
#include "orvane/common/purchases/IAPObject.hpp"

namespace orvane::common {

// The products a game sells; the game's own config overrides the lookup.
class CommonIAPConfig : public engine::Asset {
 public:
  // The product of that store id, or none.
  virtual std::optional<IAPObject> getIAPObjectByStoreID(std::string_view storeID) const;
};

}  // namespace orvane::common
