#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The characters offered on the customisation screen. The data holder lists it; its entries come with that
// screen.
class CustomizationCharacterDataHolder : public engine::Asset {
 public:
  ENGINE_FIELDS(CustomizationCharacterDataHolder)
};

}  // namespace orvane::gralmok
