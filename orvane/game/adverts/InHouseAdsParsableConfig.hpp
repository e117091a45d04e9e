#pragma once
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// Whether in-house adverts are on and where their document lies. Both are
// set in the asset: the global configuration carries an entry for it, but
// one without fields.
class InHouseAdsParsableConfig : public engine::Asset {
 public:
  bool adsEnabled = false;  // off: the document is not fetched and no in-house advert shows
  std::string configUrl;

  static const common::DocumentFields<InHouseAdsParsableConfig>& Document();

  ENGINE_FIELDS(InHouseAdsParsableConfig, adsEnabled, configUrl)
};

}  // namespace orvane::gralmok
