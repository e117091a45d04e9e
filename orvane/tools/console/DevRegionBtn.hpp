#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::tools {

// One region toggle of the developer console: shows its region's name,
// coloured green (connected) or red (not) while it is the client's region.
class DevRegionBtn : public engine::Component {
 public:
  const std::string& RegionCode() const { return regionCode; }
  // The label's text for the client's current region and connection.
  std::string LabelText(const std::string& currentRegion, bool connected) const;

  void OnFrame() override;

  engine::Ref<engine::ui::Text> label;
  // Empty: no region (the best one).
  std::string regionCode;

  ENGINE_FIELDS(DevRegionBtn, label, regionCode)
};

}  // namespace orvane::tools
