#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The in-house adverts' local settings. The data holder lists it; its settings come with the in-house
// adverts.
class GlobalInHouseAdConfig : public engine::Asset {
 public:
  ENGINE_FIELDS(GlobalInHouseAdConfig)
};

}  // namespace orvane::gralmok
