// Two devices on one account, each a world of its own with the game's cloud
// layer, on one embedded backend: the device that loaded the account's save
// earlier cannot save its older progress over the newer one the other device
// saved since, and goes through the game's cloud error flow to the newer one.
#include <algorithm>

#include "baas/Protocol.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"
#include "tests/orvane/game/flow/CloudErrorFixture.hpp"

namespace orvane::cloud::test {
namespace {

using Recorder = gralmok::test::Recorder;

// One device: its world, the platform it finds there, its client and layer.
struct Device {
  engine::World world;
  Internet internet;
  Recorder flow;  // the error scene and its popups
  std::unique_ptr<baas::Client> client;
  engine::Object* layer = nullptr;

  Device() {
    engine::World::Scope scope(world);
    network::IInternetProbe::Install(&internet);
    gralmok::IErrorSceneFlow::Install(&flow);
    gralmok::ICloudErrorPopups::Install(&flow);
  }
  ~Device() {
    StopGame();
    engine::World::Scope scope(world);
    gralmok::IErrorSceneFlow::Install(nullptr);
    gralmok::ICloudErrorPopups::Install(nullptr);
    network::IInternetProbe::Install(nullptr);
  }
  // The game closed: its layer and client gone, its stored settings kept.
  void StopGame() {
    if (!layer) return;
    engine::World::Scope scope(world);
    engine::DestroyImmediate(layer);
    layer = nullptr;
    BackendClient::Install(nullptr);
    client->Shutdown();
    client.reset();
  }
  void StartGameOn(const std::shared_ptr<baas::Service>& service) {
    StopGame();
    StartGame(world, service, {}, client, layer);
  }
  CloudDataWrapper& Wrapper() { return *layer->GetComponent<CloudDataWrapper>(); }
  gralmok::GralCloudErrorHandler& Handler() { return *layer->GetComponent<gralmok::GralCloudErrorHandler>(); }
  // A cloud operation as the game asks for it: its two slots watched, and
  // every other listener (the game's error handler) left in place.
  template <class SuccessSlot, class ErrorSlot, class Run>
  Outcome Operation(SuccessSlot& success, ErrorSlot& error, Run run) {
    engine::World::Scope scope(world);
    auto o = std::make_shared<Outcome>();
    const engine::CallbackId s = success.Add([o] { o->successes++; });
    const engine::CallbackId e = error.Add([o](const CloudResult& r) { o->errors.push_back(r); });
    run();
    StepUntilDone(world, *o);
    success.Remove(s);
    error.Remove(e);
    return *o;
  }
  Outcome Start() {
    CloudDataWrapper& w = Wrapper();
    return Operation(w.Actions().OnStartSuccess, w.Actions().OnStartError, [&w] { w.ConnectOnAppStart(); });
  }
  Outcome ForceSave() {
    CloudDataWrapper& w = Wrapper();
    return Operation(w.Actions().OnForceSaveSuccess, w.Actions().OnForceSaveError,
                     [&w] { w.ForceSave(true); });
  }
  // Steps until the error flow has called `call` (true), or gives up.
  bool StepUntilFlowCalls(const std::string& call) {
    engine::World::Scope scope(world);
    for (int i = 0; i < 3000; ++i) {
      if (std::find(flow.calls.begin(), flow.calls.end(), call) != flow.calls.end()) return true;
      world.Step(0.01f);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
  }
  std::int64_t Marker() {
    engine::World::Scope scope(world);
    return SaveMarker();
  }
  void SetMarker(std::int64_t value) {
    engine::World::Scope scope(world);
    SaveMarker() = value;
  }
  std::int64_t BackendMarker() { return SavedMarker(ReadBackendSave(world, *client)); }
};

class TwoDevices : public ClientFixture {
 protected:
  TwoDevices() {
    StartInProcessService();
    for (Device* d : {&tablet_, &phone_}) {
      engine::World::Scope scope(d->world);
      SetSwitches(true, true, true, true);
    }
  }
  // The same account on `to`, a device that has played on it before: its
  // device ids copied, as a restore of the device would. Without
  // `progressMarker` the restore lost the marker of progress kept on it.
  static void SameAccount(Device& from, Device& to, bool progressMarker = true) {
    {
      engine::World::Scope scope(to.world);
      SavedProgressFlag::Store(progressMarker);
    }
    baas::StoredSettingsStore a(from.world.Service<engine::StoredSettings>());
    baas::StoredSettingsStore b(to.world.Service<engine::StoredSettings>());
    for (const char* key : {"baas.anonymousId", "baas.profileId"}) {
      const auto value = a.Get(key);
      ASSERT_TRUE(value) << key;
      b.Set(key, *value);
    }
  }
  // The tablet plays on with what it loaded while the phone, started later on
  // the same account, buys (marker 100) and has that saved. Then the tablet,
  // its clock an hour ahead (so its own copy reads as the latest), saves what
  // it has (marker 3).
  Outcome TabletSavesOverThePhonesPurchase() {
    tablet_.StartGameOn(service_);
    EXPECT_TRUE(tablet_.Start().Succeeded());
    tablet_.SetMarker(2);
    EXPECT_TRUE(tablet_.ForceSave().Succeeded());

    SameAccount(tablet_, phone_);
    phone_.StartGameOn(service_);
    EXPECT_TRUE(phone_.Start().Succeeded());
    EXPECT_EQ(phone_.Marker(), 2);
    phone_.SetMarker(100);
    EXPECT_TRUE(phone_.ForceSave().Succeeded());
    EXPECT_EQ(phone_.BackendMarker(), 100);

    tablet_.world.Service<common::SaveCreationClock>().source = [] {
      return common::DateTimeHelper::LocalNow() + std::chrono::hours(1);
    };
    tablet_.SetMarker(3);
    tablet_.flow.Take();
    return tablet_.ForceSave();
  }

