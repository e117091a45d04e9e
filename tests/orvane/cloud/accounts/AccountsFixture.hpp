#pragma once
// One device on the in-process backend service: a world with its stored
// settings, a backend client, the cloud configurations, an internet check the
// test controls, and the backend controller's object with the controller, the
// connection and the account components.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "baas/Client.hpp"
#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "baas/StoredSettingsStore.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/accounts/CloudBackendAccountManager.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/CloudBackendPasswordReseter.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/controller/CloudController.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/network/IInternetProbe.hpp"

namespace orvane::cloud::test {

inline constexpr const char* kAdminEmail = "admin@example.com";
inline constexpr const char* kAdminPassword = "admin-secret-1";

// Reachable or not at once, as the platform's own report answers.
struct SwitchableInternet : network::IInternetProbe {
  bool reachable = true;
  web::Reachability InternetReachability() override {
    return reachable ? web::Reachability::ReachableViaLocalAreaNetwork : web::Reachability::NotReachable;
  }
  // With `deferProbe`, the probe request is answered only by the test.
  void Request(std::string_view, float, Done done) override {
    if (deferProbe)
      pending = std::move(done);
    else
      done(false);
  }
  bool deferProbe = false;
  Done pending;
};

// What one request reported.
struct Reported {
  int successes = 0;
  std::vector<CloudResult> errors;
  bool Done() const { return successes + static_cast<int>(errors.size()) > 0; }
  bool Succeeded() const { return successes == 1 && errors.empty(); }
};

class AccountsTest : public ::testing::Test {
 protected:
  AccountsTest() {
    StartService();
    network::IInternetProbe::Install(&internet_);
    // The shipped configurations' working copies, switched on for the backend.
    auto* holder = common::CommonDataHolder::Instance();
    features_ = holder->GetConfig<CloudFeaturesConfig>();
    config_ = holder->GetConfig<CloudConfig>();
    EXPECT_TRUE(features_ && config_) << "the data holder lacks the cloud configurations";
    if (features_)
      features_->enableCloudConnect = features_->enableCloudGlobalConfig =
          features_->enableCloudABTestConfig = features_->enableCloudPlayerData = true;
    NewClient();
    cloud_ = engine::Object::Create("CloudController");
    connect_ = cloud_->AddComponent<CloudBackendConnect>();
    accounts_ = cloud_->AddComponent<CloudBackendAccountManager>();
    reseter_ = cloud_->AddComponent<CloudBackendPasswordReseter>();
    // The components reach the connection through the controller.
    controller_ = cloud_->AddComponent<CloudController>();
    Frames(1);
  }
  ~AccountsTest() override {
    BackendClient::Install(nullptr);
    network::IInternetProbe::Install(nullptr);
  }

  // A fresh service; `adjust` changes its settings. Clients made before keep the old one.
  void StartService(const std::function<void(baas::ServiceDef&)>& adjust = {}) {
    std::string error;
    baas::ServiceDef def;
    def.adminEmail = kAdminEmail;
    def.adminPassword = kAdminPassword;
    def.hashCost = baas::HashCost::Minimum;
    def.sendMail = [this](const baas::Mail& m) {
      mails_.push_back(m);
      return true;
    };
    if (adjust) adjust(def);
    service_ = baas::Service::Create(
        def, baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    ASSERT_TRUE(service_) << error;
  }

  // A restart of the game: a new client on the same stored settings, and a
  // cloud status that has not authenticated yet.
  // With `transport`, the client talks through it instead of to the service.
  void NewClient(std::shared_ptr<baas::Transport> transport = nullptr) {
    BackendClient::Install(nullptr);
    client_.reset();
    baas::ClientDef def;
    def.packetTimeoutsSeconds = {5};
    auto stored = std::make_shared<baas::StoredSettingsStore>(Settings());
    client_ = transport ? std::make_unique<baas::Client>(&world_, std::move(transport), def, stored)
                        : std::make_unique<baas::Client>(&world_, def, service_, stored);
    BackendClient::Install(client_.get());
    InnerCloudStatus::Instance()->SetState(AuthenticationState::Unauthenticated);
  }

  engine::StoredSettings& Settings() { return world_.Service<engine::StoredSettings>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.01f);
  }
  // Steps until the request has reported, and a few frames more so that a
  // second report would show. The pause lets a transport that answers from
  // its own thread keep up.
  void Wait(const Reported& r) {
    for (int i = 0; i < 500 && !r.Done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Frames(3);
  }
  static CloudBackendConnect::SuccessCallback Ok(std::shared_ptr<Reported> r) {
    return [r] { r->successes++; };
  }
  static CloudBackendConnect::ErrorCallback Err(std::shared_ptr<Reported> r) {
    return [r](const CloudResult& e) { r->errors.push_back(e); };
  }
  Reported Connect(std::optional<std::string> email = std::nullopt,
                   std::optional<std::string> password = std::nullopt) {
    auto r = std::make_shared<Reported>();
    connect_->Connect(Ok(r), Err(r), std::move(email), std::move(password));
    Wait(*r);
    return *r;
  }
  Reported Login(const std::string& email, const std::string& password) {
    auto r = std::make_shared<Reported>();
    accounts_->Login(email, password, Ok(r), Err(r));
    Wait(*r);
    return *r;
  }
  Reported Create(const std::string& email, const std::string& password) {
    auto r = std::make_shared<Reported>();
    accounts_->CreateAccount(email, password, Ok(r), Err(r));
    Wait(*r);
    return *r;
  }
  Reported Logout(bool reconnect) {
    auto r = std::make_shared<Reported>();
    accounts_->Logout(Ok(r), Err(r), reconnect);
    Wait(*r);
    return *r;
  }
  Reported ResetPassword(const std::string& email) {
    auto r = std::make_shared<Reported>();
    reseter_->ResetPassword(email, Ok(r), Err(r));
    Wait(*r);
    return *r;
  }
  bool AccountExists(const std::string& email) {
    return service_->GetStorage().FindIdentity(baas::IdentityKind::Email, email).has_value();
  }
  InnerCloudStatus& Status() { return *InnerCloudStatus::Instance(); }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  SwitchableInternet internet_;
  std::vector<baas::Mail> mails_;
  std::shared_ptr<baas::Service> service_;
  CloudFeaturesConfig* features_ = nullptr;
  CloudConfig* config_ = nullptr;
  std::unique_ptr<baas::Client> client_;
  engine::Object* cloud_ = nullptr;
  CloudBackendConnect* connect_ = nullptr;
  CloudBackendAccountManager* accounts_ = nullptr;
  CloudBackendPasswordReseter* reseter_ = nullptr;
  CloudController* controller_ = nullptr;
};

}  // namespace orvane::cloud::test
