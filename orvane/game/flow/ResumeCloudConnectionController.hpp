#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// What a pause of the application does to the cloud connection. On pause it
// notes the time and stops the regular save; on resume it checks the
// connection again (behind the simple loading popup) when the pause was
// shorter than the save-retry window, and sends the game to error handling
// when the check fails or the pause lasted too long. A purchase in progress
// owns the connection, so a resume then checks nothing.
class ResumeCloudConnectionController : public common::SingletonBehaviour<ResumeCloudConnectionController> {
 public:
  ResumeCloudConnectionController() = default;
  ResumeCloudConnectionController(const ResumeCloudConnectionController& o) : SingletonBehaviour(o) {}
  ResumeCloudConnectionController& operator=(const ResumeCloudConnectionController&) { return *this; }

  void OnAppPause(bool paused) override;
  void OnDisable() override;

  void OnPaused();
  void TryToResume();
  // The handlers of one connection check.
  void OnSuccessReadTime();
  void OnErrorReadTime(const cloud::CloudResult& result);
  void ProcessErrorReadTime();

  bool IsPaused() const { return isPaused; }
  // Real time since start-up at the last pause; 0 before any.
  float TimePaused() const { return timePaused; }
  bool CheckRunning() const { return confirmedId_ != 0; }

  // After a good check, or at once when a purchase runs.
  engine::Callbacks<> OnResumeFinished;
  // After a failed check or a pause past the window, before error handling.
  engine::Callbacks<> OnResumeFailed;

  ENGINE_FIELDS(ResumeCloudConnectionController)

 private:
  void DetachCheck();
  // The regular save runs only in gameplay; a pause stops it, so a resume
  // that keeps the game going starts it again.
  void RestartRegularSaveIfStopped();

  float timePaused = 0.0f;
  bool isPaused = false;
  bool regularSaveStopped_ = false;
  engine::CallbackId confirmedId_ = 0;
  engine::CallbackId failedId_ = 0;
};

}  // namespace orvane::gralmok
