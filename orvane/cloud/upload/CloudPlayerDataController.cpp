#include "orvane/cloud/upload/CloudPlayerDataController.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "baas/Protocol.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/LocalPlayerDataController.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::cloud {
namespace {
constexpr std::string_view kWaitRoutine = "saveWhenTimeIsright";
}  // namespace

void CloudPlayerDataController::SetParser(common::ParserBase* parser) { parser_ = parser; }
void CloudPlayerDataController::SetLocalPlayerDataController(LocalPlayerDataController* local) {
  localPlayerDataController_ = local;
}
void CloudPlayerDataController::SetPlayerDataSender(CloudBackendPlayerDataSender* sender) {
  sender_ = sender;
}

double CloudPlayerDataController::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

bool CloudPlayerDataController::IsBusy() const { return saveQueued_ && queued_.HasCallbacks(); }

bool CloudPlayerDataController::Save(bool reconnect, float delaySeconds, SuccessCallback onSuccess,
                                     ErrorCallback onError) {
  ++requests_;
  const bool withCallbacks = onSuccess && onError;
  Request request{std::move(onSuccess), std::move(onError), reconnect};
  if (!withCallbacks) {
    if (IsBusy()) return false;
    return ScheduleSave(std::move(request), delaySeconds);
  }
  if (uploading_) {
    if (IsBusy()) {
      logging::Error("cloud", "{}", BusyMessage);
      request.onError(CloudResult(CloudResult::CloudResultType::Orvane, std::string(BusyMessage), 0));
      return false;
    }
    ScheduleSave(std::move(request), delaySeconds);
    return false;
  }
  if (IsBusy()) {
    // The waiting save goes first; this one waits behind it.
    StartUpload(PromoteQueued());
    return ScheduleSave(std::move(request), delaySeconds);
  }
  // Nothing waits for its outcome ahead of it: upload now, whatever the
  // delay; a queued background save stays queued.
  StartUpload(std::move(request));
  return true;
}

bool CloudPlayerDataController::ScheduleSave(Request request, float delaySeconds) {
  const double now = Now();
  const bool backingOff = !request.HasCallbacks() && nextTryTime_ > now;
  if (delaySeconds != 0 || uploading_ || backingOff) {
    saveQueued_ = true;
    queued_ = std::move(request);
    if (queuedDueTime_ > now) queuedDueTime_ = now + delaySeconds;
    if (backingOff && queuedDueTime_ < nextTryTime_) queuedDueTime_ = nextTryTime_;
    StartWaiting();
    return false;
  }
  StartUpload(std::move(request));
  return true;
}

void CloudPlayerDataController::StartWaiting() {
  // One waiting run serves every queued save: each run would test the same
  // due time, and the first to see it reached would stop the others.
  if (IsRunning(waiting_)) return;
  // Its first step runs now and may queue the next save, starting the run
  // that then waits: keep that one when this one has already ended.
  const engine::RoutineHandle started = StartRoutine(kWaitRoutine);
  if (IsRunning(started)) waiting_ = started;
}

engine::Routine CloudPlayerDataController::SaveWhenTimeIsRight() {
  while (queuedDueTime_ > Now()) co_await engine::WaitFrame{};
  RunQueuedIfDue(After::Success);
}

void CloudPlayerDataController::RunQueuedIfDue(After after) {
  if (uploading_ || !saveQueued_) return;
  if (Now() < queuedDueTime_) return;
  StopRoutine(kWaitRoutine);
  if (after == After::Error && !queued_.onSuccess) {
    // A due background save does not chase a failure at once. The regular
    // save is re-armed one interval on, or nothing would upload again until
    // some other save is requested.
    if (regularSaveEnabled_ && !queued_.HasCallbacks()) {
      queuedDueTime_ = Now() + regularSaveInterval_;
      StartWaiting();
    }
    return;
  }
  StartUpload(PromoteQueued());
}

CloudPlayerDataController::Request CloudPlayerDataController::PromoteQueued() {
  Request promoted = std::move(queued_);
  queued_ = Request{};
  queuedDueTime_ = NoDueTime;
  saveQueued_ = false;
  // Marked in flight before the next regular save is queued behind it.
  uploading_ = true;
  if (regularSaveEnabled_) ScheduleSave(Request{}, regularSaveInterval_);
  return promoted;
}

CloudBackendPlayerDataSender* CloudPlayerDataController::Sender() {
  if (CloudBackendPlayerDataSender* sender = sender_.Get()) return sender;
  CloudBackendPlayerDataSender* found = GetComponentInChildren<CloudBackendPlayerDataSender>();
  if (!found) found = engine::FindFirst<CloudBackendPlayerDataSender>();
  if (!found) logging::Error("cloud", "CloudBackendPlayerDataSender not found !");
  sender_ = found;
  return found;
}

