#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "orvane/cloud/client/ClientCallbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/services/PlayerSaveRequest.hpp"
#include "text/Json.hpp"

namespace orvane::common {
class ParserBase;
}

namespace orvane::cloud {

class ABtestManager;
class CloudController;
class CloudPlayerDataController;
class LaunchStatisticsHooks;
class LocalPlayerDataController;

// Runs the cloud sequences: the start (online or offline), the resume, the
// saves and the account operations. Each is a chain of asynchronous steps
// (documents loaded, imported, split tests assigned, the save written) whose
// outcome goes to the callbacks of the operation that asked for it. Sits on
// the cloud layer's root object with the device copy, the save queue and the
// split-test manager; the backend controller and the launch statistics are
// below it, the document parser anywhere in the scene.
//
// The player's progress is never lost to an older copy: an online start
// keeps the device copy when cloud save is off, when the device copy is the
// later one by its "SaveCreationTime", or when the backend has no save yet;
// the sequence's save then uploads it.
class CloudClientController : public common::SingletonBehaviour<CloudClientController> {
 public:
  using SuccessCallback = ClientCallbacks::Success;
  using ErrorCallback = ClientCallbacks::Error;
  using CreateErrorCallback = ClientCallbacks::CreateError;

  void OnStart() override;

  // Start and resume always end, in exactly one of their two callbacks.
  void ConnectOnAppStart(SuccessCallback onSuccess, ErrorCallback onError);
  void ConnectOnAppResume(SuccessCallback onSuccess, ErrorCallback onError);

  // Account operations: each ends in one of its callbacks.
  void LoginEmail(const std::string& user, const std::string& password, SuccessCallback onSuccess,
                  ErrorCallback onError, bool loadAllData);
  void CreateEmail(const std::string& user, const std::string& password, const std::string& repeatedPassword,
                   SuccessCallback onSuccess, CreateErrorCallback onError);
  void LogoutEmail(SuccessCallback onSuccess, ErrorCallback onError, bool reauthenticateAfterLogout);
  void ResetPassword(const std::string& email, SuccessCallback onSuccess, ErrorCallback onError);
  void AdminLogin(const std::string& user, const std::string& password, SuccessCallback onSuccess,
                  ErrorCallback onError);

  // A save with its own callbacks: they hear of this save's upload only.
  void ForceSave(bool reconnect, SuccessCallback onSuccess, ErrorCallback onError);
  // A background save: a failure is announced on the bus
  // ("cloudEvent_savePlayerDataError").
  void Save(const common::PlayerSaveRequest& request);
  // Stops the regular save and drops the queued save (`notify`: its error
  // callback hears of the cancellation). The upload in flight goes on.
  void CancelSave(bool notify);
  void StartRegularSave(float intervalSeconds);
  void StopRegularSave();
  // Writes the device copy of the player save now, from the parser's export;
  // true once it is on disk.
  bool StoreDeviceCopy();

  // Global and split-test configuration count as off until the application restarts.
  void TempDisableCloudConfig();
  void RemoveStoredAuthenticationCredentials();
  void SetStoredUsernameAndPassword(const std::string& user, const std::string& password);
  // Runs each time the split tests have been processed.
  void SubscribeToABTestsParsed(SuccessCallback onParsed);

  // The collaborators: the cached one, else looked up again; null when missing.
  LocalPlayerDataController* LocalSaveController();
  CloudPlayerDataController* CloudSaveController();
  ABtestManager* AbtestManager();
  CloudController* GetCloudController();
  LaunchStatisticsHooks* TimeAndVersionCounter();
  common::ParserBase* Parser();

  bool WillingToStart() const { return willingToStart; }
  bool WillingToResume() const { return willingToResume; }
  bool WillingToLogin() const { return willingToLogin; }
  bool WillingToLogout() const { return willingToLogout; }
  bool WillingToCreate() const { return willingToCreate; }
  const text::Json& LastGlobalConfig() const { return lastGlobalConfig; }

 private:
  // The sequences that end in a save; each save reports to its own one.
  enum class Sequence { Start, Resume, Login, Logout };

  void processOnlineStart(bool fresh);
  void processOfflineStart(bool fresh);
  // Signed in to a stored profile whose save version this device keeps none of.
  static bool AccountSaveUnseen();
  void processOnlineResume();
  void processOfflineResume();
  void loadCloudData(bool abTests, bool globalConfig, bool playerSave);
  void onPlayerDataLoaded(const text::Json& playerSave);
  void onGlobalConfigLoaded(const text::Json& globalConfig, const text::Json& abTestConfig);
  void onAllDataLoaded(const text::Json& playerSave, const text::Json& globalConfig,
                       const text::Json& abTestConfig);
  void onLoadError(const CloudResult& result);
  void completeDataSequence();
  void parseABTests();
  void NotifyABTestsParsed();
  void saveData(const common::PlayerSaveRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
  void saveSequence(Sequence sequence);
  void onSequenceSaved(Sequence sequence);
  void onSequenceSaveError(Sequence sequence, const CloudResult& result);

  void importPlayerSave(const text::Json& backendSave);
  void importGlobalConfig(const text::Json& globalConfig);
  void importABTestConfig(const text::Json& abTestConfig);
  // The device copy as the save: true when there was one to import.
  bool importDeviceCopy();
  void writeDeviceCopy();
  void clearRequestFlags();
  void onLoggedIn();
  void onLoggedOut();

  template <class T>
  T* Cached(engine::Ref<T>& cache, T* found);

  ClientCallbacks callbacks;
  bool willingToStart = false;
  // This start loads the account's save though the device holds no progress.
  bool loadingUnseenAccount = false;
  bool willingToResume = false;
  bool willingToLogin = false;
  bool loadAllDataOnLogin = false;
  bool willingToLogout = false;
  bool reauthenticateAfterLogout = false;
  bool willingToCreate = false;
  bool loadPlayerDataRequested = false;
  bool loadGlobalConfigRequested = false;
  bool loadABTestConfigRequested = false;
  text::Json lastGlobalConfig;

  engine::Ref<common::ParserBase> parser;
  engine::Ref<LocalPlayerDataController> localSaveController_;
  engine::Ref<CloudPlayerDataController> cloudSaveController_;
  engine::Ref<ABtestManager> abtestManager_;
  engine::Ref<CloudController> cloudController_;
  engine::Ref<LaunchStatisticsHooks> timeAndVersionCounter_;
};

}  // namespace orvane::cloud
