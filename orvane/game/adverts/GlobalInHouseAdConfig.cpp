#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GlobalInHouseAdConfig);

// A list is taken whole or not at all: one value that does not convert keeps
// the adverts of the last good document, and the address is still read.
const common::DocumentFields<GlobalInHouseAdConfig>& GlobalInHouseAdConfig::Document() {
  using C = GlobalInHouseAdConfig;
  static const auto fields = common::DocumentFields<C>()
                                 .RecordList("InHouseAds", &C::inHouseAds, InHouseAdConfig::Document())
                                 .Via("inHouseAds")
                                 .String("GraphicsUrl", &C::graphicsUrl)
                                 .Via("graphicsUrl");
  return fields;
}

}  // namespace orvane::gralmok