void CloudPlayerDataController::StartUpload(Request request) {
  uploading_ = true;
  const unsigned upload = ++upload_;
  if (!parser_.Get()) parser_ = engine::FindFirst<common::ParserBase>();
  common::ParserBase* parser = parser_.Get();
  if (!parser) {
    logging::Error("cloud", "Data Parser not found !");
    return OnUploadFailed(upload, request,
                          CloudResult(CloudResult::CloudResultType::Orvane, "Data Parser not found !", 0));
  }
  const std::string text = parser->ExportPlayerData();
  CloudBackendPlayerDataSender* sender = Sender();
  const bool reconnect = request.reconnect;
  if (!sender) {
    OnUploadFailed(
        upload, request,
        CloudResult(CloudResult::CloudResultType::Orvane, "CloudBackendPlayerDataSender not found !", 0));
  } else {
    auto shared = std::make_shared<Request>(std::move(request));
    engine::Ref<CloudPlayerDataController> self(this);
    sender->SendPlayerSave(
        text,
        [self, upload, shared, requests = requests_] {
          if (CloudPlayerDataController* s = self.Get()) s->OnUploaded(upload, requests, *shared);
        },
        [self, upload, shared](const CloudResult& result) {
          if (CloudPlayerDataController* s = self.Get()) s->OnUploadFailed(upload, *shared, result);
        },
        reconnect);
  }
  // The device copy holds what is being uploaded, written before the backend
  // answers, so a failed upload loses nothing on this device. It is the
  // parser's export, the text just handed to the sender.
  if (!localPlayerDataController_.Get())
    localPlayerDataController_ = GetComponent<LocalPlayerDataController>();
  if (LocalPlayerDataController* local = localPlayerDataController_.Get())
    local->SaveJSONPlayerData(text);
  else
    logging::Error("cloud", "LocalPlayerDataController not found !");
}

void CloudPlayerDataController::OnUploaded(unsigned upload, std::uint64_t requestsAtStart,
                                           const Request& request) {
  if (upload != upload_) {
    logging::Warn("cloud", "CloudPlayerDataController: answer of a replaced upload ignored");
    return;
  }
  acknowledgedRequest_ = std::max(acknowledgedRequest_, requestsAtStart);
  if (request.onSuccess) request.onSuccess();
  uploading_ = false;
  failedBackgroundTries_ = 0;
  nextTryTime_ = 0;
  InnerCloudStatus::Instance()->SuccessfulSaveMade();
  RunQueuedIfDue(After::Success);
}

void CloudPlayerDataController::OnUploadFailed(unsigned upload, const Request& request,
                                               const CloudResult& result) {
  if (upload != upload_) {
    logging::Warn("cloud", "CloudPlayerDataController: answer of a replaced upload ignored");
    return;
  }
  logging::Info("cloud", "CloudPlayerDataController.on_ErrorSave:type: {}response:{}  withCallback: {}",
                CloudResult::TypeName(result.type), result.message, request.onError ? "True" : "False");
  uploading_ = false;
  if (request.onError) {
    request.onError(result);
  } else if (!RetryLater(request, result)) {
    logging::Error(
        "cloud", "CloudPlayerDataController: the background save failed{}: {}",
        failedBackgroundTries_ > 0 ? fmt::format(" after {} tries", failedBackgroundTries_ + 1) : "",
        result.ToString());
    failedBackgroundTries_ = 0;
    nextTryTime_ = 0;
    common::Messenger<CloudResult>::Broadcast(SavePlayerDataErrorEvent, result);
  }
  RunQueuedIfDue(After::Error);
}

bool CloudPlayerDataController::WorthRetrying(const CloudResult& result) {
  // No answer, no internet, or the service's own fault: another try may go
  // through. A refusal (a bad request, another device's save, an expired
  // session or save) would be refused again.
  return result.type == CloudResult::CloudResultType::InternetConnection ||
         result.code == baas::reason::kServerError;
}

bool CloudPlayerDataController::RetryLater(const Request& failed, const CloudResult& result) {
  if (!WorthRetrying(result) || failedBackgroundTries_ >= BackgroundSaveRetries) return false;
  const float delay = FirstRetryDelay * static_cast<float>(1 << failedBackgroundTries_);
  ++failedBackgroundTries_;
  nextTryTime_ = Now() + delay;
  logging::Warn("cloud", "CloudPlayerDataController: the background save failed ({}); try {} of {} in {} s",
                result.ToString(), failedBackgroundTries_, BackgroundSaveRetries, delay);
  // A save with callbacks waiting goes first and takes the progress along.
  if (IsBusy()) return true;
  // The try uploads what the save holds then: a background save queued
  // already (the next regular one, say) is the try, brought to its time.
  if (!saveQueued_) queued_ = Request{{}, {}, failed.reconnect};
  saveQueued_ = true;
  queuedDueTime_ = nextTryTime_;
  StartWaiting();
  return true;
}

void CloudPlayerDataController::EnableRegularSave(float intervalSeconds) {
  if (!(intervalSeconds > 0) || !std::isfinite(intervalSeconds)) {
    // A zero interval would upload every frame; a negative one never.
    logging::Warn("cloud", "CloudPlayerDataController.EnableRegularSave: interval {} refused, using {}",
                  intervalSeconds, DefaultRegularSaveInterval);
    intervalSeconds = DefaultRegularSaveInterval;
  }
  regularSaveEnabled_ = true;
  regularSaveInterval_ = intervalSeconds;
  if (!saveQueued_) ScheduleSave(Request{}, intervalSeconds);
}

void CloudPlayerDataController::DisableRegularSave() {
  regularSaveEnabled_ = false;
  CancelSave(false);
}

void CloudPlayerDataController::CancelSave(bool notify) {
  ErrorCallback cancelled;
  if (queued_.onSuccess && queued_.onError) {
    if (!notify) return;
    cancelled = std::move(queued_.onError);
  }
  queuedDueTime_ = NoDueTime;
  queued_ = Request{};
  saveQueued_ = false;
  if (cancelled)
    cancelled(CloudResult(CloudResult::CloudResultType::Orvane, std::string(CancelledMessage), 0));
}

ENGINE_COMPONENT(CloudPlayerDataController);
ENGINE_METHOD_AS(CloudPlayerDataController, "saveWhenTimeIsright", SaveWhenTimeIsRight);

}  // namespace orvane::cloud
