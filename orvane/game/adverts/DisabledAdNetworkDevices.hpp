#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The devices on which an advert network stays off. The data holder lists it; its entries come with the
// advert scheduling.
class DisabledAdNetworkDevices : public engine::Asset {
 public:
  ENGINE_FIELDS(DisabledAdNetworkDevices)
};

}  // namespace orvane::gralmok
