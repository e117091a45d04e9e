#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/analytics/GralGameplayStatisticsCounter.hpp"

namespace orvane::gralmok {

// Reports each time milestone the gameplay counter raises, then tells the
// checker it was reported.
class TimeMilestoneAnalyticsMediatior : public common::AbstractMediator<GralGameplayStatisticsCounter> {
 public:
  void HandleMilestone(int milestone);

  ENGINE_FIELDS(TimeMilestoneAnalyticsMediatior)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};

}  // namespace orvane::gralmok
