/*
 * Runs document loads and the administrator login by storing the caller's callbacks in a slot for
 * that kind of request and passing the work to a component on the same object. A load goes through
 * StartLoad to the CloudDataLoader and returns through OnLoaded or OnLoadFailed, which choose the
 * slot by LoadKind. The login goes to the CloudBackendAccountManager, after a logout if an e-mail
 * account is authenticated. Slots are filled before work starts, because a missing component
 * reports its failure during the call. Lambdas handed to other components hold a Ref and do
 * nothing once the controller is gone.
 */
#include "orvane/cloud/controller/CloudController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendAccountManager.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/loading/CloudDataLoader.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerStatisticsSender.hpp"
#include "orvane/cloud/upload/CloudConfigSender.hpp"

namespace orvane::cloud {
namespace {

constexpr const char* kConnectMissing = "CloudBackendConnect not found !";
constexpr const char* kLoaderMissing = "CloudDataLoader not found !";
constexpr const char* kConfigSenderMissing = "CloudConfigSender not found !";
constexpr const char* kPlayerDataSenderMissing = "CloudBackendPlayerDataSender not found !";
constexpr const char* kAccountManagerMissing = "CloudBackendAccountManager not found !";

// Gives a missing component the form of an ordinary failure, with code 0, so it takes the same
// error path as one from the backend.
CloudResult Missing(const char* log) { return CloudResult(CloudResult::CloudResultType::Orvane, log, 0); }

}  // namespace

void CloudController::OnCreate() {
  // Taken now and logged when missing; a missing one is looked up again when next asked for.
  cloudConnect_ = GetComponent<CloudBackendConnect>();
  dataLoader_ = GetComponent<CloudDataLoader>();
  configSender_ = GetComponent<CloudConfigSender>();
  playerDataSender_ = GetComponent<CloudBackendPlayerDataSender>();
  accountManager_ = GetComponent<CloudBackendAccountManager>();
  if (!cloudConnect_) logging::Info("cloud", "{}", kConnectMissing);
  if (!dataLoader_) logging::Info("cloud", "{}", kLoaderMissing);
  if (!configSender_) logging::Info("cloud", "{}", kConfigSenderMissing);
  if (!playerDataSender_) logging::Info("cloud", "{}", kPlayerDataSenderMissing);
  if (!accountManager_) logging::Info("cloud", "{}", kAccountManagerMissing);
}

// Answers from the cache while the component exists, else searches the object again, so one added
// after OnCreate is still found. Each failed search is logged and returns null, which the caller
// has to check.
template <class T>
T* CloudController::Cached(engine::Ref<T>& cache, const char* missingLog) {
  if (T* cached = cache.Get()) return cached;
  cache = GetComponent<T>();
  if (!cache) logging::Info("cloud", "{}", missingLog);
  return cache.Get();
}

CloudBackendConnect* CloudController::CloudConnect() { return Cached(cloudConnect_, kConnectMissing); }
CloudDataLoader* CloudController::DataLoader() { return Cached(dataLoader_, kLoaderMissing); }
CloudConfigSender* CloudController::ConfigSender() { return Cached(configSender_, kConfigSenderMissing); }
CloudBackendPlayerDataSender* CloudController::PlayerDataSender() {
  return Cached(playerDataSender_, kPlayerDataSenderMissing);
}
CloudBackendAccountManager* CloudController::AccountManager() {
  return Cached(accountManager_, kAccountManagerMissing);
}

// Creates the component when the search fails, so unlike the getters above it has no missing case
// to log.
CloudBackendPlayerStatisticsSender* CloudController::StatisticsSender() {
  if (CloudBackendPlayerStatisticsSender* cached = statisticsSender_.Get()) return cached;
  statisticsSender_ = GetComponent<CloudBackendPlayerStatisticsSender>();
  if (!statisticsSender_) statisticsSender_ = GetObject().AddComponent<CloudBackendPlayerStatisticsSender>();
  return statisticsSender_.Get();
}

void CloudController::loadPlayerData(PlayerDataLoaded onLoaded, ErrorCallback onError) {
  callbacks_.playerDataLoaded = std::move(onLoaded);
  callbacks_.playerDataLoadFailed = std::move(onError);
  // The flag has no effect for this kind: StartLoad does not pass it to the player-data load.
  StartLoad(LoadKind::PlayerData, false);
}

void CloudController::loadGlobalConfig(bool withABTests, GlobalConfigLoaded onLoaded, ErrorCallback onError) {
  callbacks_.globalConfigLoaded = std::move(onLoaded);
  callbacks_.globalConfigLoadFailed = std::move(onError);
  StartLoad(LoadKind::GlobalConfig, withABTests);
}

// Has slots of its own, so callbacks stored for a single-document load stay in place, but they do
// not run for a load that this one replaces in the loader.
void CloudController::loadGlobalConfigAndPlayerData(bool withABTests, AllDataLoaded onLoaded,
                                                    ErrorCallback onError) {
  callbacks_.allDataLoaded = std::move(onLoaded);
  callbacks_.allDataLoadFailed = std::move(onError);
  StartLoad(LoadKind::All, withABTests);
}

// One pair of lambdas serves all three kinds: the loader hands over three documents whatever was
// asked for, and the captured kind tells OnLoaded which of them to pass on.
void CloudController::StartLoad(LoadKind kind, bool withABTests) {
  CloudDataLoader* loader = DataLoader();
  if (!loader) return OnLoadFailed(kind, Missing(kLoaderMissing));
  engine::Ref<CloudController> self(this);
  auto loaded = [self, kind](const text::Json& playerSave, const text::Json& globalConfig,
                             const text::Json& abTestConfig) {
    if (CloudController* c = self.Get()) c->OnLoaded(kind, playerSave, globalConfig, abTestConfig);
  };
  auto failed = [self, kind](const CloudResult& result) {
    if (CloudController* c = self.Get()) c->OnLoadFailed(kind, result);
  };
  switch (kind) {
    case LoadKind::PlayerData:
      return loader->CloudLoadPlayerData(loaded, failed);
    case LoadKind::GlobalConfig:
      return loader->CloudLoadGlobalConfig(loaded, failed, withABTests);
    case LoadKind::All:
      return loader->CloudLoadConfigAndPlayerData(loaded, failed, withABTests);
  }
}

void CloudController::OnLoaded(LoadKind kind, const text::Json& playerSave, const text::Json& globalConfig,
                               const text::Json& abTestConfig) {
  // Copies: a callback may start the next request of its kind, which replaces the slot.
  switch (kind) {
    case LoadKind::PlayerData:
      // The two configuration documents are left out here; the loader was not asked for them and
      // hands over null values.
      if (PlayerDataLoaded run = callbacks_.playerDataLoaded) run(playerSave);
      return;
    case LoadKind::GlobalConfig:
      if (GlobalConfigLoaded run = callbacks_.globalConfigLoaded) run(globalConfig, abTestConfig);
      return;
    case LoadKind::All:
      if (AllDataLoaded run = callbacks_.allDataLoaded) run(playerSave, globalConfig, abTestConfig);
      return;
  }
}

void CloudController::OnLoadFailed(LoadKind kind, const CloudResult& result) {
  // The switch only copies the chosen callback, and the call comes after it, so a callback that
  // retries at once can overwrite its slot without destroying the function that is running.
  ErrorCallback run;
  switch (kind) {
    case LoadKind::PlayerData:
      run = callbacks_.playerDataLoadFailed;
      break;
    case LoadKind::GlobalConfig:
      run = callbacks_.globalConfigLoadFailed;
      break;
    case LoadKind::All:
      run = callbacks_.allDataLoadFailed;
      break;
  }
  if (run) run(result);
}

void CloudController::AdminLogin(const std::string& user, const std::string& password,
                                 SuccessCallback onSuccess, ErrorCallback onError) {
  callbacks_.loginSucceeded = std::move(onSuccess);
  callbacks_.loginFailed = std::move(onError);
  // With no e-mail login to end, the credentials go straight through and are not stored in the
  // members.
  if (!InnerCloudStatus::Instance()->IsEmailAuthenticated()) return loginAsAdministrator(user, password);
  CloudBackendAccountManager* accounts = AccountManager();
  if (!accounts) return OnLoginFailed(Missing(kAccountManagerMissing));
  // Held in members because the logout answers through a callback; both of its outcomes below
  // empty them again.
  pendingAdminUser = user;
  pendingAdminPassword = password;
  engine::Ref<CloudController> self(this);
  // Without reconnecting: the device forgets the e-mail login and the
  // administrator's login is the next authentication.
  accounts->Logout(
      [self] {
        CloudController* c = self.Get();
        if (!c) return;
        // Moved into locals because loginAsAdministrator takes references, and the members are
        // cleared before it runs. The explicit clear is needed too, as a moved-from string has an
        // unspecified value.
        const std::string user = std::move(c->pendingAdminUser);
        const std::string password = std::move(c->pendingAdminPassword);
        c->pendingAdminUser.clear();
        c->pendingAdminPassword.clear();
        c->loginAsAdministrator(user, password);
      },
      [self](const CloudResult& result) {
        CloudController* c = self.Get();
        if (!c) return;
        // A failed logout ends the request: the credentials are dropped and no administrator login
        // is tried.
        c->pendingAdminUser.clear();
        c->pendingAdminPassword.clear();
        c->OnLoginFailed(result);
      },
      false);
}

// Looks the account manager up itself, since it is reached both directly and after a logout,
// during which the component may have gone.
void CloudController::loginAsAdministrator(const std::string& user, const std::string& password) {
  CloudBackendAccountManager* accounts = AccountManager();
  if (!accounts) return OnLoginFailed(Missing(kAccountManagerMissing));
  engine::Ref<CloudController> self(this);
  accounts->Login(
      user, password,
      [self] {
        if (CloudController* c = self.Get()) c->OnLoginSucceeded();
      },
      [self](const CloudResult& result) {
        if (CloudController* c = self.Get()) c->OnLoginFailed(result);
      });
}

// Runs a copy, as OnLoaded does, so the callback may call AdminLogin again.
void CloudController::OnLoginSucceeded() {
  if (SuccessCallback run = callbacks_.loginSucceeded) run();
}

void CloudController::OnLoginFailed(const CloudResult& result) {
  if (ErrorCallback run = callbacks_.loginFailed) run(result);
}

ENGINE_COMPONENT(CloudController);

}  // namespace orvane::cloud
