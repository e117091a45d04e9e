#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// Moments outside progression that are worth a save: the rating prompt and
// the in-house adverts raise these; their layers install the source.
class ISaveTriggerSources : public common::Seam<ISaveTriggerSources> {
 public:
  virtual ~ISaveTriggerSources() = default;

  engine::Callbacks<> RaterDisplayed;
  engine::Callbacks<> RaterYesClicked;
  // Target game, advert id, first time.
  engine::Callbacks<const std::string&, const std::string&, bool> InHouseAdClicked;
  engine::Callbacks<const std::string&, const std::string&, bool> InHouseAdDisplayed;
};

}  // namespace orvane::gralmok
