/*
 * Turns the cloud layer's start notifications into one line of state for the run summary, and
 * tells from the save queue where the latest progress is kept. The constructor subscribes to the
 * start success and start error actions, and the destructor takes both subscriptions back. When
 * the first start finds the backend unreachable, the error handler switches the connection off and
 * starts again, so the state then comes from that second start. The static queries read the cloud
 * and save singletons at the time of the call and need no watcher.
 */
#include "CloudStartWatcher.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/client/CloudClientController.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/upload/CloudPlayerDataController.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace gralmok {
namespace {

using orvane::cloud::CloudDataWrapper;
using orvane::cloud::CloudResult;

std::string LastSave() {
  orvane::common::CommonSaveHolder* holder = orvane::common::CommonSaveManager::Instance()->SaveHolder();
  if (!holder) return "none";
  // The save date comes in milliseconds, and floor cuts it to whole seconds: 1500 ms prints as
  // 1970-01-01 00:00:01 UTC.
  const std::chrono::sys_time<std::chrono::milliseconds> at{
      std::chrono::milliseconds(holder->SaveCreationDate().MillisecondsSince1970())};
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", std::chrono::floor<std::chrono::seconds>(at));
}

}  // namespace

std::string CloudStartWatcher::SplitTests() {
  orvane::common::CommonSaveHolder* holder = orvane::common::CommonSaveManager::Instance()->SaveHolder();
  if (!holder || holder->AppliedTests().AppliedTests.empty()) return "none";
  std::string line;
  // A space goes before each entry but the first, so tests a and b with variants x and y give "a=x
  // b=y".
  for (const orvane::common::AppliedABTest& test : holder->AppliedTests().AppliedTests)
    line += (line.empty() ? "" : " ") + test.Id + "=" + test.AppliedVariant;
  return line;
}

// The cases are ruled out in turn: offline, no save queue, save already taken, save still waiting.
// The first two leave both flags false, so a caller who must tell them apart has just the text.
CloudStartWatcher::SavedProgress CloudStartWatcher::LatestProgress() {
  if (!orvane::cloud::CloudStatus::IsCloudSaveEnabled())
    return {.where = "kept on the device (played offline)"};
  orvane::cloud::CloudClientController* client = orvane::cloud::CloudClientController::hasInstance()
                                                     ? orvane::cloud::CloudClientController::Instance()
                                                     : nullptr;
  const orvane::cloud::CloudPlayerDataController* queue = client ? client->CloudSaveController() : nullptr;
  if (!queue) return {.where = "kept on the device (no save queue)"};
  if (queue->BackendHoldsLatestSave()) return {.onBackend = true, .where = "on the backend"};
  const int failed = queue->FailedBackgroundTries();
  return {.waitingForBackend = true,
          .where = failed > 0
                       ? fmt::format("kept on the device, waiting for the backend ({} failed tries of {})",
                                     failed, orvane::cloud::CloudPlayerDataController::BackgroundSaveRetries)
                       : std::string("kept on the device, waiting for the backend")};
}

CloudStartWatcher::CloudStartWatcher() {
  CloudDataWrapper::CloudActions& actions = CloudDataWrapper::Instance()->Actions();
  // The handlers capture this, so the ids must be kept and removed before the watcher goes.
  successId_ = actions.OnStartSuccess.Add([this] { OnStartSuccess(); });
  errorId_ = actions.OnStartError.Add([this](const CloudResult& result) { OnStartError(result); });
}

CloudStartWatcher::~CloudStartWatcher() {
  // With the wrapper gone there are no action lists left to remove from.
  if (!CloudDataWrapper::hasInstance()) return;
  CloudDataWrapper::CloudActions& actions = CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Remove(successId_);
  actions.OnStartError.Remove(errorId_);
}

void CloudStartWatcher::SwitchToOffline() {
  if (auto* features =
          orvane::common::CommonDataHolder::Instance()->GetConfig<orvane::cloud::CloudFeaturesConfig>())
    features->enableCloudConnect = false;
}

void CloudStartWatcher::OnStartSuccess() {
  const bool online = orvane::cloud::InnerCloudStatus::Instance()->IsCloudConnectEnabled();
  // An ordinary start has an empty fallback reason and reads "online, profile p"; after the
  // fallback it reads "offline (backend unreachable), profile p".
  const std::string profile = orvane::cloud::CloudStatus::GetProfileID(false);
  state_ = fmt::format("{}{}, profile {}, last save {}", online ? "online" : "offline", fallbackReason_,
                       profile.empty() ? "none" : profile, LastSave());
}

void CloudStartWatcher::OnStartError(const CloudResult& result) {
  const bool unreachable = result.type == CloudResult::CloudResultType::InternetConnection;
  // The empty reason limits the fallback to one try, and the connection check keeps a start that
  // was already offline from being run again. Other errors go straight to the failed state.
  if (unreachable && fallbackReason_.empty() &&
      orvane::cloud::InnerCloudStatus::Instance()->IsCloudConnectEnabled()) {
    logging::Warn("app", "backend unreachable ({}): starting offline", result.ToString());
    // The reason is set before the new start, so a result that arrives during the call already
    // finds it.
    fallbackReason_ = " (backend unreachable)";
    SwitchToOffline();
    CloudDataWrapper::Instance()->ConnectOnAppStart();
    return;
  }
  state_ = "start failed (" + result.ToString() + ")";
}

std::string CloudStartWatcher::Summary() const { return state_; }

}  // namespace gralmok
