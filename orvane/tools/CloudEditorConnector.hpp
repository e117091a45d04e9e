#pragma once
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::tools {

// A development-build component of the editor's cloud scene: while enabled
// it writes the outcome of each backend operation started from the editor
// (start, account creation, administrator login, logout, configuration
// upload) to the log. The other handlers are for an editor window to bind.
class CloudEditorConnector : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Clears the stored cloud-connected flag and ends the run.
  void DeletePlayerData();
  void DeleteStoredSettings();
  void RestoreDefaultSave() {}

  void onSuccessStart();
  void onErrorStart(const cloud::CloudResult& result);
  void onSuccessCreate();
  void onErrorCreate(const cloud::CloudResult& result, cloud::CredentialsValidationResult validation);
  void onSuccessLoginAdmin();
  void onErrorLoginAdmin(const cloud::CloudResult& result);
  void onSuccessLogout();
  void onErrorLogout(const cloud::CloudResult& result);
  void onSuccessSendConfig();
  void onErrorSendConfig(const cloud::CloudResult& result);
  void onSuccessSave();
  void onErrorSave(const cloud::CloudResult& result);
  void onSuccessSend();
  void onErrorSend(const cloud::CloudResult& result);
  void onSuccessSendAB();
  void onErrorSendAB(const cloud::CloudResult& result);
  void onSuccessSendGlobal();
  void onErrorSendGlobal(const cloud::CloudResult& result);
  void onSuccessResume();
  void onErrorResume(const cloud::CloudResult& result);
  void onSuccessLogin();
  void onErrorLogin(const cloud::CloudResult& result);
  void onSuccessSendABTest();
  void onErrorSendABTest(const cloud::CloudResult& result);
};

}  // namespace orvane::tools