  Device tablet_;
  Device phone_;
};

TEST_F(TwoDevices, TheOlderSaveIsRefusedAndItsRetryTakesTheAccountsSave) {
  const Outcome stale = TabletSavesOverThePhonesPurchase();
  ASSERT_EQ(stale.errors.size(), 1u);
  EXPECT_EQ(stale.errors[0].type, CloudResult::CloudResultType::MultipleLogins) << stale.errors[0].ToString();
  EXPECT_EQ(stale.errors[0].code, baas::reason::kVersionConflict);
  EXPECT_EQ(tablet_.flow.Take(), std::vector<std::string>{"errorScene Save"});
  EXPECT_EQ(phone_.BackendMarker(), 100) << "the acknowledged purchase is kept";

  // In the error scene the player is asked to log out on the other device;
  // Retry signs in again and takes the account's save.
  {
    engine::World::Scope scope(tablet_.world);
    const CloudResult result = stale.errors[0];
    tablet_.Handler().isLoadingErrorHandlingScene = true;
    tablet_.Handler().onErrorHandlingSceneLoaded(CloudErrorSource::Save, &result);
  }
  const std::vector<std::string> shown = tablet_.flow.Take();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(
      shown.back().rfind("info " + std::to_string(static_cast<int>(CloudErrorPopupKind::MultipleDevices)), 0),
      0u)
      << shown.back();
  ASSERT_TRUE(tablet_.flow.ok);
  {
    engine::World::Scope scope(tablet_.world);
    auto retry = std::move(tablet_.flow.ok);
    retry();
  }
  ASSERT_TRUE(tablet_.StepUntilFlowCalls("menu")) << ::testing::PrintToString(tablet_.flow.calls);
  EXPECT_EQ(tablet_.Marker(), 100);
  EXPECT_EQ(tablet_.BackendMarker(), 100);

  // The phone's next run has what it bought.
  phone_.StartGameOn(service_);
  ASSERT_TRUE(phone_.Start().Succeeded());
  EXPECT_EQ(phone_.Marker(), 100);
}

TEST_F(TwoDevices, AfterTheRefusalTheOlderDevicesNextRunTakesTheAccountsSave) {
  const Outcome stale = TabletSavesOverThePhonesPurchase();
  ASSERT_EQ(stale.errors.size(), 1u);
  // Closed instead: its copy holds marker 3, dated after the phone's save.
  tablet_.StartGameOn(service_);
  ASSERT_TRUE(tablet_.Start().Succeeded());
  EXPECT_EQ(tablet_.Marker(), 100);
  EXPECT_EQ(tablet_.BackendMarker(), 100);
  // And it saves from there on, its own progress on top of the purchase.
  tablet_.SetMarker(101);
  EXPECT_TRUE(tablet_.ForceSave().Succeeded());
  phone_.StartGameOn(service_);
  ASSERT_TRUE(phone_.Start().Succeeded());
  EXPECT_EQ(phone_.Marker(), 101);
}

// A device that keeps no version of the account's save has not seen it, and
// never writes over it: it loads it at its start, and a save made while it
// knows none is refused as a stale one is.
TEST_F(TwoDevices, ADeviceThatKnowsNoVersionOfTheAccountsSaveLoadsItAndNeverWritesOverIt) {
  tablet_.StartGameOn(service_);
  ASSERT_TRUE(tablet_.Start().Succeeded());
  tablet_.SetMarker(100);
  ASSERT_TRUE(tablet_.ForceSave().Succeeded());

  SameAccount(tablet_, phone_, false);
  phone_.StartGameOn(service_);
  ASSERT_TRUE(phone_.Start().Succeeded());
  EXPECT_EQ(phone_.Marker(), 100) << "the start took the account's save";
  EXPECT_EQ(phone_.BackendMarker(), 100);

  // Its version forgotten, the phone's next save is refused.
  {
    engine::World::Scope scope(phone_.world);
    PlayerSaveVersion::Store(PlayerSaveVersion::CurrentProfile(), PlayerSaveVersion::kUnknown);
  }
  phone_.SetMarker(7);
  const Outcome unknown = phone_.ForceSave();
  ASSERT_EQ(unknown.errors.size(), 1u);
  EXPECT_EQ(unknown.errors[0].type, CloudResult::CloudResultType::MultipleLogins)
      << unknown.errors[0].ToString();
  EXPECT_EQ(phone_.BackendMarker(), 100) << "the account's save is kept";
}

}  // namespace
}  // namespace orvane::cloud::test
