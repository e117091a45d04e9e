#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/labels/InGameLabelStyleData.hpp"

namespace orvane::common {

// The styles of the floating labels, one entry per type.
class InGameLabelStyles : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Configs/InGameLabelStyles";

  // The first entry of that type (duplicates allowed), or null.
  const InGameLabelStyleData* GetStyle(InGameLabelType type) const;

  std::vector<InGameLabelStyleData> labelStyles;

  ENGINE_FIELDS(InGameLabelStyles, labelStyles)
};

}  // namespace orvane::common
