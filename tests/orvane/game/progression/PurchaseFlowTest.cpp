/*
 * Follows real-money purchases from the buy call to the saved reward, including the ways they fail
 * or are cut off. An answered purchase passes through a fixed chain: a pending record, the success
 * event, the grant with its entry in the purchase history, a copy on the device, word to the
 * store, and a forced cloud save that clears the record. The usual order in a test is Purchase, 8
 * frames for the store's answer, FinishSave, then 21 frames until the mediator is idle. Tests with
 * several runs carry the folder over, and where they need an earlier save they copy it out before
 * the run ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PurchaseFixture.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/progression/ExtendedIAPParams.hpp"

namespace orvane::gralmok {
namespace {

using common::IAPPrefsSaveCacheManager;

// Walks the whole successful path and checks at each stage what must already have happened and
// what must still wait.
TEST(PurchaseFlow, OutsideAMatchTheRewardIsGrantedRecordedSavedAndShown) {
  PurchaseRun run(PurchaseTestFolder());
  const common::IAPObject product = run.Config().Slot1();
  ASSERT_EQ(product.Rewards().size(), 1u);
  ASSERT_EQ(product.Rewards()[0].Value(), 100);
  const int gems = run.Gems();
  int succeeded = 0, rewarded = 0;
  bool recordBeforeSucceeded = false;
  run.mediator->OnPurchaseSucceeded.Add([&] {
    // The pending record has to exist by the time this event fires, so that a process dying from
    // here on still finds the purchase at its next start.
    ++succeeded;
    recordBeforeSucceeded = PurchaseRun::Pending();
  });
  run.mediator->OnPurchaseRewarded.Add([&](const common::IAPResponse&) {
    ++rewarded;
    EXPECT_EQ(run.Gems(), gems + 100) << "granted before the records take it";
  });

  ASSERT_TRUE(run.mediator->Purchase(product, "attributes"));
  EXPECT_TRUE(run.mediator->IsIAPProcessing());
  EXPECT_TRUE(run.screens.Loading());
  EXPECT_EQ(run.cloud.cancels, 1);
  run.saveController->SaveIfPossible(true, 0.0f);
  EXPECT_TRUE(run.cloud.saves.empty()) << "saves are held back during a purchase";

  run.Frames(8);
  EXPECT_TRUE(recordBeforeSucceeded);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(run.Gems(), gems + 100);
  EXPECT_EQ(run.screens.LoadingText(), "Saving purchase...");
  EXPECT_EQ(run.cloud.forceSaves, 1);
  EXPECT_TRUE(run.cloud.saves.empty()) << "the gem change saved nothing while processing";
  common::PurchaseData& records = run.Records();
  EXPECT_EQ(records.IapCount(), 1);
  // 99 is the price in hundredths; the pool below holds the same amount as 0.99.
  EXPECT_EQ(records.LastIapValue(), 99);
  ASSERT_EQ(records.PurchaseHistory().size(), 1u);
  EXPECT_EQ(records.PurchaseHistory()[0].StoreID(), product.StoreID());
  EXPECT_EQ(records.PurchaseHistory()[0].Location(), PurchaseRun::kSceneName);
  common::RealMoneyPool* pool = records.RealMoneyStorage()["gems"];
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetCurrency().Value(), 100);
  EXPECT_FLOAT_EQ(pool->RealMoney(), 0.99f);
  EXPECT_TRUE(PurchaseRun::Pending()) << "kept until the save succeeds";
  EXPECT_FALSE(run.screens.AnyNoticeShown());

  // The end of the save is what clears the record, closes the loading popup and shows the notice;
  // until then the player sees only the loading text.
  run.cloud.FinishSave(true);
  EXPECT_FALSE(PurchaseRun::Pending());
  EXPECT_FALSE(run.screens.Loading());
  EXPECT_TRUE(run.screens.Shown(PurchasePopupType::GemsReceived));
  EXPECT_EQ(run.screens.Amount(PurchasePopupType::GemsReceived), "100");
  EXPECT_EQ(run.reports.log, (std::vector<std::string>{"saveStarted 1", "saveSuccess 1"}));
  // 19 frames are 1.9 s and the 2 after them make 2.1 s, so the checks stay clear of the exact 2 s
  // mark, where summed float steps could fall on either side.
  run.Frames(19);
  EXPECT_TRUE(run.mediator->IsIAPProcessing()) << "idle only 2 s after the save";
  run.Frames(2);
  EXPECT_FALSE(run.mediator->IsIAPProcessing());
  EXPECT_FALSE(run.mediator->CachedIapResponse().has_value());
  run.saveController->SaveIfPossible(true, 0.0f);
  EXPECT_EQ(run.cloud.saves.size(), 1u);
}

// Two things must both arrive before the grant, the store's answer and the customisation scene,
// and the order must not matter.
TEST(PurchaseFlow, InAMatchTheAnswerWaitsForTheCustomisationSceneEitherWay) {
  for (bool answerFirst : {true, false}) {
    SCOPED_TRACE(answerFirst ? "answer first" : "scene first");
    PurchaseRun run(PurchaseTestFolder());
    const int gems = run.Gems();
    int succeeded = 0;
    run.mediator->OnPurchaseSucceeded.Add([&] { ++succeeded; });
    // Marks the match as started; without it the purchase would be granted as soon as the store
    // answers.
    common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
    run.mediator->Purchase(run.Config().Slot1(), "hud");
    if (answerFirst) {
      run.Frames(8);
      EXPECT_EQ(succeeded, 0) << "waits for the scene";
      run.screens.Screens().CustomisationLoaded.Invoke(QuitReason::IAP);
    } else {
      run.screens.Screens().CustomisationLoaded.Invoke(QuitReason::IAP);
      EXPECT_EQ(succeeded, 0) << "waits for the answer";
      run.Frames(8);
    }
    // In both orders the scene has already been reported once. Reporting it again must not grant a
    // second time, so the counts below stay at 1.
    run.screens.Screens().CustomisationLoaded.Invoke(QuitReason::IAP);
    run.Frames(2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(run.Gems(), gems + 100);
    EXPECT_EQ(run.cloud.forceSaves, 1);
  }
}

// One way for a purchase to go wrong, with what it must leave behind. The defaults describe a paid
// purchase that ends with no gems, no popup and no record.
struct FailureCase {
  const char* name;
  // A function, because the product comes from the run's config, which exists only once the run is
  // built, and some cases change that config first.
  std::function<common::IAPObject(PurchaseRun&)> product;
  store::PurchaseOutcome outcome = store::PurchaseOutcome::Succeed;
  // Matters only when a forced save was started.
  bool saveSucceeds = true;
  int gemsGained = 0;
  bool paymentFailedPopup = false;
  // Independent of the gems: a paid purchase whose reward is unusable is still counted in the
  // records.
  bool recorded = false;
  bool errorScene = false;
};

// Changes the slot in the config and returns the same product, so the one bought and the one the
// config holds agree.
common::IAPObject WithRewards(PurchaseRun& run, std::vector<common::Currency> rewards) {
  common::IAPObject p = run.Config().Slot2();
  p.rewards = std::move(rewards);
  run.Config().SetSlot2(p);
  return p;
}

TEST(PurchaseFlow, FailuresGrantNothingAndAlwaysEndTheirPurchase) {
  const FailureCase cases[] = {
      {"cancel", [](PurchaseRun& r) { return r.Config().Slot1(); }, store::PurchaseOutcome::Cancel, true, 0,
       true},
      {"store failure", [](PurchaseRun& r) { return r.Config().Slot1(); }, store::PurchaseOutcome::Fail, true,
       0, true},
      {"unknown product id",
       [](PurchaseRun& r) {
         // The config is renamed but the old product is bought, so its id no longer matches the
         // slot. The remaining fields keep their defaults: no gems, no popup, no record.
         common::IAPObject p = r.Config().Slot3();
         common::IAPObject renamed = p;
         renamed.androidID = "com.elsewhere";
         r.Config().SetSlot3(renamed);
         return p;
       }},
      {"no reward", [](PurchaseRun& r) { return WithRewards(r, {}); }, store::PurchaseOutcome::Succeed, true,
       0, false, true},
      {"two rewards",
       [](PurchaseRun& r) {
         // More than one reward is refused as a whole: neither 5, 6 nor 11 gems are granted.
         return WithRewards(r, {common::Currency("gems", 5), common::Currency("gems", 6)});
       },
       store::PurchaseOutcome::Succeed, true, 0, false, true},
      {"another currency", [](PurchaseRun& r) { return WithRewards(r, {common::Currency("coins", 5)}); },
       store::PurchaseOutcome::Succeed, true, 0, false, true},
      {"save error", [](PurchaseRun& r) { return r.Config().Slot1(); }, store::PurchaseOutcome::Succeed,
       false, 100, false, true, true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    PurchaseRun run(PurchaseTestFolder());
    const int gems = run.Gems();
    const common::IAPObject product = c.product(run);
    // Must come before Purchase, as it applies to the next one.
    run.Store().SetNextOutcome(c.outcome);
    run.mediator->Purchase(product, "shop");
    run.Frames(8);
    // Cancelled and failed payments start no save, so there may be none to finish.
    if (run.cloud.forceSaves > 0) run.cloud.FinishSave(c.saveSucceeds);
    run.Frames(21);
    EXPECT_EQ(run.Gems(), gems + c.gemsGained);
    EXPECT_FALSE(run.mediator->IsIAPProcessing()) << "later saves are not held back for good";
    EXPECT_FALSE(run.screens.Loading());
    EXPECT_FALSE(run.screens.AnyNoticeShown());
    // The same popup type can carry other messages, so being shown is not enough; the text has to
    // match too.
    EXPECT_EQ(run.screens.Shown(PurchasePopupType::CustomInfoPopupType) &&
                  run.screens.Description(PurchasePopupType::CustomInfoPopupType) ==
                      "Payment failed. Please try again",
              c.paymentFailedPopup);
    EXPECT_EQ(run.Records().IapCount(), c.recorded ? 1 : 0);
    EXPECT_EQ(!run.cloud.errorScenes.empty(), c.errorScene);
    // The gems are already in the running game at this point (100 gained); what failed is the
    // save, so the record has to stay.
    if (c.errorScene) {
      EXPECT_EQ(run.cloud.errorScenes[0], cloud::CloudErrorSource::IAPSave);
      EXPECT_TRUE(PurchaseRun::Pending()) << "kept for a later save";
    }
  }
}

// The refusal leaves the open purchase alone: it still ends with the 100 gems of slot 1, and
// nothing of slot 2 is added.
TEST(PurchaseFlow, ASecondPurchaseWhileOneIsOpenIsRefused) {
  PurchaseRun run(PurchaseTestFolder());
  const int gems = run.Gems();
  int succeeded = 0;
  run.mediator->OnPurchaseSucceeded.Add([&] { ++succeeded; });
  EXPECT_TRUE(run.mediator->Purchase(run.Config().Slot1(), "shop"));
  EXPECT_FALSE(run.mediator->Purchase(run.Config().Slot2(), "shop"));
  run.Frames(8);
  run.cloud.FinishSave(true);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(run.Gems(), gems + 100);
}

// The process dies after the store's success and before the purchase save
// finished; the save in the backend may or may not hold the reward.
TEST(PurchaseFlow, APurchaseCutOffBeforeItsSaveIsGrantedOnceAtTheNextStart) {
  for (bool saveReachedBackend : {false, true}) {
    SCOPED_TRACE(saveReachedBackend ? "save reached the backend" : "save lost");
    // Taken once for both runs; a second call would wipe the pending record the next run depends
    // on.
    const std::filesystem::path folder = PurchaseTestFolder();
    std::shared_ptr<PlayerSaveHolder> backendSave;
    int gems = 0;
    {
      PurchaseRun first(folder);
      // The copy for the lost save is made before the purchase and lacks the reward; the other is
      // made after the grant and holds it.
      gems = first.Gems();
      if (!saveReachedBackend)
        backendSave = std::make_shared<PlayerSaveHolder>(*PlayerSaveManager::Instance()->SaveHolder());
      first.mediator->Purchase(first.Config().Slot1(), "shop");
      first.Frames(8);
      ASSERT_EQ(first.Gems(), gems + 100);
      ASSERT_TRUE(PurchaseRun::Pending());
      if (saveReachedBackend)
        backendSave = std::make_shared<PlayerSaveHolder>(*PlayerSaveManager::Instance()->SaveHolder());
    }
    PurchaseRun next(folder);
    ASSERT_TRUE(PurchaseRun::Pending());
    // Puts the backend's save in place before the start event, as loading it would. Both cases
    // must then reach gems + 100: the lost save by a grant now, the other by being recognised as
    // already holding the purchase.
    common::CommonDataHolder::Instance()->RecreateSaveInstance();
    *common::CommonDataHolder::Instance()->GetSave<PlayerSaveHolder>() = *backendSave;
    next.cloud.OnStartSuccess.Invoke();
    EXPECT_EQ(next.Gems(), gems + 100);
    EXPECT_EQ(next.Records().IapCount(), 1);
    EXPECT_EQ(next.cloud.forceSaves, 1);
    next.cloud.FinishSave(true);
    EXPECT_FALSE(PurchaseRun::Pending());
    // Waits out the 2 s hold first, so the second start event meets an idle mediator and not one
    // that is still busy.
    next.Frames(21);
    next.cloud.OnStartSuccess.Invoke();
    EXPECT_EQ(next.Gems(), gems + 100) << "never twice";
  }
}

TEST(PurchaseFlow, APaymentTheStoreHandsOverLateIsGrantedOnce) {
  const std::filesystem::path folder = PurchaseTestFolder();
  {
    // A run that dies while the store still owes its answer.
    PurchaseRun first(folder);
    // No frame is stepped after the purchase, so the answer due 0.5 s later never reaches this
    // run.
    first.mediator->Purchase(first.Config().Slot1(), "shop");
  }
  PurchaseRun next(folder);
  // The new run starts with a fresh save, so this one entry can come only from the payment handed
  // over while the constructor stepped its frames.
  EXPECT_EQ(next.Records().IapCount(), 1) << "handed over on connecting";
  EXPECT_EQ(next.cloud.forceSaves, 1);
  next.cloud.FinishSave(true);
  EXPECT_FALSE(PurchaseRun::Pending());
}

// The reward and its record are stored on the device before the store may
// count the payment delivered; when the device copy cannot be written, the
// store waits for the backend save that carries them.
TEST(PurchaseFlow, TheStoreCountsThePaymentDeliveredOnlyOnceItsGrantIsStored) {
  for (bool deviceSaveSucceeds : {true, false}) {
    SCOPED_TRACE(deviceSaveSucceeds ? "device copy written" : "device copy failed");
    PurchaseRun run(PurchaseTestFolder());
    run.cloud.deviceSaveSucceeds = deviceSaveSucceeds;
    const int gems = run.Gems();
    std::string transaction;
    // Fires before the device copy is written, and the check in onDeviceSave relies on that order:
    // it needs the transaction id stored here.
    run.mediator->OnPurchaseSucceeded.Add([&] {
      transaction = run.mediator->CachedIapResponse()->transactionID;
      EXPECT_FALSE(run.Delivered(transaction)) << "told before anything was granted";
    });
    bool storedWithItsRecordBeforeDelivery = false;
    run.cloud.onDeviceSave = [&] {
      // Looks at the state from inside the device save: gems and history entry are both there, and
      // the store has not been told yet.
      storedWithItsRecordBeforeDelivery = run.Gems() == gems + 100 &&
                                          run.Records().HasTransaction(transaction) &&
                                          !run.Delivered(transaction);
    };
    run.mediator->Purchase(run.Config().Slot1(), "shop");
    run.Frames(8);
    ASSERT_FALSE(transaction.empty());
    EXPECT_TRUE(storedWithItsRecordBeforeDelivery);
    EXPECT_EQ(run.cloud.deviceSaves, 1);
    // A written device copy is enough for the store. After a failed one the payment stays
    // undelivered until FinishSave reports the backend's success.
    EXPECT_EQ(run.Delivered(transaction), deviceSaveSucceeds);
    ASSERT_EQ(run.Records().PurchaseHistory().size(), 1u);
    EXPECT_EQ(run.Records().PurchaseHistory()[0].TransactionID(), transaction);
    run.cloud.FinishSave(true);
    EXPECT_TRUE(run.Delivered(transaction)) << "the backend holds it now";
  }
}

// The game died after the payment and before the store heard that its
// grant was stored: at the next start the store hands the payment over
// while the cloud start is still loading the save. It waits for the save;
// one that holds the payment's transaction gets nothing more and the store
// is only told, one that lacks it gets the reward once.
TEST(PurchaseFlow, APaymentHandedOverBeforeTheSaveLoadsIsGrantedOnlyWhenTheSaveLacksIt) {
  for (bool saveHoldsIt : {true, false}) {
    SCOPED_TRACE(saveHoldsIt ? "the stored save holds it" : "the stored save lacks it");
    const std::filesystem::path folder = PurchaseTestFolder();
    std::shared_ptr<PlayerSaveHolder> storedSave;
    std::string transaction;
    int gems = 0;
    {
      PurchaseRun first(folder);
      gems = first.Gems();
      if (!saveHoldsIt)
        storedSave = std::make_shared<PlayerSaveHolder>(*PlayerSaveManager::Instance()->SaveHolder());
      first.cloud.deviceSaveSucceeds = false;  // dies before the store is told
      first.mediator->Purchase(first.Config().Slot1(), "shop");
      first.Frames(8);
      ASSERT_EQ(first.Gems(), gems + 100);
      ASSERT_EQ(first.Records().PurchaseHistory().size(), 1u);
      // Kept beyond this run, because the later runs look the payment up in the store by this id.
      transaction = first.Records().PurchaseHistory()[0].TransactionID();
      ASSERT_FALSE(first.Delivered(transaction));
      if (saveHoldsIt)
        storedSave = std::make_shared<PlayerSaveHolder>(*PlayerSaveManager::Instance()->SaveHolder());
    }
    {
      // The store connects and hands the payment over during construction, but the cloud start has
      // not ended, so nothing may be granted yet.
      PurchaseRun next(folder, false);
      EXPECT_EQ(next.Records().IapCount(), 0) << "handed over, waiting for the save";
      EXPECT_FALSE(next.Delivered(transaction));
      common::CommonDataHolder::Instance()->RecreateSaveInstance();
      *common::CommonDataHolder::Instance()->GetSave<PlayerSaveHolder>() = *storedSave;
      // Set ahead of the event, so that its listeners already find it true.
      next.cloud.connectedOnStart = true;
      next.cloud.OnStartSuccess.Invoke();
      // The same total in both cases, reached by different ways: the save either brings the 100
      // gems along or gets them now.
      EXPECT_EQ(next.Gems(), gems + 100);
      EXPECT_EQ(next.Records().IapCount(), 1);
      EXPECT_TRUE(next.Delivered(transaction));
      EXPECT_EQ(next.cloud.forceSaves, 1) << "the save goes on to the backend";
      next.cloud.FinishSave(true);
      EXPECT_FALSE(PurchaseRun::Pending());
    }
    // A further start on the same folder shows that the delivery itself was stored and the payment
    // is not handed over again.
    PurchaseRun third(folder);
    EXPECT_TRUE(third.Delivered(transaction));
    EXPECT_EQ(third.cloud.forceSaves, 0) << "nothing is owed any more";
  }
}

struct SaveReportCase {
  bool startedBeforePurchase;
  bool success;
  std::vector<std::string> reports;
  bool recordKept;
};

// A save begun before the purchase may have been put together without the reward. Its end is
// therefore not reported for the purchase, and even its success leaves the pending record in
// place.
TEST(PurchaseSaveReports, ByWhenTheForceSaveBeganAndHowItEnded) {
  const SaveReportCase cases[] = {
      {false, true, {"saveStarted 1", "saveSuccess 1"}, false},
      {false, false, {"saveStarted 1", "saveError 1"}, true},
      {true, true, {"saveStarted 1"}, true},
      {true, false, {"saveStarted 1"}, true},
  };
  for (const SaveReportCase& c : cases) {
    SCOPED_TRACE(std::string(c.startedBeforePurchase ? "before" : "during") +
                 (c.success ? " success" : " error"));
    PurchaseRun run(PurchaseTestFolder());
    // Leaves a forced save open when the purchase begins; the FinishSave below then ends a save
    // that started too early to count.
    if (c.startedBeforePurchase) run.cloud.ForceSave(true);
    run.mediator->Purchase(run.Config().Slot1(), "shop");
    run.Frames(8);
    run.cloud.FinishSave(c.success);
    EXPECT_EQ(run.reports.log, c.reports);
    EXPECT_EQ(PurchaseRun::Pending(), c.recordKept);
  }
}

TEST(ExtendedIAPParams, WritesCompactJsonAndReadsOnlyMembersOfTheirKind) {
  ExtendedIAPParams params;
  params.playerLevel = 7;
  params.mode = "coop";
  EXPECT_EQ(params.ToJson(), R"({"playerLevel":7,"mode":"coop"})");
  // The quoted "9" is a string, not a number, so the level stays 7, while the mode in the same
  // text is still taken over.
  params.FromJson(R"({"playerLevel":"9","mode":"pvp"})");
  EXPECT_EQ(params.playerLevel, 7);
  EXPECT_EQ(params.mode, "pvp");
  // Text that does not parse changes nothing; both members keep their values.
  params.FromJson("not json");
  EXPECT_EQ(params.playerLevel, 7);
  EXPECT_EQ(params.mode, "pvp");
  params.FromJson(R"({"playerLevel":3})");
  EXPECT_EQ(params.playerLevel, 3);
}

}  // namespace
}  // namespace orvane::gralmok
