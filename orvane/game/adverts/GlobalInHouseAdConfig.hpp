#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/adverts/InHouseAdConfig.hpp"

namespace orvane::gralmok {

// The in-house adverts as the downloaded document last gave them. The
// picture F of an advert for game T lies at graphicsUrl + "/" + T + "/" + F.
class GlobalInHouseAdConfig : public engine::Asset {
 public:
  std::string graphicsUrl;
  std::vector<InHouseAdConfig> inHouseAds;  // document order

  // The fields inside the document's "CustomObject".
  static const common::DocumentFields<GlobalInHouseAdConfig>& Document();

  ENGINE_FIELDS(GlobalInHouseAdConfig, graphicsUrl, inHouseAds)
};

}  // namespace orvane::gralmok
