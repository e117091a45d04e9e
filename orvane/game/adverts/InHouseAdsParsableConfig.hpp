#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// The in-house adverts' place in the global configuration. Their settings
// arrive in a document of their own, so none travels here.
class InHouseAdsParsableConfig : public engine::Asset {
 public:
  static const common::DocumentFields<InHouseAdsParsableConfig>& Document();

  ENGINE_FIELDS(InHouseAdsParsableConfig)
};

}  // namespace orvane::gralmok
