#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AccountsFixture.hpp"
#include "baas/InProcessTransport.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerStatisticsSender.hpp"
#include "orvane/cloud/upload/CloudPlayerDataController.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::cloud::test {
namespace {

// The in-process service, out of reach while `down`: each exchange fails at
// once, as a backend process that is not running refuses the connection.
struct Outage final : baas::Transport {
  explicit Outage(std::shared_ptr<baas::Service> s) : inner(s) {}
  baas::ExchangeResult Exchange(const baas::Packet& packet, std::chrono::milliseconds timeout) override;
  bool Blocking() const override { return false; }
  baas::InProcessTransport inner;
  bool down = false;
  // The next write of the player's save reaches the service, but its answer is lost.
  bool loseNextWriteAnswer = false;
};

baas::ExchangeResult Outage::Exchange(const baas::Packet& packet, std::chrono::milliseconds timeout) {
  if (down) {
    baas::ExchangeResult refused;
    refused.error = "connection refused";
    return refused;
  }
  baas::ExchangeResult r = inner.Exchange(packet, timeout);
  for (const baas::Message& m : packet.messages) {
    if (!loseNextWriteAnswer || m.operation != baas::op::kUpdateSingletonEntity) continue;
    loseNextWriteAnswer = false;
    r = baas::ExchangeResult{};
    r.error = "connection reset";
  }
  return r;
}

// Each export is a new state of the player: {"n":1}, {"n":2}, ...
struct CountingParser : common::ParserBase {
  int exports = 0;
  std::string ExportPlayerData() override { return R"({"n":)" + std::to_string(++exports) + "}"; }
};

class SaveQueueTest : public AccountsTest {
 protected:
  SaveQueueTest() {
    cloud_->AddComponent<CloudBackendPlayerDataSender>();
    engine::Object* client = engine::Object::Create("CloudClient");
    local_ = client->AddComponent<LocalPlayerDataController>();
    parser_ = engine::Object::Create("DataParser")->AddComponent<CountingParser>();
    queue_ = client->AddComponent<CloudPlayerDataController>();
    queue_->SetParser(parser_);
    queue_->SetLocalPlayerDataController(local_);
    common::Messenger<CloudResult>::AddListener(
        CloudPlayerDataController::SavePlayerDataErrorEvent,
        [this](CloudResult r) { reports_.push_back("bus: " + Short(r)); });
    Frames(1);
    EXPECT_TRUE(Connect().Succeeded());
  }

  // A save with callbacks named `name`; its success records the document the
  // backend holds at that moment. `then` runs after either report.
  bool Save(const std::string& name, float delay = 0, std::function<void()> then = {},
            bool reconnect = false) {
    return queue_->Save(
        reconnect, delay,
        [this, name, then] {
          reports_.push_back(name + " saved " + Uploaded());
          if (then) then();
        },
        [this, name, then](const CloudResult& r) {
          reports_.push_back(name + " failed: " + Short(r));
          if (then) then();
        });
  }
  // The backend's refusals carry their whole answer.
  static std::string Short(const CloudResult& r) {
    return r.message.find("entityType is empty") != std::string::npos ? "refused" : r.message;
  }
  bool Background(float delay = 0) { return queue_->Save(false, delay); }
  // The backend's copy of the save, or "none".
  std::string Uploaded() {
    auto e = service_->GetStorage().ReadSingletonEntity(client_->ProfileId(), "playerSave", 0);
    return e ? e->dataText : "none";
  }
  std::string DeviceCopy() { return common::CryptPrefs::GetString(LocalPlayerDataController::PlayerSaveKey); }
  // The backend refuses the writes while broken.
  void BreakBackend(bool broken) { config_->playerDataEntityName = broken ? "" : "playerSave"; }
  double Now() { return world_.GetTime().realtimeSinceStartup; }
  void Advance(double seconds) {
    const double until = Now() + seconds;
    while (Now() < until) Frames(1);
  }
  // Lets answers in flight arrive.
  void Settle() { Frames(5); }
  int Uploads() const { return parser_->exports; }

