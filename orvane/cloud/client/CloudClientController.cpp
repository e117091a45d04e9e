/*
 * Carries a start, resume or login through one path: load the documents that are switched on,
 * import them, apply the split tests, save, then call back. The willing flags tell which sequence
 * is pending, and the requested flags which documents the load in progress asked for. Answers from
 * the backend meet in completeDataSequence or onLoadError, which read those flags to decide how to
 * go on. From the save onward the sequence travels inside the callbacks instead. With cloud
 * connection off, a start or resume works on the device copy alone and reports before it returns.
 */
#include "orvane/cloud/client/CloudClientController.hpp"

#include <optional>
#include <utility>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/client/LaunchStatisticsHooks.hpp"
#include "orvane/cloud/client/SaveCreationOrder.hpp"
#include "orvane/cloud/controller/CloudController.hpp"
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/cloud/upload/CloudPlayerDataController.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::cloud {
namespace {

constexpr const char* kParserMissing = "Data Parser not found !";
constexpr const char* kLocalMissing = "LocalPlayerDataController not found !";
constexpr const char* kCloudSaveMissing = "CloudPlayerDataController not found !";
constexpr const char* kABTestMissing = "abtestManager not found !";
constexpr const char* kControllerMissing = "CloudController not found !";
constexpr const char* kStatisticsMissing = "LaunchTimeAndVersionStatisticsController not found !";

// Gives a missing collaborator the shape of a backend failure, so it can go through the same error
// callbacks.
CloudResult Missing(const char* what) { return CloudResult(CloudResult::CloudResultType::Orvane, what, 0); }

InnerCloudStatus& Status() { return *InnerCloudStatus::Instance(); }

void LogImport(const char* what, const common::DocumentReadResult& read) {
  if (read.Ok()) return;
  // The sequence goes on with what was read: a value that does not convert
  // keeps its field, and the start must still end.
  logging::Error("cloud", "{} read with {} problem(s): {}", what, read.formatErrors, read.firstError);
}

}  // namespace

// A null result is cached too, which makes the next getter call search again.
template <class T>
T* CloudClientController::Cached(engine::Ref<T>& cache, T* found) {
  cache = found;
  return found;
}

LocalPlayerDataController* CloudClientController::LocalSaveController() {
  if (LocalPlayerDataController* cached = localSaveController_.Get()) return cached;
  return Cached(localSaveController_, GetComponent<LocalPlayerDataController>());
}
CloudPlayerDataController* CloudClientController::CloudSaveController() {
  if (CloudPlayerDataController* cached = cloudSaveController_.Get()) return cached;
  return Cached(cloudSaveController_, GetComponent<CloudPlayerDataController>());
}
ABtestManager* CloudClientController::AbtestManager() {
  if (ABtestManager* cached = abtestManager_.Get()) return cached;
  return Cached(abtestManager_, GetComponent<ABtestManager>());
}
CloudController* CloudClientController::GetCloudController() {
  if (CloudController* cached = cloudController_.Get()) return cached;
  return Cached(cloudController_, GetComponentInChildren<CloudController>());
}
LaunchStatisticsHooks* CloudClientController::TimeAndVersionCounter() {
  if (LaunchStatisticsHooks* cached = timeAndVersionCounter_.Get()) return cached;
  return Cached(timeAndVersionCounter_, GetComponentInChildren<LaunchStatisticsHooks>());
}
// Unlike the other collaborators, the parser is looked up with FindFirst, not among the components
// of this object and its children.
common::ParserBase* CloudClientController::Parser() {
  if (common::ParserBase* cached = parser.Get()) return cached;
  return Cached(parser, engine::FindFirst<common::ParserBase>());
}

// Missing collaborators are logged once, here; each use looks them up again.
void CloudClientController::OnStart() {
  auto logMissing = [](const void* found, const char* text) {
    if (!found) logging::Error("cloud", "{}", text);
  };
  common::ParserBase* found = Parser();
  logMissing(found, kParserMissing);
  if (found) found->CreateDefaultPlayerSave();
  LocalPlayerDataController* local = LocalSaveController();
  logMissing(local, kLocalMissing);
  CloudPlayerDataController* cloudSave = CloudSaveController();
  logMissing(cloudSave, kCloudSaveMissing);
  if (cloudSave) {
    // Either pointer can be null here; the lookups above have logged it.
    cloudSave->SetParser(found);
    cloudSave->SetLocalPlayerDataController(local);
  }
  logMissing(AbtestManager(), kABTestMissing);
  logMissing(GetCloudController(), kControllerMissing);
  logMissing(TimeAndVersionCounter(), kStatisticsMissing);
}

// ---- start and resume ----

void CloudClientController::ConnectOnAppStart(SuccessCallback onSuccess, ErrorCallback onError) {
  // The callbacks are stored before branching because the offline start, and an online one that
  // finds no CloudController, report before this call returns.
  callbacks.startSuccess = std::move(onSuccess);
  callbacks.startError = std::move(onError);
  const bool fresh = !SavedProgressFlag::IsSet();
  if (Status().IsCloudConnectEnabled()) return processOnlineStart(fresh);
  logging::Info("cloud", "false");
  processOfflineStart(fresh);
}

// Chooses what to load, then leaves the rest to the load handlers. On a device with progress and
// cloud save on, the account's save is loaded. On a fresh device it is loaded only when the
// account is unseen; otherwise only the configuration is asked for, and the save that ends the
// sequence uploads what the device has.
void CloudClientController::processOnlineStart(bool fresh) {
  // Raised before loadCloudData, which can complete or fail within the call; both outcomes find
  // their sequence by this flag.
  willingToStart = true;
  const bool cloudSave = Status().IsCloudSaveEnabled();
  // With cloud save off the backend's save is never written, so any copy it
  // holds is stale: the device copy is the player's progress.
  if (!fresh && !cloudSave) importDeviceCopy();
  // A device without progress of its own that is signed in to an account
  // it keeps no save version of (its settings lost the progress marker,
  // say) has not seen that account's save: it loads it before its first
  // save could be written over it.
  loadingUnseenAccount = fresh && cloudSave && AccountSaveUnseen();
  loadCloudData(Status().IsCloudABTestConfigEnabled(), Status().IsCloudGlobalConfigEnabled(),
                cloudSave && (!fresh || loadingUnseenAccount));
}

// Stored also answers kUnknown when the entry belongs to another profile, so a change of account
// counts as unseen. Without a client or a stored profile id there is no account to have missed,
// and the answer is false.
bool CloudClientController::AccountSaveUnseen() {
  const baas::Client* client = BackendClient::Current();
  const std::string profile = client ? client->GetStoredProfileId() : std::string();
  return !profile.empty() && PlayerSaveVersion::Stored(profile) == PlayerSaveVersion::kUnknown;
}

// Does the steps of an online start without the backend: import, statistics, split tests, device
// copy, marker, callback. The tests are processed from an empty setup, and the statistics get a
// default-constructed date where the online start passes the cloud's time.
void CloudClientController::processOfflineStart(bool fresh) {
  logging::Info("cloud", "processOfflineStart : {}", fresh ? "True" : "False");
  if (!fresh) importDeviceCopy();
  if (LaunchStatisticsHooks* statistics = TimeAndVersionCounter())
    statistics->UpdateDuringStartPreABParsing();
  common::CommonSaveHolder* holder = common::CommonSaveManager::Instance()->SaveHolder();
  if (ABtestManager* manager = AbtestManager(); manager && holder)
    holder->SetAppliedTests(manager->processABtests(ABTestSetup{}));
  NotifyABTestsParsed();
  writeDeviceCopy();
  // Set after the copy is written, because the marker makes the next start import that copy.
  SavedProgressFlag::Store(true);
  if (LaunchStatisticsHooks* statistics = TimeAndVersionCounter())
    statistics->UpdateDuringStartPostABParsing(common::SerializedDateTime());
  // Before the callback: its listeners ask whether the start has happened.
  Status().SetHasConnectedOnStart(true);
  InvokeSlot(callbacks.startSuccess);
}

void CloudClientController::ConnectOnAppResume(SuccessCallback onSuccess, ErrorCallback onError) {
  // Stored first, since the offline resume calls back before it returns.
  callbacks.resumeSuccess = std::move(onSuccess);
  callbacks.resumeError = std::move(onError);
  if (Status().IsCloudConnectEnabled()) return processOnlineResume();
  processOfflineResume();
}

void CloudClientController::processOnlineResume() {
  logging::Info("cloud", "CloudClientController.processOnlineResume");
  willingToResume = true;
  const bool global = Status().IsCloudGlobalConfigEnabled();
  const bool cloudSave = Status().IsCloudSaveEnabled();
  // A resume reloads the configuration only together with the player save. With configuration on
  // and cloud save off it completes here; with both off, loadCloudData completes it in the same
  // way.
  if (global && !cloudSave) return completeDataSequence();
  loadCloudData(Status().IsCloudABTestConfigEnabled(), global, cloudSave);
}

void CloudClientController::processOfflineResume() {
  writeDeviceCopy();
  InvokeSlot(callbacks.resumeSuccess);
}

// ---- documents ----

void CloudClientController::loadCloudData(bool abTests, bool globalConfig, bool playerSave) {
  // Nothing to load still completes the sequence: a resume with every
  // document off must report like any other.
  if (!globalConfig && !playerSave) return completeDataSequence();
  CloudController* controller = GetCloudController();
  // This result has the type Orvane, so onLoadError does not mistake it for an account without a
  // save.
  if (!controller) return onLoadError(Missing(kControllerMissing));
  // Set before the request goes out, because the handlers import only what these flags name.
  loadPlayerDataRequested = playerSave;
  loadGlobalConfigRequested = globalConfig;
  // Split tests are asked for only along with the global configuration. With abTests true,
  // globalConfig false and playerSave true, the save alone is loaded.
  loadABTestConfigRequested = globalConfig && abTests;
  // The component can be gone when the answer arrives; the handlers then find null and do nothing.
  engine::Ref<CloudClientController> self(this);
  auto failed = [self](const CloudResult& result) {
    if (CloudClientController* c = self.Get()) c->onLoadError(result);
  };
  if (playerSave && globalConfig) {
    return controller->loadGlobalConfigAndPlayerData(
        abTests,
        [self](const text::Json& save, const text::Json& global, const text::Json& ab) {
          if (CloudClientController* c = self.Get()) c->onAllDataLoaded(save, global, ab);
        },
        failed);
  }
  if (playerSave) {
    return controller->loadPlayerData(
        [self](const text::Json& save) {
          if (CloudClientController* c = self.Get()) c->onPlayerDataLoaded(save);
        },
        failed);
  }
  controller->loadGlobalConfig(
      abTests,
      [self](const text::Json& global, const text::Json& ab) {
        if (CloudClientController* c = self.Get()) c->onGlobalConfigLoaded(global, ab);
      },
      failed);
}

void CloudClientController::onPlayerDataLoaded(const text::Json& playerSave) {
  if (loadPlayerDataRequested) importPlayerSave(playerSave);
  completeDataSequence();
}

void CloudClientController::onGlobalConfigLoaded(const text::Json& globalConfig,
                                                 const text::Json& abTestConfig) {
  if (loadGlobalConfigRequested) importGlobalConfig(globalConfig);
  if (loadABTestConfigRequested) importABTestConfig(abTestConfig);
  completeDataSequence();
}

void CloudClientController::onAllDataLoaded(const text::Json& playerSave, const text::Json& globalConfig,
                                            const text::Json& abTestConfig) {
  if (loadPlayerDataRequested) importPlayerSave(playerSave);
  if (loadGlobalConfigRequested) {
    importGlobalConfig(globalConfig);
    // Empty tests are applied here only if split tests are off now and were not asked for when the
    // load began. On this path the parsed callback runs here and once more from parseABTests, so a
    // listener must accept two calls.
    if (!Status().IsCloudABTestConfigEnabled() && !loadABTestConfigRequested) {
      if (common::CommonSaveHolder* holder = common::CommonSaveManager::Instance()->SaveHolder())
        if (ABtestManager* manager = AbtestManager()) holder->SetAppliedTests(manager->processEmptyABtests());
      NotifyABTestsParsed();
    }
  }
  if (loadABTestConfigRequested) importABTestConfig(abTestConfig);
  completeDataSequence();
}

void CloudClientController::onLoadError(const CloudResult& result) {
  // Copied before the flags are cleared, because both the choice below and the second load need to
  // know what was asked for.
  const bool playerSave = loadPlayerDataRequested;
  const bool global = loadGlobalConfigRequested;
  const bool abTests = loadABTestConfigRequested;
  clearRequestFlags();
  // The backend has no save of this player yet (earlier starts were offline,
  // or their uploads failed): the device copy is the progress, and the
  // sequence's save uploads it.
  // On a resume the save in memory is the progress (the device copy is
  // written from it), so nothing is imported.
  const bool noBackendSave =
      playerSave && !willingToLogin && result.type == CloudResult::CloudResultType::PlayerDataLoadFailed;
  // Read and reset in one step, so a later failure does not find it still set.
  const bool unseenAccount = std::exchange(loadingUnseenAccount, false);
  // On a start, the import of the device copy happens inside this condition. It passes if there
  // was a copy, or if the account was unseen, when the save already in memory goes on. With
  // neither, the start fails below. On a resume nothing is imported and the condition simply
  // passes.
  if (noBackendSave && (willingToStart ? importDeviceCopy() || unseenAccount : willingToResume)) {
    logging::Info("cloud",
                  "The backend has no readable player save: the device's progress is kept and uploaded");
    // When the read found no save, LastRead is 0 and the coming upload goes through only as a
    // first write. When it is kUnknown, this removes the entry and the upload is not checked.
    PlayerSaveVersion::Store(PlayerSaveVersion::CurrentProfile(), PlayerSaveVersion::LastRead());
    // The second load leaves out the player save, so its failure cannot come back to this branch
    // and repeat. If the configuration was not asked for either, the sequence completes at once.
    return loadCloudData(abTests, global, false);
  }
  // One failure ends one sequence: a pending start is taken first, then a resume, then a login.
  if (willingToStart) {
    willingToStart = false;
    return InvokeSlot(callbacks.startError, result);
  }
  if (willingToResume) {
    willingToResume = false;
    return InvokeSlot(callbacks.resumeError, result);
  }
  if (willingToLogin) {
    willingToLogin = false;
    return InvokeSlot(callbacks.loginError, result);
  }
}

// Decides which save the player goes on with. A login takes the account's save without comparing.
// Otherwise a backend version newer than the one this device grew from wins, and only when
// versions do not settle it are the two saves compared by IsDeviceCopyLater. The new version is
// stored in each case.
void CloudClientController::importPlayerSave(const text::Json& backendSave) {
  common::ParserBase* reader = Parser();
  if (!reader) return;
  const std::string profile = PlayerSaveVersion::CurrentProfile();
  const std::int64_t backendVersion = PlayerSaveVersion::LastRead();
  if (willingToLogin) {
    // Another player's save: into a fresh copy, or the guest's keyed lists
    // would keep their items inside the account.
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      holder->RecreateSaveInstance();
    // The guest's version says nothing about this account, so it is replaced without a comparison.
    PlayerSaveVersion::Store(profile, backendVersion);
    return LogImport("The account's player save", reader->ImportPlayerData(backendSave));
  }
  LocalPlayerDataController* local = LocalSaveController();
  const std::string deviceCopy = local ? local->StoredPlayerData() : std::string();
  // Whichever is kept, the save now grows from the account's version.
  const std::int64_t grownFrom = PlayerSaveVersion::Stored(profile);
  // Must come after the read of grownFrom, since it overwrites the entry that read uses.
  PlayerSaveVersion::Store(profile, backendVersion);
  // With grownFrom 4 and backend version 6 the account's save is taken. With 6 and 6, or when
  // either version is unknown, the test fails and the later of the two saves is chosen next.
  if (grownFrom != PlayerSaveVersion::kUnknown && backendVersion > grownFrom) {
    // Another device saved since this one last did: its progress (a
    // purchase, say) is the account's, whatever the device copy's date.
    logging::Warn("cloud",
                  "The account's player save (version {}) was written on another device since this "
                  "device's save (version {}): the account's is taken",
                  backendVersion, grownFrom);
  } else if (IsDeviceCopyLater(deviceCopy, backendSave)) {
    // The version stored above is the one just read, so the save that ends the sequence can upload
    // this copy over the backend's older one.
    logging::Info("cloud", "The device copy of the player save is later than the backend's: it is kept");
    // A resume keeps the save in memory, from which the device copy was written.
    if (willingToStart) LogImport("The device copy", reader->ImportPlayerData(std::string_view(deviceCopy)));
    return;
  }
  LogImport("The player save", reader->ImportPlayerData(backendSave));
}

void CloudClientController::importGlobalConfig(const text::Json& globalConfig) {
  // Kept for a login, which imports it again in completeDataSequence once the save instance has
  // been recreated.
  lastGlobalConfig = globalConfig;
  if (common::ParserBase* reader = Parser())
    LogImport("The global configuration", reader->ImportGlobalConfig(globalConfig));
}

void CloudClientController::importABTestConfig(const text::Json& abTestConfig) {
  if (common::ParserBase* reader = Parser())
    LogImport("The split-test configuration", reader->ImportABTestConfig(abTestConfig));
}

// True means that a readable copy was handed to the parser, not that each value in it converted.
// The text is checked first because LoadPlayerData returns nothing to tell the cases apart.
bool CloudClientController::importDeviceCopy() {
  LocalPlayerDataController* local = LocalSaveController();
  common::ParserBase* reader = Parser();
  if (!local || !reader || local->StoredPlayerData().empty()) return false;
  local->LoadPlayerData(*reader);
  return true;
}

void CloudClientController::writeDeviceCopy() { StoreDeviceCopy(); }

// False when the controller or the parser is missing, when the export is empty, or when the write
// does not reach storage.
bool CloudClientController::StoreDeviceCopy() {
  LocalPlayerDataController* local = LocalSaveController();
  common::ParserBase* reader = Parser();
  return local && reader && local->SavePlayerData(*reader);
}

void CloudClientController::clearRequestFlags() {
  loadPlayerDataRequested = false;
  loadGlobalConfigRequested = false;
  loadABTestConfigRequested = false;
}

// The common end of each load, also of one with nothing to load. Split tests are applied between
// the two statistics updates and before the save. Of several pending sequences only one is saved
// for in a pass: login first, then start, then resume. With none pending, the tests are still
// applied and nothing is saved or reported.
void CloudClientController::completeDataSequence() {
  clearRequestFlags();
  LaunchStatisticsHooks* statistics = TimeAndVersionCounter();
  if (statistics && willingToStart)
    statistics->UpdateDuringStartPreABParsing();
  else if (statistics && willingToResume)
    statistics->UpdateDuringResumePreABParsing();
  parseABTests();
  if (willingToLogin) {
    // A copy is passed because importGlobalConfig assigns its argument to lastGlobalConfig; given
    // the member itself, it would assign that to itself.
    if (!lastGlobalConfig.IsNull()) importGlobalConfig(text::Json(lastGlobalConfig));
    return saveSequence(Sequence::Login);
  }
  if (willingToStart) {
    if (statistics) statistics->UpdateDuringStartPostABParsing(CloudStatus::GetCurrentDateTime());
    return saveSequence(Sequence::Start);
  }
  if (willingToResume) {
    if (statistics) statistics->UpdateDuringResumePostABParsing(CloudStatus::GetCurrentDateTime());
    return saveSequence(Sequence::Resume);
  }
}

// Uses the setup ABTestSetupManager holds, whether or not this sequence loaded one. The
// notification goes out even if the holder or the manager is missing, so a listener is not left
// waiting.
void CloudClientController::parseABTests() {
  if (InnerCloudStatus::DebugMode()) logging::Info("cloud", "parseABTests");
  common::CommonSaveHolder* holder = common::CommonSaveManager::Instance()->SaveHolder();
  ABtestManager* manager = AbtestManager();
  if (holder && manager) {
    if (Status().IsCloudABTestConfigEnabled())
      holder->SetAppliedTests(manager->processABtests(ABTestSetupManager::Instance()->AbTestSetup()));
    else
      holder->SetAppliedTests(manager->processEmptyABtests());
  }
  NotifyABTestsParsed();
}

void CloudClientController::NotifyABTestsParsed() {
  if (InnerCloudStatus::DebugMode()) logging::Info("cloud", "NotifyABTestsParsed: ");
  InvokeSlot(callbacks.abTestsParsed);
}

void CloudClientController::SubscribeToABTestsParsed(SuccessCallback onParsed) {
  callbacks.abTestsParsed = std::move(onParsed);
}

// ---- saving ----

void CloudClientController::saveSequence(Sequence sequence) {
  engine::Ref<CloudClientController> self(this);
  // Only reconnect is set here; the other fields keep the defaults of PlayerSaveRequest. With
  // cloud save off, the success callback runs before this call returns.
  saveData(
      {.reconnect = true},
      [self, sequence] {
        if (CloudClientController* c = self.Get()) c->onSequenceSaved(sequence);
      },
      [self, sequence](const CloudResult& result) {
        if (CloudClientController* c = self.Get()) c->onSequenceSaveError(sequence, result);
      });
}

// Each sequence's save reports to that sequence: with a start and a login
// pending together, neither takes the other's outcome.
void CloudClientController::onSequenceSaved(Sequence sequence) {
  // Any completed sequence marks the device as having progress, so the next start is no longer
  // fresh.
  SavedProgressFlag::Store(true);
  switch (sequence) {
    case Sequence::Start:
      // The flag is lowered before the callback, which may begin another sequence; lowering it
      // afterwards would cancel that one.
      willingToStart = false;
      Status().SetHasConnectedOnStart(true);
      return InvokeSlot(callbacks.startSuccess);
    case Sequence::Resume:
      willingToResume = false;
      return InvokeSlot(callbacks.resumeSuccess);
    case Sequence::Login:
      willingToLogin = false;
      return InvokeSlot(callbacks.loginSuccess);
    case Sequence::Logout:
      willingToLogout = false;
      return InvokeSlot(callbacks.logoutSuccess);
  }
}

// The progress marker is left as it was: if a device's first start fails at this save, its next
// start is fresh again. A failed start does not set HasConnectedOnStart either.
void CloudClientController::onSequenceSaveError(Sequence sequence, const CloudResult& result) {
  switch (sequence) {
    case Sequence::Start:
      willingToStart = false;
      return InvokeSlot(callbacks.startError, result);
    case Sequence::Resume:
      willingToResume = false;
      return InvokeSlot(callbacks.resumeError, result);
    case Sequence::Login:
      willingToLogin = false;
      return InvokeSlot(callbacks.loginError, result);
    case Sequence::Logout:
      willingToLogout = false;
      return InvokeSlot(callbacks.logoutError, result);
  }
}

void CloudClientController::ForceSave(bool reconnect, SuccessCallback onSuccess, ErrorCallback onError) {
  saveData({.reconnect = reconnect}, std::move(onSuccess), std::move(onError));
}

void CloudClientController::Save(const common::PlayerSaveRequest& request) { saveData(request, {}, {}); }

// The callbacks travel with this save alone; a save without them reports a
// failure on the bus and nothing else.
void CloudClientController::saveData(const common::PlayerSaveRequest& request, SuccessCallback onSuccess,
                                     ErrorCallback onError) {
  // With cloud save off the device copy is the whole save, and the delay and sending of the
  // request play no part.
  if (!Status().IsCloudSaveEnabled()) {
    writeDeviceCopy();
    if (onSuccess) onSuccess();
    return;
  }
  CloudPlayerDataController* cloudSave = CloudSaveController();
  // The device copy is written before the error is reported, so the progress does not depend on
  // the upload.
  if (!cloudSave) {
    writeDeviceCopy();
    if (onError) onError(Missing(kCloudSaveMissing));
    return;
  }
  // The queue takes both callbacks or none.
  if (onSuccess || onError) {
    // A caller that gave only one callback gets an empty partner for it; with neither, both stay
    // empty and the save counts as one without callbacks.
    if (!onSuccess) onSuccess = [] {};
    if (!onError) onError = [](const CloudResult&) {};
  }
  const bool startedNow =
      cloudSave->Save(request.reconnect, request.delaySeconds, std::move(onSuccess), std::move(onError));
  // The send is forced only after the save has been handed to the queue, so these two steps must
  // keep their order. A save that did not start now, a delayed one for instance, would leave the
  // progress in memory only, so the device copy is written in the meantime.
  if (request.sending == common::PlayerSaveRequest::Sending::AtOnce) {
    if (CloudController* controller = GetCloudController())
      if (CloudBackendConnect* connect = controller->CloudConnect()) connect->EndMessageAndForceSend();
  } else if (!startedNow) {
    writeDeviceCopy();
  }
}

void CloudClientController::CancelSave(bool notify) {
  CloudPlayerDataController* cloudSave = CloudSaveController();
  if (!cloudSave) return;
  // Regular saving is switched off first, so that it cannot queue a new save once the pending one
  // is cancelled. It stays off until StartRegularSave is called.
  cloudSave->DisableRegularSave();
  cloudSave->CancelSave(notify);
}

// Without a CloudPlayerDataController the request is dropped, not remembered for later.
void CloudClientController::StartRegularSave(float intervalSeconds) {
  if (CloudPlayerDataController* cloudSave = CloudSaveController())
    cloudSave->EnableRegularSave(intervalSeconds);
}

void CloudClientController::StopRegularSave() {
  if (CloudPlayerDataController* cloudSave = CloudSaveController()) cloudSave->DisableRegularSave();
}

ENGINE_COMPONENT(CloudClientController);

}  // namespace orvane::cloud
