// The cloud client's sequences on the in-process backend, through the
// shipped cloud layer template.
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/client/LaunchStatisticsHooks.hpp"
#include "orvane/cloud/client/PurchaseCloud.hpp"
#include "orvane/cloud/client/SaveCreationOrder.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::cloud::test {
namespace {

// Records the launch statistics' calls in order.
struct RecordingStatistics : LaunchStatisticsHooks {
  void UpdateDuringStartPreABParsing() override { calls.push_back("start pre"); }
  void UpdateDuringResumePreABParsing() override { calls.push_back("resume pre"); }
  void UpdateDuringStartPostABParsing(const common::SerializedDateTime&) override {
    calls.push_back("start post");
  }
  void UpdateDuringResumePostABParsing(const common::SerializedDateTime&) override {
    calls.push_back("resume post");
  }
  // The tests append "split tests" to this list from their OnABTestsParsed handlers, so one
  // sequence shows the hooks and the event in their mutual order.
  std::vector<std::string> calls;
};

class CloudClient : public ClientFixture {
 protected:
  CloudClient() {
    StartInProcessService();
    SetSwitches(true, true, true, true);
    Restart();
  }
};

TEST_F(CloudClient, FirstStartLoadsTheDocumentsAndUploadsTheDefaultSave) {
  // Without the flag and without a player save on the backend the start has no progress to load,
  // so the template's save is what gets uploaded.
  ASSERT_FALSE(SavedProgressFlag::IsSet());
  const Outcome start = Start();
  EXPECT_TRUE(start.Succeeded()) << (start.errors.empty() ? "" : start.errors[0].ToString());
  EXPECT_TRUE(CloudStatus::HasConnectedOnStart());
  EXPECT_TRUE(SavedProgressFlag::IsSet());
  EXPECT_TRUE(Client().LastGlobalConfig().IsObject()) << "the shipped global configuration was imported";
  EXPECT_FALSE(Client().WillingToStart());
  const text::Json uploaded = BackendSave();
  ASSERT_TRUE(uploaded.IsObject()) << "the default save reached the backend";
  EXPECT_TRUE(SaveCreationMillis(uploaded).has_value());
  EXPECT_FALSE(DeviceCopy().empty());
}

TEST_F(CloudClient, LaterStartsTakeTheBackendSaveUnlessTheDeviceCopyIsLater) {
  ASSERT_TRUE(Start().Succeeded());
  Marker() = 5;
  ASSERT_TRUE(ForceSave().Succeeded());

  // Puts the save in memory back to the template's, so the 5 below can only come from a load.
  Restart();
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 5) << "the second start reads the backend's save";

  // A later state that only the device kept (its upload never happened).
  Frames(100);
  Marker() = 6;
  // Writes the device copy alone, without an upload: the device now holds 6 and the backend 5.
  layer_->GetComponent<LocalPlayerDataController>()->SavePlayerData(*Client().Parser());
  Restart();
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 6) << "the later device copy wins over the older backend save";
  EXPECT_EQ(MarkerOf(BackendSave()), 6) << "and the start's save uploads it";
}

TEST_F(CloudClient, AResumeKeepsProgressTheBackendHasNotGot) {
  ASSERT_TRUE(Start().Succeeded());
  Marker() = 30;
  ASSERT_TRUE(ForceSave().Succeeded());
  // Paused with an upload that never reached the backend: the device copy
  // was written as it started.
  Frames(100);
  // Memory and device copy go to 31 while the backend stays at 30, so a resume that took the
  // backend's save would show 30.
  Marker() = 31;
  layer_->GetComponent<LocalPlayerDataController>()->SavePlayerData(*Client().Parser());
  auto o = Watch(Wrapper().Actions().OnResumeSuccess, Wrapper().Actions().OnResumeError);
  Wrapper().ConnectOnAppResume();
  Wait(*o);
  ASSERT_TRUE(o->Succeeded());
  EXPECT_EQ(Marker(), 31);
  EXPECT_EQ(MarkerOf(BackendSave()), 31);
}

TEST_F(CloudClient, DeviceCopyIsKeptWhenTheBackendHasNoSave) {
  // An earlier run that stayed offline.
  SetSwitches(false, false, false, false);
  // With every switch off the start and the forced save succeed without the backend, which leaves
  // marker 9 in the device copy alone.
  ASSERT_TRUE(Start().Succeeded());
  Marker() = 9;
  ASSERT_TRUE(ForceSave().Succeeded());
  ASSERT_FALSE(DeviceCopy().empty());

  SetSwitches(true, true, true, true);
  Restart();
  // The first connected start finds no player save on the backend, so it has to keep the device's
  // 9 and upload it instead of the template's save.
  const Outcome start = Start();
  ASSERT_TRUE(start.Succeeded()) << (start.errors.empty() ? "" : start.errors[0].ToString());
  EXPECT_EQ(Marker(), 9);
  EXPECT_EQ(MarkerOf(BackendSave()), 9);
}