  CountingParser* parser_ = nullptr;
  LocalPlayerDataController* local_ = nullptr;
  CloudPlayerDataController* queue_ = nullptr;
  std::vector<std::string> reports_;
};

using Reports = std::vector<std::string>;

struct QueueCase {
  const char* name;
  std::function<void()> run;
  Reports reports;
  int uploads;
};

// Each case is driven through the queue against the in-process backend;
// the reports come in the order listed. A save reports "saved" with the
// backend's document at that moment, so a save reported before its own
// upload shows an earlier document.
class SaveQueueTableTest : public SaveQueueTest {};

TEST_F(SaveQueueTableTest, Cases) {
  const std::vector<QueueCase> cases = {
      {"at once", [&t = *this] { EXPECT_TRUE(t.Save("A")); }, {R"(A saved {"n":1})"}, 1},
      {"callbacks ignore the delay when nothing waits",
       [&t = *this] { EXPECT_TRUE(t.Save("A", 5)); },
       {R"(A saved {"n":1})"},
       1},
      {"queued behind the one in flight",
       [&t = *this] {
         EXPECT_TRUE(t.Save("A"));
         EXPECT_FALSE(t.Save("B"));
       },
       {R"(A saved {"n":1})", R"(B saved {"n":2})"},
       2},
      {"busy: a third with callbacks is refused at once",
       [&t = *this] {
         t.Save("A");
         t.Save("B");
         EXPECT_FALSE(t.Save("C"));
         EXPECT_FALSE(t.Background()) << "a background save is dropped silently";
       },
       {"C failed: CloudPlayerDataController.Save CANNOT SAVE AS QUE IS BUSY", R"(A saved {"n":1})",
        R"(B saved {"n":2})"},
       2},
      {"background at once, then the first delayed one is due at once",
       [&t = *this] {
         EXPECT_TRUE(t.Background());
         t.Settle();
         t.queue_->CancelSave(false);  // the next due time is counted from now
         EXPECT_FALSE(t.Background(3));
         t.Advance(2);
         EXPECT_EQ(t.Uploads(), 1);
         t.Advance(1.5);
       },
       {},
       2},
      {"first queued save since start is due at once",
       [&t = *this] {
         EXPECT_FALSE(t.Background(3));
         EXPECT_EQ(t.Uploads(), 1);
       },
       {},
       1},
      {"replaced: a later background request takes the queued one's place and time",
       [&t = *this] {
         t.queue_->CancelSave(false);
         t.Background(50);
         t.Background(2);
         t.Advance(2.5);
         EXPECT_EQ(t.Uploads(), 1);
         t.Advance(60);
       },
       {},
       1},
      {"cancelled with notice",
       [&t = *this] {
         t.Save("A");
         t.Save("B");
         t.queue_->CancelSave(true);
         EXPECT_FALSE(t.queue_->IsSaveQueued());
       },
       {"B failed: Save Has Been Cancelled", R"(A saved {"n":1})"},
       1},
      {"cancelled without notice keeps a save with callbacks, drops a background one",
       [&t = *this] {
         t.Save("A");
         t.Save("B");
         t.queue_->DisableRegularSave();
         t.Settle();
         t.queue_->EnableRegularSave(30);
         t.queue_->CancelSave(false);
         EXPECT_FALSE(t.queue_->IsSaveQueued());
         t.Advance(31);
       },
       {R"(A saved {"n":1})", R"(B saved {"n":2})"},
       2},
      {"overlapping saves each reach their own callbacks",
       [&t = *this] {
         t.BreakBackend(true);
         t.Save("A", 0, [&t] { t.BreakBackend(false); });
         t.Save("B");
       },
       {"A failed: refused", R"(B saved {"n":2})"},
       2},
      {"a background save that fails is announced on the bus",
       [&t = *this] {
         t.BreakBackend(true);
         t.Background();
         t.Settle();
         t.BreakBackend(false);
       },
       {"bus: refused"},
       1},
      {"not connected and no reconnect: fails at once, device copy written",
       [&t = *this] {
         t.Status().SetUnathenticated();
         EXPECT_TRUE(t.Save("A"));
         EXPECT_EQ(t.DeviceCopy(), R"({"n":1})");
       },
       {"A failed: ExpiredLocal Save"},
       1},
      {"not connected with reconnect: connects, then uploads",
       [&t = *this] {
         t.Status().SetUnathenticated();
         t.Save("A", 0, {}, true);
       },
       {R"(A saved {"n":1})"},
       1},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh queue on the same backend and device.
    queue_->GetObject().AddComponent<CloudPlayerDataController>();
    engine::Destroy(queue_);
    Frames(1);
    queue_ = engine::FindFirst<CloudPlayerDataController>();
    ASSERT_TRUE(queue_);
    queue_->SetParser(parser_);
    queue_->SetLocalPlayerDataController(local_);
    // Long cases leave the last successful save far behind: start each one unexpired.
    Status().SuccessfulSaveMade();
    if (!Status().GetIsConnected()) {
      ASSERT_TRUE(Connect().Succeeded());
    }
    parser_->exports = 0;
    reports_.clear();
    c.run();
    for (int i = 0; i < 200 && (queue_->IsUploading() || reports_.size() < c.reports.size()); ++i) Frames(1);
    Settle();
    EXPECT_EQ(reports_, c.reports);
    EXPECT_EQ(Uploads(), c.uploads);
    EXPECT_FALSE(queue_->IsUploading());
    BreakBackend(false);
    // The backend's copy is the newest state whenever the last upload succeeded.
  }
}

TEST_F(SaveQueueTest, EachUploadWritesTheDeviceCopyAsItStarts) {
  EXPECT_TRUE(Save("A"));
  EXPECT_EQ(DeviceCopy(), R"({"n":1})") << "written before the backend answers";
  EXPECT_EQ(Uploaded(), "none");
  EXPECT_FALSE(Save("B"));
  EXPECT_EQ(DeviceCopy(), R"({"n":1})") << "a queued save writes when its upload starts";
  BreakBackend(true);
  Advance(0.5);
  EXPECT_EQ(DeviceCopy(), R"({"n":2})") << "a failing upload keeps the newest state on the device";
  EXPECT_EQ(Uploaded(), R"({"n":1})");
}

TEST_F(SaveQueueTest, ASaveWithCallbacksGoesFirstPastAQueuedRegularSave) {
  queue_->EnableRegularSave(10);  // the first queued save is due at once
  Settle();
  ASSERT_EQ(Uploads(), 1);
  ASSERT_TRUE(queue_->IsSaveQueued());
  EXPECT_TRUE(Save("A"));
  Settle();
  EXPECT_EQ(reports_, (Reports{R"(A saved {"n":2})"}));
  EXPECT_TRUE(queue_->IsSaveQueued()) << "the regular save stays queued at its time";
  Advance(10);
  Settle();
  EXPECT_EQ(Uploads(), 3);
}

// The regular save falls due while a save is failing: it is re-armed one
// interval later instead of waiting for some other save to succeed.
TEST_F(SaveQueueTest, RegularSavesGoOnAfterAFailedUpload) {
  queue_->EnableRegularSave(10);
  Settle();
  ASSERT_EQ(Uploads(), 1);
  // An upload that waits for the connection past the regular save's time.
  Status().SetUnathenticated();
  internet_.reachable = false;
  internet_.deferProbe = true;
  Save("A", 0, {}, true);
  Advance(11);
  ASSERT_TRUE(internet_.pending);
  EXPECT_LE(queue_->QueuedDueTime(), Now()) << "the regular save is due while A is in flight";
  internet_.deferProbe = false;
  auto answer = std::move(internet_.pending);
  answer(false);
  Settle();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].rfind("A failed", 0), 0u) << reports_[0];
  EXPECT_EQ(Uploads(), 2) << "a due background save does not chase the failure";
  internet_.reachable = true;
  ASSERT_TRUE(Connect().Succeeded());
  Advance(10.5);
  Settle();
  EXPECT_EQ(Uploads(), 3);
  EXPECT_EQ(Uploaded(), R"({"n":3})");
  Advance(10.5);
  Settle();
  EXPECT_EQ(Uploads(), 4) << "and keeps its interval";
}

