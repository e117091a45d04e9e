#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Placed on the tab screens, where statistics of the tabs would be counted;
// nothing is counted there.
class TabsStatisticsMediator : public engine::Component {
 public:
  ENGINE_FIELDS(TabsStatisticsMediator)
};

}  // namespace orvane::gralmok