TEST_F(CloudClient, OfflineStartsReadTheDeviceCopyOnceProgressWasSaved) {
  SetSwitches(false, false, false, false);
  int parsed = 0;
  Restart();
  // Has to follow Restart, which makes a new layer and with it a new wrapper. Start() empties the
  // action set at its end, so the handler hears this one start.
  Wrapper().Actions().OnABTestsParsed.Add([&] { ++parsed; });
  EXPECT_TRUE(Start().Succeeded());
  EXPECT_EQ(parsed, 1);
  EXPECT_TRUE(SavedProgressFlag::IsSet());
  Marker() = 3;
  ASSERT_TRUE(ForceSave().Succeeded()) << "with cloud save off a forced save writes the device copy";

  Restart();
  EXPECT_TRUE(Start().Succeeded());
  EXPECT_EQ(Marker(), 3);
}

TEST_F(CloudClient, ResumeReportsWhateverIsSwitchedOff) {
  ASSERT_TRUE(Start().Succeeded());
  // {connect, global, abTests, player}
  const bool cases[][4] = {{true, true, true, true},
                           {true, false, false, false},
                           {true, true, false, false},
                           {false, false, false, false}};
  // The switches change on the running layer, with no Restart between the rows, so each resume has
  // to finish with whatever is on at that moment.
  for (const auto& s : cases) {
    SCOPED_TRACE(testing::Message() << s[0] << s[1] << s[2] << s[3]);
    SetSwitches(s[0], s[1], s[2], s[3]);
    auto o = Watch(Wrapper().Actions().OnResumeSuccess, Wrapper().Actions().OnResumeError);
    Wrapper().ConnectOnAppResume();
    Wait(*o);
    EXPECT_TRUE(o->Succeeded());
    EXPECT_FALSE(Client().WillingToResume());
    Wrapper().SetActions({});
  }
}

TEST_F(CloudClient, LaunchStatisticsHearEachStartAndResumeAroundTheSplitTests) {
  // Belongs to the layer and dies with it, so the test must not call Restart while it uses the
  // calls reference.
  auto* statistics = layer_->AddComponent<RecordingStatistics>();
  std::vector<std::string>& calls = statistics->calls;
  Wrapper().Actions().OnABTestsParsed.Add([&] { calls.push_back("split tests"); });
  ASSERT_TRUE(Start().Succeeded());  // which drops the wrapper's handlers
  Wrapper().Actions().OnABTestsParsed.Add([&] { calls.push_back("split tests"); });
  auto o = Watch(Wrapper().Actions().OnResumeSuccess, Wrapper().Actions().OnResumeError);
  Wrapper().ConnectOnAppResume();
  Wait(*o);
  EXPECT_EQ(calls, (std::vector<std::string>{"start pre", "split tests", "start post", "resume pre",
                                             "split tests", "resume post"}));
  calls.clear();
  SetSwitches(false, false, false, false);
  // Removes the handler left from the resume; otherwise the offline start would record "split
  // tests" twice.
  Wrapper().SetActions({});
  Wrapper().Actions().OnABTestsParsed.Add([&] { calls.push_back("split tests"); });
  ASSERT_TRUE(Start().Succeeded());
  EXPECT_EQ(calls, (std::vector<std::string>{"start pre", "split tests", "start post"})) << "offline";
}

TEST_F(CloudClient, AFailedLoadEndsTheStartOnceAndLeavesItUnconnected) {
  // StartGame passes the in-process service only for an empty URL, so this client cannot fall back
  // on it.
  Restart("http://127.0.0.1:1");  // nothing answers there
  const Outcome start = Start();
  EXPECT_EQ(start.successes, 0);
  // Start() steps five more frames after the first report, so a second error from another failed
  // load would be counted.
  EXPECT_EQ(start.errors.size(), 1u);
  EXPECT_FALSE(CloudStatus::HasConnectedOnStart());
  EXPECT_FALSE(SavedProgressFlag::IsSet());
}