// A background save that finds no backend is kept and tried again after 1,
// 2, 4, 8 and 16 seconds; nothing is announced unless the last try fails too.
TEST_F(SaveQueueTest, ABackgroundSaveThatFindsNoBackendIsTriedAgainWithBackOff) {
  auto outage = std::make_shared<Outage>(service_);
  NewClient(outage);
  ASSERT_TRUE(Connect().Succeeded());
  parser_->exports = 0;

  // A short outage: the third try goes through.
  outage->down = true;
  EXPECT_TRUE(Background());
  Settle();
  EXPECT_EQ(queue_->FailedBackgroundTries(), 1);
  EXPECT_EQ(DeviceCopy(), R"({"n":1})") << "the failed save is kept on the device";
  Advance(1.1);
  EXPECT_EQ(Uploads(), 2);
  EXPECT_FALSE(Background()) << "requested while backing off: waits for the next try";
  Advance(1.5);
  EXPECT_EQ(Uploads(), 2);
  outage->down = false;
  Advance(0.6);
  Settle();
  EXPECT_EQ(Uploads(), 3);
  EXPECT_EQ(Uploaded(), R"({"n":3})");
  EXPECT_EQ(queue_->FailedBackgroundTries(), 0);
  EXPECT_EQ(reports_, Reports{});

  // A long one: after the fifth try the failure is announced, once.
  Status().SuccessfulSaveMade();
  outage->down = true;
  parser_->exports = 0;
  EXPECT_TRUE(Background());
  double last = Now();
  std::vector<double> tries;
  for (int frame = 0; frame < 4000 && reports_.empty(); ++frame) {
    const int before = Uploads();
    Frames(1);
    if (Uploads() > before) tries.push_back(Now());
  }
  Advance(20);
  ASSERT_EQ(tries.size(), 5u);
  const double gaps[] = {1, 2, 4, 8, 16};
  for (std::size_t i = 0; i < tries.size(); ++i) {
    EXPECT_NEAR(tries[i] - last, gaps[i], 0.05) << "try " << i + 1;
    last = tries[i];
  }
  EXPECT_EQ(Uploads(), 6);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("connection refused"), std::string::npos) << reports_[0];
  EXPECT_EQ(queue_->FailedBackgroundTries(), 0);

  // A save with callbacks does not wait for a try: its caller hears at once.
  reports_.clear();
  EXPECT_TRUE(Background());
  Settle();
  EXPECT_TRUE(Save("A"));
  Settle();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].rfind("A failed", 0), 0u) << reports_[0];
  outage->down = false;
  Advance(2.5);
  Settle();
  EXPECT_EQ(reports_.size(), 1u) << "the background try went through";
  EXPECT_EQ(Uploaded(), R"({"n":)" + std::to_string(Uploads()) + "}");
}

