#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/cloud/accounts/ICloudErrorScreens.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// The game's one answer to a failed start, resume, save or account call of
// the cloud layer: moves the player to the "ErrorHandling" scene, shows a
// popup there and retries by a new start, a resume or a forced save; a retry
// that succeeds loads the menu. Components take single kinds of errors for a
// while by adding handlers to the overrides.
//
// It sits on the cloud layer's object of the first scene and keeps itself
// across scene loads, so its state survives the error and menu scenes.
class GralCloudErrorHandler : public common::SingletonBehaviour<GralCloudErrorHandler>,
                              public cloud::ICloudErrorScreens {
 public:
  using Source = cloud::CloudErrorSource;
  using ErrorOverride = engine::Callbacks<const cloud::CloudResult&>;

  GralCloudErrorHandler() = default;
  GralCloudErrorHandler(const GralCloudErrorHandler& o) : SingletonBehaviour(o) {}
  GralCloudErrorHandler& operator=(const GralCloudErrorHandler&) { return *this; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsBusy() const { return isBusy_; }
  void SetIsBusy(bool value);
  bool IsInErrorHandlingScene() const { return isInErrorHandlingScene; }
  void SetIsInErrorHandlingScene(bool value) { isInErrorHandlingScene = value; }

  // The popup (or the action) for a failure; `result` may be null only for
  // `IAPSave` (a missing one otherwise retries).
  void ShowError(Source source, const cloud::CloudResult* result);
  // Retries the operation of `currentSource`; the "Retry" buttons.
  void Retry();
  // Forgets the stored e-mail login and retries as a guest.
  void ContinueAsGuest();
  // For callers whose reading of the server time failed in the error scene.
  void RetryIfTimePassed();
  // `result` may be null.
  void LoadErrorHandlingScene(Source source, const cloud::CloudResult* result);
  // The flow calls this once the error-handling scene has loaded.
  void onErrorHandlingSceneLoaded(Source source, const cloud::CloudResult* result);

  void ShowForceUpdate(const cloud::CloudResult& result, bool withDescription) override;
  void ShowMaintenaceBreak(const cloud::CloudResult& result, bool withDescription) override;
  void ShowPlayerDataLoadFailed() override;
  // The store page of the game; the "Update" button.
  void OpenUpdateLink();

  // The seam the account error handling reaches this through.
  ErrorOverride& LoginEmailErrorOverride() override { return loginEmailErrorOverride; }
  ErrorOverride& ResetPassErrorOverride() override { return resetPassErrorOverride; }
  void ShowCloudErrorInfoPopup(cloud::CloudErrorPopupKind kind, std::string_view description,
                               std::string_view okText, bool showCloseButton, bool hideOnOk) override;
  void HideLoginErrorPopup() override;
  void TempDisableCloudConfig() override;

  // The three success handlers a retry waits on.
  void LoadMenuAndReloadInHouseAds();
  void LoadMenu();

  // Set by the flow when it starts loading the error-handling scene.
  bool isLoadingErrorHandlingScene = false;
  bool isInErrorHandlingScene = false;
  Source currentSource = Source::Start;

  // Each takes its kind of error while a handler is in it.
  ErrorOverride forceSaveErrorOverride;
  ErrorOverride saveErrorOverride;
  ErrorOverride loginEmailErrorOverride;
  engine::Callbacks<const cloud::CloudResult&, cloud::CredentialsValidationResult> createEmailErrorOverride;
  ErrorOverride logoutEmailErrorOverride;
  ErrorOverride resetPassErrorOverride;
  // Run before a successful start or resume retry loads the menu: the
  // in-house adverts read their configuration again.
  engine::Callbacks<> inHouseAdsReload;

  // Retries after an expired session wait at least this long after the last
  // one, so a backend that keeps refusing the session is not hammered.
  static constexpr float kExpiredSessionRetrySpacing = 3.0f;

  ENGINE_FIELDS(GralCloudErrorHandler)

 private:
  // The error handlers attached to CloudDataWrapper::Actions.
  void onStartError(const cloud::CloudResult& result);
  void onResumeError(const cloud::CloudResult& result);
  void onForceSaveError(const cloud::CloudResult& result);
  void onSaveError(const cloud::CloudResult& result);
  void onLoginEmailError(const cloud::CloudResult& result);
  void onCreateEmailError(const cloud::CloudResult& result, cloud::CredentialsValidationResult validation);
  void onLogoutEmailError(const cloud::CloudResult& result);
  void onResetPassError(const cloud::CloudResult& result);
  void OnConnectError(Source source, const cloud::CloudResult& result);

  // The purchase facade asks this handler about the error scene while it is enabled.
  void AnswerForPurchases(bool on);
  // The cloud facade whose outcomes this handler answers.
  cloud::CloudDataWrapper* Wrapper();
  void RegisterToSourceSuccesses();
  void UnregisterFromSourceSuccesses();
  void Reconnect();
  // Reconnects through the resume path after a refused session, spaced.
  void RetryExpiredSession(const cloud::CloudResult& result);
  void ShowRetryPopup(cloud::CloudErrorPopupKind kind, std::string_view text);
  void ShowCredentialsPopup();
  void ShowPlainPopup(cloud::CloudErrorPopupKind kind, std::optional<std::string_view> text,
                      std::string_view okText);
  void ShowInfoPopup(cloud::CloudErrorPopupKind kind, std::optional<std::string_view> text,
                     std::string_view okText, void (GralCloudErrorHandler::*okAction)(),
                     bool showCloseButton);
  // A call of a member that does nothing once this handler is gone.
  std::function<void()> Bound(void (GralCloudErrorHandler::*method)());
  void HideSimpleLoading();
  void ShowSimpleLoading();

  engine::Ref<cloud::CloudDataWrapper> wrapper_;
  bool registeredToSourceSuccesses_ = false;
  bool isBusy_ = false;
  double lastExpiredSessionRetry_ = -1.0;
  engine::CallbackId startSuccess_ = 0, resumeSuccess_ = 0, forceSaveSuccess_ = 0;
  engine::CallbackId errorIds_[8] = {};
};

}  // namespace orvane::gralmok
