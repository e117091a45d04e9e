/*
 * Loads up to three documents as one unit and reports once: all that were asked for, or the first
 * failure. Each public method calls Load, which resets the shared fields, takes a new load number
 * and connects first if needed; StartReads then sends the reads. Answers come back through OnRead
 * and OnReadError carrying their load number and document, and the last one outstanding leads to
 * ReportSuccess. A pending flag per document tracks what is still awaited.
 */
#include "orvane/cloud/loading/CloudDataLoader.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/IBackendController.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/loading/CloudBackendABTestConfigReader.hpp"
#include "orvane/cloud/loading/CloudBackendGlobalConfigReader.hpp"
#include "orvane/cloud/loading/CloudBackendPlayerDataReader.hpp"

namespace orvane::cloud {
namespace {

CloudResult Missing(std::string_view what) {
  return CloudResult(CloudResult::CloudResultType::Orvane,
                     "CloudDataLoader: " + std::string(what) + " NOT FOUND", 0);
}

}  // namespace

// A reader missing here is only a warning, because StartReads searches again when that document is
// needed.
void CloudDataLoader::OnStart() {
  abTestConfigReader = GetComponent<CloudBackendABTestConfigReader>();
  playerDataReader = GetComponent<CloudBackendPlayerDataReader>();
  globalConfigReader = GetComponent<CloudBackendGlobalConfigReader>();
  if (!abTestConfigReader)
    logging::Warn("cloud", "CloudDataLoader: CloudBackendABTestConfigReader NOT FOUND");
  if (!playerDataReader) logging::Warn("cloud", "CloudDataLoader: CloudBackendPlayerDataReader NOT FOUND");
  if (!globalConfigReader)
    logging::Warn("cloud", "CloudDataLoader: CloudBackendGlobalConfigReader NOT FOUND");
}

void CloudDataLoader::CloudLoadGlobalConfig(LoadedCallback loaded, ErrorCallback loadError,
                                            bool withABTestConfig) {
  Load(true, withABTestConfig, false, std::move(loaded), std::move(loadError));
}

void CloudDataLoader::CloudLoadConfigAndPlayerData(LoadedCallback loaded, ErrorCallback loadError,
                                                   bool withABTestConfig) {
  Load(true, withABTestConfig, true, std::move(loaded), std::move(loadError));
}

void CloudDataLoader::CloudLoadPlayerData(LoadedCallback loaded, ErrorCallback loadError) {
  Load(false, false, true, std::move(loaded), std::move(loadError));
}

// Starting a load while another runs replaces it without a report: its callbacks are overwritten,
// and its late answers carry an older number, such as 4 when loadId is 5.
void CloudDataLoader::Load(bool global, bool abTest, bool player, LoadedCallback loaded,
                           ErrorCallback loadError) {
  abTestConfigDocument = text::Json();
  globalConfigDocument = text::Json();
  playerDataDocument = text::Json();
  onLoaded = std::move(loaded);
  onLoadError = std::move(loadError);
  loadInProgress = true;
  const std::uint64_t load = ++loadId;
  // All three flags are set before the first read goes out. If the global document is answered
  // during the call while the player's is also wanted, playerDataPending is still true and success
  // is not reported early.
  globalConfigPending = global;
  abTestConfigPending = abTest;
  playerDataPending = player;
  if (InnerCloudStatus::Instance()->GetIsConnected()) return StartReads(load);
  CloudBackendConnect* connect = IBackendController::CurrentConnect();
  if (!connect) return ReportError(Missing("CloudBackendConnect"));
  engine::Ref<CloudDataLoader> self(this);
  connect->Connect(
      [self, load] {
        // The connection can outlast both the loader and the load, so both are checked before any
        // read is sent.
        CloudDataLoader* l = self.Get();
        if (l && l->Running(load)) l->StartReads(load);
      },
      [self, load](const CloudResult& result) {
        CloudDataLoader* l = self.Get();
        if (l && l->Running(load)) l->ReportError(result);
      });
}

void CloudDataLoader::StartReads(std::uint64_t load) {
  engine::Ref<CloudDataLoader> self(this);
  auto onRead = [self, load](Document document) {
    // The trailing pack swallows further arguments, so one lambda fits readers whose callbacks
    // pass more than the document.
    return [self, load, document](text::Json value, auto&&...) {
      if (CloudDataLoader* l = self.Get()) l->OnRead(load, document, std::move(value));
    };
  };
  auto onError = [self, load](Document document) {
    return [self, load, document](const CloudResult& result) {
      if (CloudDataLoader* l = self.Get()) l->OnReadError(load, document, result);
    };
  };
  // A reader may answer during the call (no client): later reads are then not sent.
  if (abTestConfigPending) {
    // This first read needs no Running check, as the load has just been started or checked by the
    // caller; the two after it do, because an earlier read may have failed by then.
    if (!abTestConfigReader) abTestConfigReader = GetComponent<CloudBackendABTestConfigReader>();
    if (!abTestConfigReader)
      return OnReadError(load, Document::ABTestConfig, Missing("CloudBackendABTestConfigReader"));
    abTestConfigReader->ReadABTestConfig(onRead(Document::ABTestConfig), onError(Document::ABTestConfig));
  }
  if (globalConfigPending && Running(load)) {
    if (!globalConfigReader) globalConfigReader = GetComponent<CloudBackendGlobalConfigReader>();
    if (!globalConfigReader)
      return OnReadError(load, Document::GlobalConfig, Missing("CloudBackendGlobalConfigReader"));
    globalConfigReader->ReadGlobalConfig(onRead(Document::GlobalConfig), onError(Document::GlobalConfig));
  }
  if (playerDataPending && Running(load)) {
    if (!playerDataReader) playerDataReader = GetComponent<CloudBackendPlayerDataReader>();
    // A missing reader counts as a failed read, which ends the whole load, including reads already
    // sent.
    if (!playerDataReader)
      return OnReadError(load, Document::PlayerData, Missing("CloudBackendPlayerDataReader"));
    playerDataReader->ReadPlayerData(onRead(Document::PlayerData), onError(Document::PlayerData));
  }
}

// Returns a reference so that OnRead and OnReadError can clear the flag through it. PlayerData
// leaves the switch and is answered by the final return, as in Field.
bool& CloudDataLoader::Pending(Document document) {
  switch (document) {
    case Document::ABTestConfig:
      return abTestConfigPending;
    case Document::GlobalConfig:
      return globalConfigPending;
    case Document::PlayerData:
      break;
  }
  return playerDataPending;
}

text::Json& CloudDataLoader::Field(Document document) {
  switch (document) {
    case Document::ABTestConfig:
      return abTestConfigDocument;
    case Document::GlobalConfig:
      return globalConfigDocument;
    case Document::PlayerData:
      break;
  }
  return playerDataDocument;
}

void CloudDataLoader::OnRead(std::uint64_t load, Document document, text::Json value) {
  // Answers of a replaced or finished load, and a second answer to one read, change nothing.
  if (!Running(load) || !Pending(document)) return;
  Pending(document) = false;
  Field(document) = std::move(value);
  // Only the answer that clears the last flag reports. With two documents wanted, the first is
  // stored and the second triggers the report, in whichever order they arrive.
  if (!globalConfigPending && !abTestConfigPending && !playerDataPending) ReportSuccess();
}

// One failure settles the load; answers still on their way find it finished and are ignored.
void CloudDataLoader::OnReadError(std::uint64_t load, Document document, const CloudResult& result) {
  if (!Running(load) || !Pending(document)) return;
  Pending(document) = false;
  ReportError(result);
}

void CloudDataLoader::ReportSuccess() {
  if (!loadInProgress) return;
  loadInProgress = false;
  // Taken out first: the callback may start the next load, which resets these.
  const LoadedCallback run = std::move(onLoaded);
  // A moved-from std::function has an unspecified state, so the member is emptied explicitly.
  onLoaded = nullptr;
  onLoadError = nullptr;
  // The callback gets references to these locals, which stay intact if it starts another load and
  // the fields are reset. Documents that were not asked for are null values.
  const text::Json playerSave = std::move(playerDataDocument);
  const text::Json globalConfig = std::move(globalConfigDocument);
  const text::Json abTestConfig = std::move(abTestConfigDocument);
  if (run) run(playerSave, globalConfig, abTestConfig);
}

void CloudDataLoader::ReportError(const CloudResult& result) {
  if (!loadInProgress) return;
  loadInProgress = false;
  // What arrived before the failure is dropped with it.
  abTestConfigDocument = globalConfigDocument = playerDataDocument = text::Json();
  // Moved out before the call, so the callback can retry with a new load without its own function
  // being replaced while it runs.
  const ErrorCallback run = std::move(onLoadError);
  onLoadError = nullptr;
  onLoaded = nullptr;
  if (run) run(result);
}

ENGINE_COMPONENT(CloudDataLoader);

}  // namespace orvane::cloud
