#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "orvane/cloud/accounts/IBackendController.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

class CloudBackendAccountManager;
class CloudBackendConnect;
class CloudBackendPlayerDataSender;
class CloudBackendPlayerStatisticsSender;
class CloudConfigSender;
class CloudDataLoader;

// Holds the backend components together: they sit on its object, it hands
// them to whoever asks, and it runs the document loads and the administrator
// login for the cloud client, forwarding each outcome to the callbacks of
// the latest request of that kind.
//
// A request reports once, to the callbacks of the latest request of its kind,
// also when a component it needs is missing: that is a failure, never
// silence. The loader runs one load at a time, so a load of another kind
// started before this one has reported replaces it, and it reports nothing.
class CloudController : public common::SingletonBehaviour<CloudController>, public IBackendController {
 public:
  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;
  using PlayerDataLoaded = std::function<void(const text::Json& playerSave)>;
  using GlobalConfigLoaded =
      std::function<void(const text::Json& globalConfig, const text::Json& abTestConfig)>;
  using AllDataLoaded = std::function<void(const text::Json& playerSave, const text::Json& globalConfig,
                                           const text::Json& abTestConfig)>;

  void OnCreate() override;

  void loadPlayerData(PlayerDataLoaded onLoaded, ErrorCallback onError);
  // The split-test document too when `withABTests`; else an empty (null) value in its place.
  void loadGlobalConfig(bool withABTests, GlobalConfigLoaded onLoaded, ErrorCallback onError);
  void loadGlobalConfigAndPlayerData(bool withABTests, AllDataLoaded onLoaded, ErrorCallback onError);
  // Logs in with administrator credentials, first logging out an e-mail
  // account that is logged in. The credentials are kept in memory only for
  // as long as the logout takes, and never logged.
  void AdminLogin(const std::string& user, const std::string& password, SuccessCallback onSuccess,
                  ErrorCallback onError);

  // The components on the controller's object: the cached one, else looked up
  // again (and cached); null when the object has none.
  CloudBackendConnect* CloudConnect() override;
  CloudDataLoader* DataLoader();
  CloudConfigSender* ConfigSender();
  CloudBackendPlayerDataSender* PlayerDataSender();
  CloudBackendAccountManager* AccountManager();
  // Added to the object when it has none.
  CloudBackendPlayerStatisticsSender* StatisticsSender();

 private:
  struct LoadCallbacks {
    PlayerDataLoaded playerDataLoaded;
    ErrorCallback playerDataLoadFailed;
    GlobalConfigLoaded globalConfigLoaded;
    ErrorCallback globalConfigLoadFailed;
    AllDataLoaded allDataLoaded;
    ErrorCallback allDataLoadFailed;
    SuccessCallback loginSucceeded;
    ErrorCallback loginFailed;
  };
  // Which request a loader outcome answers.
  enum class LoadKind { PlayerData, GlobalConfig, All };

  template <class T>
  T* Cached(engine::Ref<T>& cache, const char* missingLog);
  void StartLoad(LoadKind kind, bool withABTests);
  void OnLoaded(LoadKind kind, const text::Json& playerSave, const text::Json& globalConfig,
                const text::Json& abTestConfig);
  void OnLoadFailed(LoadKind kind, const CloudResult& result);
  void loginAsAdministrator(const std::string& user, const std::string& password);
  void OnLoginSucceeded();
  void OnLoginFailed(const CloudResult& result);

  engine::Ref<CloudBackendConnect> cloudConnect_;
  engine::Ref<CloudDataLoader> dataLoader_;
  engine::Ref<CloudConfigSender> configSender_;
  engine::Ref<CloudBackendPlayerDataSender> playerDataSender_;
  engine::Ref<CloudBackendAccountManager> accountManager_;
  engine::Ref<CloudBackendPlayerStatisticsSender> statisticsSender_;
  LoadCallbacks callbacks_;
  std::string pendingAdminUser;
  std::string pendingAdminPassword;
};

}  // namespace orvane::cloud
