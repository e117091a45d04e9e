#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::common {
class ParserBase;
}

namespace orvane::cloud {

class CloudBackendPlayerDataSender;
class LocalPlayerDataController;

// The save queue: uploads at most one player save at a time and holds at most
// one save behind it, delays saves, runs the regular save while enabled and
// has the device copy written each time an upload starts. Sits on the cloud
// client's object; the sender is the backend controller's, below it.
//
// Every save keeps its own callbacks from request to outcome: the save in
// flight and the one waiting never share them, so a save is reported saved
// only after its own upload. A save without callbacks (a background save)
// that fails is announced on the bus as SavePlayerDataErrorEvent.
//
// A background save that fails for want of the backend (no answer, or a
// fault of the service) is tried again, after 1, 2, 4, 8 and 16 seconds,
// before its failure is announced: a short outage does not end the game.
// Background saves requested meanwhile wait for the next try; a save with
// callbacks goes at once, its caller waiting for the answer.
class CloudPlayerDataController : public engine::Component {
 public:
  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  // Broadcast with the CloudResult (common::Messenger<CloudResult>).
  static constexpr std::string_view SavePlayerDataErrorEvent = "cloudEvent_savePlayerDataError";
  static constexpr std::string_view BusyMessage = "CloudPlayerDataController.Save CANNOT SAVE AS QUE IS BUSY";
  static constexpr std::string_view CancelledMessage = "Save Has Been Cancelled";
  static constexpr float NoDueTime = std::numeric_limits<float>::max();
  static constexpr float DefaultRegularSaveInterval = 60.0f;
  static constexpr int BackgroundSaveRetries = 5;
  static constexpr float FirstRetryDelay = 1.0f;

  // Given by the cloud client; while missing, the scene's parser and the
  // local controller on this object are taken.
  void SetParser(common::ParserBase* parser);
  void SetLocalPlayerDataController(LocalPlayerDataController* local);
  // The uploader; while none is set, the first one below this object or in
  // the scene is used.
  void SetPlayerDataSender(CloudBackendPlayerDataSender* sender);

  // With both callbacks, or with none (a background save). True when the
  // upload started during this call.
  bool Save(bool reconnect, float delaySeconds, SuccessCallback onSuccess = {}, ErrorCallback onError = {});
  void EnableRegularSave(float intervalSeconds);
  void DisableRegularSave();
  // Removes the queued save. One with callbacks survives unless `notify`,
  // which reports it cancelled. The upload in flight goes on.
  void CancelSave(bool notify);

  bool IsUploading() const { return uploading_; }
  bool IsSaveQueued() const { return saveQueued_; }
  // A save with callbacks is waiting.
  bool IsBusy() const;
  double QueuedDueTime() const { return queuedDueTime_; }
  // Background failures since the last successful or announced one.
  int FailedBackgroundTries() const { return failedBackgroundTries_; }
  // Whether the backend has acknowledged an upload begun after the latest
  // save request, so that it holds the progress asked to be saved; until
  // then that progress is on the device copy only.
  bool BackendHoldsLatestSave() const { return acknowledgedRequest_ == requests_; }
  bool IsRegularSaveEnabled() const { return regularSaveEnabled_; }
  float RegularSaveInterval() const { return regularSaveInterval_; }

  engine::Routine SaveWhenTimeIsRight();

 private:
  struct Request {
    SuccessCallback onSuccess;
    ErrorCallback onError;
    bool reconnect = false;
    bool HasCallbacks() const { return onSuccess || onError; }
  };
  enum class After { Success, Error };

  double Now() const;
  bool ScheduleSave(Request request, float delaySeconds);
  void StartWaiting();
  // Makes `request` the save in flight and starts its upload.
  void StartUpload(Request request);
  // The queued save becomes the current one (not yet uploading).
  Request PromoteQueued();
  void RunQueuedIfDue(After after);
  void OnUploaded(unsigned upload, std::uint64_t requestsAtStart, const Request& request);
  void OnUploadFailed(unsigned upload, const Request& request, const CloudResult& result);
  // Queues the next try of a failed background save; false when its
  // failure is to be announced (not the backend's absence, or no tries left).
  bool RetryLater(const Request& failed, const CloudResult& result);
  static bool WorthRetrying(const CloudResult& result);
  CloudBackendPlayerDataSender* Sender();

  // The save in flight keeps its callbacks in its own upload's handlers;
  // answers of an upload other than the latest are ignored.
  unsigned upload_ = 0;
  Request queued_;
  bool uploading_ = false;
  bool saveQueued_ = false;
  // The first save queued before any promotion or cancellation is due at once.
  double queuedDueTime_ = 0;
  engine::Ref<common::ParserBase> parser_;
  bool regularSaveEnabled_ = false;
  float regularSaveInterval_ = DefaultRegularSaveInterval;
  engine::Ref<LocalPlayerDataController> localPlayerDataController_;
  engine::Ref<CloudBackendPlayerDataSender> sender_;
  engine::RoutineHandle waiting_;
  int failedBackgroundTries_ = 0;
  // Save requests so far, and the count when the latest acknowledged upload began.
  std::uint64_t requests_ = 0;
  std::uint64_t acknowledgedRequest_ = 0;
  // Background saves wait until then while failed ones back off.
  double nextTryTime_ = 0;
};

}  // namespace orvane::cloud
