/*
 * Follows a purchase through the wrapper, from the request to the record kept until it is saved.
 * Frames have to pass before the store's answer arrives, and by the time listeners hear of it the
 * record exists. The last test covers the lookup of a product by its store id.
 */
#include <gtest/gtest.h>

#include "PurchaseFixture.hpp"

namespace orvane::gralmok {
namespace {

using common::IAPWrapper;

TEST(IAPWrapper, ConnectsOnceAndAnswersWithTheRecordAlreadyWritten) {
  PurchaseRun run(PurchaseTestFolder());
  IAPWrapper* wrapper = IAPWrapper::Instance();
  EXPECT_TRUE(wrapper->IsInitialized());
  wrapper->Initialize();
  EXPECT_FALSE(wrapper->IsInitializing()) << "nothing more once connected";

  common::IAPStatisticsParams stats;
  stats.source = "skills";
  stats.purchaseClickedTime = common::SerializedDateTime(42'000, 0.0f);
  std::optional<common::IAPResponse> response;
  wrapper->PurchaseSucceeded.Add([&](const common::IAPResponse& r) {
    // The record must be pending already when the event is raised, so a listener can rely on it.
    EXPECT_TRUE(PurchaseRun::Pending());
    response = r;
  });
  const common::IAPObject product = run.Config().Slot2();
  ASSERT_TRUE(wrapper->purchase(product, stats, "{\"x\":1}"));
  EXPECT_FALSE(wrapper->purchase(product, stats, "")) << "one purchase at a time";
  // The purchase call just starts the process. The response arrives while these frames run, and
  // the check after them proves that the listener was called.
  run.Frames(8);
  ASSERT_TRUE(response.has_value());
  ASSERT_TRUE(response->iapObject.has_value());
  EXPECT_EQ(response->iapObject->GameID(), product.GameID());
  EXPECT_EQ(response->statisticsParams.source, "skills");
  EXPECT_EQ(response->extendedParams, "{\"x\":1}");
  const auto record = common::IAPPrefsSaveCacheManager::GetIAPSaveParams();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->productID, product.StoreID());
  EXPECT_EQ(record->transactionID, response->transactionID);
  EXPECT_FALSE(record->transactionID.empty());
  EXPECT_EQ(common::IAPPrefsSaveCacheManager::GetSaveAttempts(), 0);
}

TEST(IAPWrapper, WithoutListenersTheRecordIsStillWrittenAndTheNextPurchaseMayStart) {
  PurchaseRun run(PurchaseTestFolder());
  IAPWrapper* wrapper = IAPWrapper::Instance();
  wrapper->purchase(run.Config().Slot1(), {}, "");
  run.Frames(8);
  // Nobody took the response, so the record is what remains of the purchase. It stays pending
  // until it is cleared, while the wrapper itself is free again.
  EXPECT_TRUE(PurchaseRun::Pending());
  EXPECT_FALSE(wrapper->PurchaseOpen());
  common::IAPPrefsSaveCacheManager::ClearPurchaseToSave();
  EXPECT_FALSE(PurchaseRun::Pending());
  EXPECT_FALSE(common::IAPPrefsSaveCacheManager::GetIAPSaveParams().has_value());
}

TEST(GralIAPConfig, LookupTakesTheLowerSlotAndNothingForAnUnknownId) {
  GralIAPConfig config;
  // Both products share one store id, so the slot order decides: slot 2 wins over slot 5 and "a"
  // is returned.
  common::IAPObject a("a", "", "store.x", "A", {});
  common::IAPObject b("b", "", "store.x", "B", {});
  config.SetSlot2(a);
  config.SetSlot5(b);
  EXPECT_EQ(config.getIAPObjectByStoreID("store.x")->GameID(), "a");
  EXPECT_FALSE(config.getIAPObjectByStoreID("store.y").has_value());
}

}  // namespace
}  // namespace orvane::gralmok
