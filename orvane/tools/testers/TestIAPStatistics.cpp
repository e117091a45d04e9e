/*
 * Registers the prepared response as a rewarded purchase, stamped with the cloud's current date
 * and time, when there are records to hold it.
 */
#include "orvane/tools/testers/TestIAPStatistics.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(TestIAPStatistics);
ENGINE_TYPE(TestIAPStatistics);

void TestIAPStatistics::SendPurchase() {
  // Cleared before the attempt, so a request without records is dropped and not repeated every
  // frame.
  sendPurchase = false;
  // Records() logs when there is no save to record into.
  if (common::PurchaseData* records = gralmok::PurchaseStatisticsCounter::Records())
    gralmok::PurchaseStatisticsCounter::RegisterRewardedPurchase(*records, testResponse,
                                                                 cloud::CloudStatus::GetCurrentDateTime());
}

}  // namespace orvane::tools
