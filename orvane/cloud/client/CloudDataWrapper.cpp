#include "orvane/cloud/client/CloudDataWrapper.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/client/CloudClientController.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::cloud {

// Each outcome is raised from a handler that holds the wrapper weakly: a
// wrapper destroyed while a request is out hears nothing more.
#define ORV_RAISE(slot)                                                     \
  [self = engine::Ref<CloudDataWrapper>(this)](auto&&... args) {            \
    if (CloudDataWrapper* w = self.Get()) w->actions_.slot.Invoke(args...); \
  }

CloudClientController& CloudDataWrapper::Client() {
  if (CloudClientController* own = GetComponent<CloudClientController>()) return *own;
  return *CloudClientController::Instance();
}

void CloudDataWrapper::OnEnable() {
  ICloudErrorRetries::Install(this);
  if (listening_) return;
  listening_ = true;
  common::Messenger<CloudResult>::AddListener(kSavePlayerDataErrorEvent, this,
                                              &CloudDataWrapper::OnSavePlayerDataError);
}

void CloudDataWrapper::OnDisable() {
  if (ICloudErrorRetries::Current() == this) ICloudErrorRetries::Install(nullptr);
  if (!listening_) return;
  listening_ = false;
  common::Messenger<CloudResult>::RemoveListener(kSavePlayerDataErrorEvent, this,
                                                 &CloudDataWrapper::OnSavePlayerDataError);
}

void CloudDataWrapper::OnStart() {
  Client().SubscribeToABTestsParsed(ORV_RAISE(OnABTestsParsed));
  common::Messenger<>::Broadcast(kInitializedEvent);
}

void CloudDataWrapper::OnSavePlayerDataError(CloudResult result) { actions_.OnSaveError.Invoke(result); }

void CloudDataWrapper::ConnectOnAppStart() {
  Client().ConnectOnAppStart(ORV_RAISE(OnStartSuccess), ORV_RAISE(OnStartError));
}
void CloudDataWrapper::ConnectOnAppResume() {
  Client().ConnectOnAppResume(ORV_RAISE(OnResumeSuccess), ORV_RAISE(OnResumeError));
}
void CloudDataWrapper::LoginEmail(const std::string& user, const std::string& password, bool loadAllData) {
  Client().LoginEmail(user, password, ORV_RAISE(OnLoginEmailSuccess), ORV_RAISE(OnLoginEmailError),
                      loadAllData);
}
void CloudDataWrapper::CreateEmail(const std::string& user, const std::string& password,
                                   const std::string& repeatedPassword) {
  Client().CreateEmail(user, password, repeatedPassword, ORV_RAISE(OnCreateEmailSuccess),
                       ORV_RAISE(OnCreateEmailError));
}
// Never re-authenticates: the player chose to leave the account.
void CloudDataWrapper::LogoutEmail() {
  Client().LogoutEmail(ORV_RAISE(OnLogoutEmailSuccess), ORV_RAISE(OnLogoutEmailError), false);
}
void CloudDataWrapper::ResetPassword(const std::string& email) {
  Client().ResetPassword(email, ORV_RAISE(OnResetPassSuccess), ORV_RAISE(OnResetPassError));
}
void CloudDataWrapper::AdminLogin(const std::string& user, const std::string& password) {
  Client().AdminLogin(user, password, ORV_RAISE(OnAdminLoginSuccess), ORV_RAISE(OnAdminLoginError));
}
void CloudDataWrapper::ForceSave(bool reconnect) {
  actions_.OnForceSaveStarted.Invoke();
  Client().ForceSave(reconnect, ORV_RAISE(OnForceSaveSuccess), ORV_RAISE(OnForceSaveError));
}
void CloudDataWrapper::Save(const common::PlayerSaveRequest& request) { Client().Save(request); }
void CloudDataWrapper::CancelSave(bool notify) { Client().CancelSave(notify); }
void CloudDataWrapper::StartRegularSave(float intervalSeconds) { Client().StartRegularSave(intervalSeconds); }
void CloudDataWrapper::StopRegularSave() { Client().StopRegularSave(); }
void CloudDataWrapper::TempDisableCloudConfig() { Client().TempDisableCloudConfig(); }
void CloudDataWrapper::RemoveStoredAuthenticationCredentials() {
  Client().RemoveStoredAuthenticationCredentials();
}
void CloudDataWrapper::SetStoredUsernameAndPassword(const std::string& user, const std::string& password) {
  Client().SetStoredUsernameAndPassword(user, password);
}

#undef ORV_RAISE

ENGINE_COMPONENT(CloudDataWrapper);

}  // namespace orvane::cloud