// A write that landed without its answer reaching the device moved the
// account's save on: the next try is not refused as another device's doing.
TEST_F(SaveQueueTest, AWriteWhoseAnswerWasLostIsNotTakenForAnotherDevice) {
  auto outage = std::make_shared<Outage>(service_);
  NewClient(outage);
  ASSERT_TRUE(Connect().Succeeded());
  ASSERT_TRUE(Save("A"));
  Settle();
  parser_->exports = 1;

  outage->loseNextWriteAnswer = true;
  EXPECT_TRUE(Background());
  Settle();
  EXPECT_EQ(Uploaded(), R"({"n":2})") << "the write landed";
  EXPECT_EQ(queue_->FailedBackgroundTries(), 1);
  Advance(1.1);
  Settle();
  EXPECT_EQ(Uploaded(), R"({"n":3})");
  EXPECT_EQ(queue_->FailedBackgroundTries(), 0);

  // The same loss, but another device writes before the next try: that one is refused.
  outage->loseNextWriteAnswer = true;
  EXPECT_TRUE(Background());
  Settle();
  baas::Entity written;
  const auto held = service_->GetStorage().ReadSingletonEntity(client_->ProfileId(), "playerSave", 0);
  ASSERT_TRUE(held);
  ASSERT_EQ(service_->GetStorage().WriteSingletonEntity(client_->ProfileId(), "playerSave", "other-device",
                                                        R"({"n":100})", "{}", held->version, 0, written),
            baas::StoreStatus::Ok);
  Advance(1.1);
  Settle();
  EXPECT_EQ(Uploaded(), R"({"n":100})");
  ASSERT_EQ(reports_.size(), 2u) << ::testing::PrintToString(reports_);
  EXPECT_EQ(reports_[0], R"(A saved {"n":1})");
  EXPECT_EQ(reports_[1].rfind("bus: ", 0), 0u) << reports_[1];
}

TEST_F(SaveQueueTest, RegularSaveIntervalMustBePositive) {
  queue_->EnableRegularSave(0);
  EXPECT_EQ(queue_->RegularSaveInterval(), CloudPlayerDataController::DefaultRegularSaveInterval);
  Advance(1);
  EXPECT_EQ(Uploads(), 1) << "not one upload per frame";
}

TEST_F(SaveQueueTest, StatisticsAreSetToTheirValuesOnlyWithCloudSave) {
  auto* stats = cloud_->AddComponent<CloudBackendPlayerStatisticsSender>();
  EXPECT_EQ(CloudBackendPlayerStatisticsSender::SetOperations({{"total_kills", 12}, {"xpLevel", -3}}),
            (std::map<std::string, std::string>{{"total_kills", "SET#12"}, {"xpLevel", "SET#-3"}}));
  stats->SendStatistics({{"total_kills", 12}, {"xpLevel", -3}, {"IapCount", 0}});
  stats->SendStatistics({});
  Settle();
  auto stored = [&] { return service_->GetStorage().ReadStatistics(client_->ProfileId()); };
  EXPECT_EQ(stored(),
            (std::map<std::string, std::int64_t>{{"IapCount", 0}, {"total_kills", 12}, {"xpLevel", -3}}));

  features_->enableCloudPlayerData = false;
  stats->SendStatistics({{"total_kills", 40}});
  Settle();
  EXPECT_EQ(stored().at("total_kills"), 12);
}

}  // namespace
}  // namespace orvane::cloud::test
