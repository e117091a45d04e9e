#include "orvane/tools/CloudEditorConnector.hpp"

#include <string>
#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/settings/PrefsStore.hpp"

namespace orvane::tools {
namespace {

void Success(std::string_view line) { logging::Info("cloud", "{}", line); }
void Failure(std::string_view prefix, const cloud::CloudResult& result) {
  logging::Error("cloud", "{}{}", prefix, result.ToString());
}

}  // namespace

// Known to every build: developer-only content that carries it is removed
// by its DevelopmentBuildOnly unless the program runs as a development build.
ENGINE_COMPONENT(CloudEditorConnector);

void CloudEditorConnector::OnEnable() {
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Add(this, &CloudEditorConnector::onSuccessStart);
  actions.OnStartError.Add(this, &CloudEditorConnector::onErrorStart);
  actions.OnCreateEmailSuccess.Add(this, &CloudEditorConnector::onSuccessCreate);
  actions.OnCreateEmailError.Add(this, &CloudEditorConnector::onErrorCreate);
  actions.OnAdminLoginSuccess.Add(this, &CloudEditorConnector::onSuccessLoginAdmin);
  actions.OnAdminLoginError.Add(this, &CloudEditorConnector::onErrorLoginAdmin);
  actions.OnLogoutEmailSuccess.Add(this, &CloudEditorConnector::onSuccessLogout);
  actions.OnLogoutEmailError.Add(this, &CloudEditorConnector::onErrorLogout);
  actions.OnSendConfigSuccess.Add(this, &CloudEditorConnector::onSuccessSendConfig);
  actions.OnSendConfigError.Add(this, &CloudEditorConnector::onErrorSendConfig);
}

void CloudEditorConnector::OnDisable() {
  // Never creates the facade: a scene being torn down may have lost it already.
  if (!cloud::CloudDataWrapper::hasInstance()) return;
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.RemoveOwner(this);
  actions.OnStartError.RemoveOwner(this);
  actions.OnCreateEmailSuccess.RemoveOwner(this);
  actions.OnCreateEmailError.RemoveOwner(this);
  actions.OnAdminLoginSuccess.RemoveOwner(this);
  actions.OnAdminLoginError.RemoveOwner(this);
  actions.OnLogoutEmailSuccess.RemoveOwner(this);
  actions.OnLogoutEmailError.RemoveOwner(this);
  actions.OnSendConfigSuccess.RemoveOwner(this);
  actions.OnSendConfigError.RemoveOwner(this);
}

void CloudEditorConnector::DeletePlayerData() {
  cloud::SavedProgressFlag::Store(false);
  engine::World::Get().Quit();
}

void CloudEditorConnector::DeleteStoredSettings() { common::PrefsStore::DeleteAll(); }

void CloudEditorConnector::onSuccessStart() { Success("TempGameLoader.onSuccessStart"); }
void CloudEditorConnector::onErrorStart(const cloud::CloudResult& result) {
  Failure("CANNOT CONNECT : ", result);
}
void CloudEditorConnector::onSuccessCreate() { Success("TempGameLoader.onSuccessCreate"); }
void CloudEditorConnector::onErrorCreate(const cloud::CloudResult& result,
                                         cloud::CredentialsValidationResult validation) {
  if (result.type == cloud::CloudResult::CloudResultType::InalidCredentialsFormat) {
    logging::Error("cloud", "CANNOT Create : {}{}", result.ToString(), cloud::ValidationName(validation));
  } else {
    Failure("CANNOT Create : ", result);
  }
}
void CloudEditorConnector::onSuccessLoginAdmin() { Success("TempGameLoader.onSuccessLogin ADMIN"); }
void CloudEditorConnector::onErrorLoginAdmin(const cloud::CloudResult& result) {
  Failure("CANNOT LOGIN ADMIN: ", result);
}
void CloudEditorConnector::onSuccessLogout() { Success("TempGameLoader.onSuccessLogout"); }
void CloudEditorConnector::onErrorLogout(const cloud::CloudResult& result) {
  Failure("CANNOT LOGOUT : ", result);
}
void CloudEditorConnector::onSuccessSendConfig() { Success("TempGameLoader.onSuccessSendConfig"); }
void CloudEditorConnector::onErrorSendConfig(const cloud::CloudResult& result) {
  Failure("CANNOT SEND GLOBAL CONFIG : ", result);
}
void CloudEditorConnector::onSuccessSave() { Success("TempGameLoader.onSuccessSave"); }
void CloudEditorConnector::onErrorSave(const cloud::CloudResult& result) {
  Failure("CANNOT SAVE : ", result);
}
void CloudEditorConnector::onSuccessSend() { Success("TempGameLoader.onSuccessSend"); }
void CloudEditorConnector::onErrorSend(const cloud::CloudResult& result) {
  Failure("CANNOT SEND : ", result);
}
void CloudEditorConnector::onSuccessSendAB() { Success("TempGameLoader.onSuccessSendAB"); }
void CloudEditorConnector::onErrorSendAB(const cloud::CloudResult& result) {
  Failure("CANNOT SEND AB : ", result);
}
void CloudEditorConnector::onSuccessSendGlobal() { Success("TempGameLoader.onSuccessSendGlobal"); }
void CloudEditorConnector::onErrorSendGlobal(const cloud::CloudResult& result) {
  Failure("CANNOT SEND GLOBAL : ", result);
}
void CloudEditorConnector::onSuccessResume() { Success("TempGameLoader.onSuccessResume"); }
void CloudEditorConnector::onErrorResume(const cloud::CloudResult& result) {
  Failure("CANNOT CONNECT : ", result);
}
void CloudEditorConnector::onSuccessLogin() { Success("TempGameLoader.onSuccessLogin"); }
void CloudEditorConnector::onErrorLogin(const cloud::CloudResult& result) {
  Failure("CANNOT LOGIN : ", result);
}
void CloudEditorConnector::onSuccessSendABTest() { Success("TempGameLoader.onSuccessSendABTest"); }
void CloudEditorConnector::onErrorSendABTest(const cloud::CloudResult& result) {
  Failure("CANNOT SEND ABTEST CONFIG : ", result);
}

}  // namespace orvane::tools
