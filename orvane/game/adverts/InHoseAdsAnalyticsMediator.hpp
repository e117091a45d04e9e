#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/adverts/InHouseAdsController.hpp"

namespace orvane::gralmok {

// Reports the in-house adverts' displays and clicks to the game analytics;
// sits beside the InHouseAdsController it listens to.
class InHoseAdsAnalyticsMediator : public common::AbstractMediator<InHouseAdsController> {
 public:
  void OnAdDisplayed(const std::string& game, const std::string& adId, bool isFirst);
  void OnAdClicked(const std::string& game, const std::string& adId, bool isFirst);

  ENGINE_FIELDS(InHoseAdsAnalyticsMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};

}  // namespace orvane::gralmok