TEST_F(CloudClient, OverlappingSavesEachReachTheirOwnCallbacks) {
  ASSERT_TRUE(Start().Succeeded());
  int firstOk = 0, secondOk = 0, failed = 0;
  // Goes to the controller and not to the wrapper, whose slots are shared and could not tell the
  // two saves apart. Both saves are requested before the world steps again, so that they overlap.
  Client().ForceSave(
      true, [&] { ++firstOk; }, [&](const CloudResult&) { ++failed; });
  Client().ForceSave(
      true, [&] { ++secondOk; }, [&](const CloudResult&) { ++failed; });
  for (int i = 0; i < 3000 && (firstOk == 0 || secondOk == 0); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Leaves room for a callback that comes twice; the loop above ends once each save has reported.
  Frames(5);
  EXPECT_EQ(firstOk, 1);
  EXPECT_EQ(secondOk, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(CloudClient, BackgroundSaveFailuresReachOnSaveError) {
  ASSERT_TRUE(Start().Succeeded());
  std::vector<CloudResult> errors;
  Wrapper().Actions().OnSaveError.Add([&](const CloudResult& r) { errors.push_back(r); });
  common::Messenger<CloudResult>::Broadcast(CloudDataWrapper::kSavePlayerDataErrorEvent,
                                            CloudResult("lost", 500));
  // No frame is stepped after the broadcast: the wrapper has to pass the error on within the call.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "lost");
}

TEST_F(CloudClient, PurchasesReachTheCloudThroughTheLayersFacade) {
  gralmok::IPurchaseCloud* cloud = gralmok::IPurchaseCloud::Current();
  ASSERT_EQ(cloud, layer_->GetComponent<PurchaseCloud>());
  EXPECT_EQ(ICloudErrorRetries::Current(), &Wrapper()) << "the error handler retries through the facade";
  EXPECT_EQ(&cloud->Timings(), CloudConfigManager::Instance()->DynamicConfig()) << "the configuration itself";
  std::vector<std::string> heard;
  cloud->OnStartSuccess.Add([&] { heard.push_back("start"); });
  cloud->OnForceSaveStarted.Add([&] { heard.push_back("save started"); });
  cloud->OnForceSaveSuccess.Add([&] { heard.push_back("saved"); });
  cloud->OnSaveError.Add([&](const CloudResult&) { heard.push_back("save error"); });
  // Start() is not used here because it would empty the wrapper's action set, and the
  // OnForceSaveError raised below has to reach the facade through it.
  auto o = Watch(Wrapper().Actions().OnStartSuccess, Wrapper().Actions().OnStartError);
  Wrapper().ConnectOnAppStart();
  Wait(*o);
  EXPECT_TRUE(cloud->HasConnectedOnStart());
  cloud->ForceSave(true);
  for (int i = 0; i < 3000 && heard.size() < 3; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // A forced save's failure reaches the purchase flow's OnSaveError.
  Wrapper().Actions().OnForceSaveError.Invoke(CloudResult("x", 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "save started", "saved", "save error"}));
  EXPECT_FALSE(cloud->ProfileId().empty());

  // Destroying the layer has to withdraw both registered interfaces, or later callers would reach
  // a destroyed component.
  DropLayer();
  EXPECT_EQ(gralmok::IPurchaseCloud::Current(), nullptr);
  EXPECT_EQ(ICloudErrorRetries::Current(), nullptr);
}

// Only a strictly later date counts: 1001 beats 1000, a second 1000 does not. A backend save
// without a date loses to a dated copy, even one of 5, while a copy that has no date, is not JSON
// or is empty does not win.
TEST(SaveCreationOrder, DeviceCopyWinsOnlyWhenItIsDatedAndLater) {
  const text::Json backend = text::Json::Parse(R"({"PlayerSave":{"SaveCreationTime":"1000"}})").value;
  const text::Json undated = text::Json::Parse(R"({"PlayerSave":{}})").value;
  struct Case {
    const char* device;
    const text::Json* backend;
    bool later;
  };
  const Case cases[] = {
      {R"({"PlayerSave":{"SaveCreationTime":"1001"}})", &backend, true},
      {R"({"PlayerSave":{"SaveCreationTime":"1000"}})", &backend, false},
      {R"({"PlayerSave":{"SaveCreationTime":999}})", &backend, false},
      {R"({"PlayerSave":{"SaveCreationTime":"12x"}})", &backend, false},
      {R"({"PlayerSave":{}})", &undated, false},
      {R"({"PlayerSave":{"SaveCreationTime":"5"}})", &undated, true},
      {"not json", &backend, false},
      {"", &undated, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDeviceCopyLater(c.device, *c.backend), c.later) << c.device;
}

}  // namespace
}  // namespace orvane::cloud::test
