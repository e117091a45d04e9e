/*
 * Drives a store client through a world stepped by hand, so that connection delays, answer delays
 * and time-outs pass in simulated time and not on the clock. The tests buy under chosen outcomes
 * and count callbacks, since a request has to be answered once and not from inside the call. A
 * restart is played by destroying one run and building another on the same folder, so what carries
 * over is what the client stored there. A payment stays owed until the game finishes its
 * transaction, and the restart tests follow that rule through crashes, repeated purchases and
 * damaged files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "store/StoreClient.hpp"

namespace {

using store::PurchaseError;
using store::PurchaseOutcome;
using store::PurchaseResult;

constexpr const char* kGems = "com.orvane.gralmok.gems1";

// One run of the game: a world with its store client on a shared data folder.
struct GameRun {
  // With steps of 0.1 s these delays come to about 1 step for connecting, 5 for an answer and 50
  // for the time-out. The step counts in the tests leave some slack above these numbers, so float
  // rounding in the summed time doesn't decide a result.
  explicit GameRun(const std::filesystem::path& folder) {
    store::StoreDef def;
    def.dataFolder = folder;
    // The client lives in the world as a service. The pointer is borrowed and must not be used
    // after the run is gone.
    client = &world.EmplaceService<store::StoreClient>(def);
    client->Settings().connectDelaySeconds = 0.1f;
    client->Settings().responseDelaySeconds = 0.5f;
    client->Settings().timeoutSeconds = 5.0f;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  }
  // Two steps cover the 0.1 s delay, so the callback has written to the local flag before it goes
  // out of scope. A failed ASSERT leaves this helper, while the calling test goes on.
  void Connect() {
    bool ok = false;
    client->Connect([&](const store::ConnectResult& r) { ok = r.success; });
    Frames(2);
    ASSERT_TRUE(ok);
  }
  // Buys and steps until the answer; counts callbacks.
  PurchaseResult Buy(const char* id, int frames = 10) {
    PurchaseResult result;
    calls = 0;
    // The callback writes to a local of this call by reference, so the steps passed in must be
    // enough for the answer to arrive before Buy returns.
    client->Purchase(id, [&](const PurchaseResult& r) {
      result = r;
      ++calls;
    });
    // This holds for refusals too: a purchase without a connection or for an unknown product also
    // has to answer in a later step.
    EXPECT_EQ(calls, 0) << "answered inside the call";
    Frames(frames);
    return result;
  }

  engine::World world;
  // Declared after the world, so it is built after it and destroyed before it. It is also in place
  // before the constructor body creates the client.
  engine::World::Scope scope{world};
  store::StoreClient* client = nullptr;
  int calls = 0;
};

class StoreClientTest : public ::testing::Test {
 protected:
  // The test's name goes into the path, so two tests of this fixture don't share transactions.
  // Clearing here as well as in the destructor removes what an aborted earlier run may have left.
  // The folder is not created again, so a first run starts without one.
  StoreClientTest() {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  ~StoreClientTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(StoreClientTest, EachPurchaseOutcomeAnswersOnceWithItsResult) {
  struct Case {
    PurchaseOutcome outcome;
    bool success;
    PurchaseError error;
    int frames;  // enough for the answer (the time-out takes 5 s)
  };
  const Case cases[] = {
      {PurchaseOutcome::Succeed, true, PurchaseError::None, 10},
      {PurchaseOutcome::Fail, false, PurchaseError::Failed, 10},
      {PurchaseOutcome::Cancel, false, PurchaseError::Cancelled, 10},
      {PurchaseOutcome::TimeOut, false, PurchaseError::TimedOut, 60},
  };
  // One run serves the four cases, which also shows that the client takes a new purchase after a
  // failure, a cancel or a success.
  GameRun run(folder_);
  run.Connect();
  for (const Case& c : cases) {
    run.client->SetNextOutcome(c.outcome);
    const PurchaseResult r = run.Buy(kGems, c.frames);
    EXPECT_EQ(run.calls, 1) << ToString(c.outcome);
    EXPECT_EQ(r.success, c.success) << ToString(c.outcome);
    EXPECT_EQ(r.error, c.error) << ToString(c.outcome);
    EXPECT_EQ(r.productId, kGems);
    EXPECT_EQ(r.transactionId.empty(), !c.success);
    EXPECT_FALSE(run.client->PurchaseOpen());
    // Settles the payment. Left owed, it would be the answer to the next purchase of the same
    // product, and the Fail case would get a success.
    if (r.success) run.client->FinishTransaction(r.transactionId);
  }
  // Four purchases leave one record: the failed, cancelled and timed-out ones add no transaction.
  EXPECT_EQ(run.client->Transactions().All().size(), 1u);
}

TEST_F(StoreClientTest, TimedOutPurchaseWaitsForTheTimeLimit) {
  GameRun run(folder_);
  run.Connect();
  run.client->SetNextOutcome(PurchaseOutcome::TimeOut);
  int calls = 0;
  run.client->Purchase(kGems, [&](const PurchaseResult&) { ++calls; });
  run.Frames(45);  // 4.5 s of 5
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(run.client->PurchaseOpen());
  // Brings the total to 5.5 s, past the limit of 5 s.
  run.Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(StoreClientTest, RefusedRequestsStillAnswerOnce) {
  GameRun run(folder_);
  // Nothing has connected yet, so this one is refused for the missing connection even though the
  // product exists.
  EXPECT_EQ(run.Buy(kGems).error, PurchaseError::NotConnected);
  run.Connect();
  EXPECT_EQ(run.Buy("no.such.product").error, PurchaseError::UnknownProduct);

  PurchaseResult first, second;
  run.client->Purchase(kGems, [&](const PurchaseResult& r) { first = r; });
  // Sent while the first purchase is still open. It gets its own refusal and must not disturb the
  // first, which still succeeds.
  run.client->Purchase(kGems, [&](const PurchaseResult& r) { second = r; });
  run.Frames(10);
  EXPECT_TRUE(first.success);
  EXPECT_EQ(second.error, PurchaseError::Busy);
}

TEST_F(StoreClientTest, FailedConnectionCanBeRetried) {
  GameRun run(folder_);
  run.client->Settings().connectSucceeds = false;
  int answers = 0;
  // Starts as true, so the false seen below must have come from the callback.
  bool ok = true;
  run.client->Connect([&](const store::ConnectResult& r) {
    ok = r.success;
    ++answers;
  });
  // One step more than Connect uses, which leaves room for a wrong second answer to show up in the
  // count.
  run.Frames(3);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(run.client->IsConnected());
  run.client->Settings().connectSucceeds = true;
  run.Connect();
  EXPECT_TRUE(run.client->IsConnected());
}

TEST_F(StoreClientTest, RestartAfterAFinishedPurchaseDoesNotHandItOverAgain) {
  std::string firstId;
  {
    // The inner block ends this run before the next one opens the same folder.
    GameRun run(folder_);
    run.Connect();
    firstId = run.Buy(kGems).transactionId;
    ASSERT_FALSE(firstId.empty());
    EXPECT_FALSE(run.client->Transactions().Find(firstId)->delivered) << "owed until the game finishes it";
    EXPECT_TRUE(run.client->FinishTransaction(firstId));
    EXPECT_TRUE(run.client->FinishTransaction(firstId)) << "finishing twice is harmless";
    EXPECT_FALSE(run.client->FinishTransaction("SIM-99999999"));
  }
  GameRun run(folder_);
  int recovered = 0;
  // Set before connecting, because owed payments are handed over once the connection is up.
  run.client->SetRecoveredPurchaseHandler([&](const PurchaseResult&) { ++recovered; });
  run.Connect();
  run.Frames(3);
  EXPECT_EQ(recovered, 0);
  ASSERT_NE(run.client->Transactions().Find(firstId), nullptr);
  EXPECT_TRUE(run.client->Transactions().Find(firstId)->delivered);
  const PurchaseResult again = run.Buy(kGems);
  EXPECT_TRUE(again.success);
  EXPECT_NE(again.transactionId, firstId);  // ids never repeat across runs
}

TEST_F(StoreClientTest, PaymentInterruptedBeforeDeliveryIsHandedOverOnceAfterRestart) {
  std::string paidId;
  {
    GameRun run(folder_);
    run.Connect();
    run.client->Purchase(kGems, [](const PurchaseResult&) { FAIL() << "the run ended before the answer"; });
    // One step is 0.1 s and the answer takes 0.5 s, so the run ends with the payment on disk and
    // the callback not yet called.
    run.Frames(1);  // charged and recorded, answer still on its way
    ASSERT_EQ(run.client->Transactions().All().size(), 1u);
    paidId = run.client->Transactions().All()[0].id;
  }
  {
    // Buying the same product again answers the earlier payment, not a new charge.
    GameRun run(folder_);
    run.Connect();
    const PurchaseResult r = run.Buy(kGems);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.transactionId, paidId);
    EXPECT_EQ(run.client->Transactions().All().size(), 1u);
    run.client->FinishTransaction(r.transactionId);
  }
  GameRun run(folder_);
  int recovered = 0;
  run.client->SetRecoveredPurchaseHandler([&](const PurchaseResult&) { ++recovered; });
  run.Connect();
  EXPECT_EQ(recovered, 0);
}

// The game dies after hearing of a payment but before storing what it
// grants: the answer alone does not settle the transaction.
TEST_F(StoreClientTest, AnAnsweredButUnfinishedPaymentIsHandedOverAtEveryStartUntilFinished) {
  std::string paidId;
  {
    GameRun run(folder_);
    run.Connect();
    paidId = run.Buy(kGems).transactionId;
    ASSERT_EQ(run.calls, 1);
  }
  struct Start {
    bool finish;        // the game stores the grant and finishes this time
    std::size_t given;  // hand-overs it gets
  };
  // The same payment goes through three starts. The first is handed it and leaves it unfinished,
  // the second is handed it again and finishes it, and the third gets nothing.
  for (const Start start : {Start{false, 1}, Start{true, 1}, Start{false, 0}}) {
    GameRun run(folder_);
    std::vector<PurchaseResult> recovered;
    run.client->SetRecoveredPurchaseHandler([&](const PurchaseResult& r) {
      recovered.push_back(r);
      if (start.finish) run.client->FinishTransaction(r.transactionId);
    });
    run.Connect();
    run.Frames(2);
    // Stops here on a wrong count, before the first element is read from a list that may be empty.
    ASSERT_EQ(recovered.size(), start.given);
    if (start.given) {
      EXPECT_TRUE(recovered[0].success);
      EXPECT_EQ(recovered[0].productId, kGems);
      EXPECT_EQ(recovered[0].transactionId, paidId);
    }
    // In the first start the payment is still owed during these steps, yet it must not be handed
    // over a second time in the same run.
    run.Frames(10);
    EXPECT_EQ(recovered.size(), start.given) << "once per run";
  }
}

TEST_F(StoreClientTest, OwedPaymentBoughtAgainRightOnConnectIsDeliveredOnce) {
  {
    GameRun run(folder_);
    run.Connect();
    run.client->Purchase(kGems, [](const PurchaseResult&) {});
    run.Frames(1);
  }
  // The recovered delivery is already queued when the purchase takes the owed payment over.
  GameRun run(folder_);
  // Counts grants from both routes, the recovery handler and the purchase callback. Taking both
  // would give 2 and pay the player twice.
  int grants = 0;
  run.client->SetRecoveredPurchaseHandler([&](const PurchaseResult& r) { grants += r.success; });
  run.client->Connect([&](const store::ConnectResult& c) {
    ASSERT_TRUE(c.success);
    run.client->Purchase(kGems, [&](const PurchaseResult& r) { grants += r.success; });
  });
  run.Frames(20);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(run.client->PurchaseOpen());
  EXPECT_EQ(run.client->Transactions().All().size(), 1u);
}

TEST_F(StoreClientTest, CorruptTransactionLinesAreSkippedAndTheRestKept) {
  {
    GameRun run(folder_);
    run.Connect();
    const PurchaseResult r = run.Buy(kGems);
    ASSERT_TRUE(r.success);
    ASSERT_TRUE(run.client->FinishTransaction(r.transactionId));
  }
  {
    std::ofstream out(folder_ / "transactions.jsonl", std::ios::app);
    // The first line is not JSON at all. The second is valid JSON but lacks a transaction id.
    out << "{not json\n"
        << R"({"state":"approved"})"
        << "\n";
  }
  GameRun run(folder_);
  // Read without connecting: the stored transactions are there as soon as the client exists.
  EXPECT_EQ(run.client->Transactions().All().size(), 1u);
  EXPECT_TRUE(run.client->Transactions().All()[0].delivered);
}

TEST_F(StoreClientTest, TornLastLineIsCutOffAndTheNextApprovalSurvivesAReload) {
  std::string firstId;
  {
    GameRun run(folder_);
    run.Connect();
    firstId = run.Buy(kGems).transactionId;
    ASSERT_FALSE(firstId.empty());
    run.client->FinishTransaction(firstId);
  }
  {
    // A short write left half a line with no newline.
    std::ofstream out(folder_ / "transactions.jsonl", std::ios::app | std::ios::binary);
    out << R"({"transactionId":"SIM-000)";
  }
  std::string secondId;
  {
    // This purchase is appended after the torn text. If the half line stayed, the new record would
    // run on from it and both would be unreadable at the next start.
    GameRun run(folder_);
    run.Connect();
    const PurchaseResult r = run.Buy(kGems);
    ASSERT_TRUE(r.success);
    secondId = r.transactionId;
    EXPECT_NE(secondId, firstId);
    run.client->FinishTransaction(secondId);
  }
  GameRun run(folder_);
  ASSERT_EQ(run.client->Transactions().All().size(), 2u);
  ASSERT_NE(run.client->Transactions().Find(secondId), nullptr);
  EXPECT_TRUE(run.client->Transactions().Find(secondId)->delivered);
  run.Connect();
  const PurchaseResult third = run.Buy(kGems);
  EXPECT_NE(third.transactionId, secondId);  // the id is not handed out again
}

// The game matches a transaction against the save's purchase history, which
// every device of the account shares: two devices' first payments must not
// read as one.
TEST_F(StoreClientTest, TransactionIdsDifferAcrossDevicesAndRestarts) {
  std::set<std::string> ids;
  // Each device gets an empty folder of its own, so an id built from a count within the folder
  // alone would repeat on the second device. Two devices with two starts each give 4 ids.
  for (const char* device : {"phone", "tablet"}) {
    for (int start = 0; start < 2; ++start) {
      GameRun run(folder_ / device);
      run.Connect();
      const PurchaseResult r = run.Buy(kGems);
      ASSERT_TRUE(r.success);
      EXPECT_TRUE(ids.insert(r.transactionId).second) << r.transactionId << " handed out twice";
      run.client->FinishTransaction(r.transactionId);
    }
  }
  EXPECT_EQ(ids.size(), 4u);
}

TEST(StoreCatalogue, ShippedCatalogueAndSettingsLoad) {
  const store::Catalogue c = store::Catalogue::Load(store::Catalogue::DefaultFile());
  ASSERT_EQ(c.Products().size(), 6u);
  ASSERT_NE(c.Find(kGems), nullptr);
  EXPECT_FLOAT_EQ(c.Find(kGems)->price, 0.99f);
  // A file that can't be opened gives an empty catalogue, not an exception.
  EXPECT_TRUE(store::Catalogue::Load("/nonexistent.json").Products().empty());
  EXPECT_EQ(store::StoreSettings::Load(store::StoreSettings::DefaultFile()).purchaseOutcome,
            PurchaseOutcome::Succeed);
}

}  // namespace
