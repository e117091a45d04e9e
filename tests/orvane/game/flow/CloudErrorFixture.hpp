#pragma once
// The cloud error handler on its own object, with the cloud client, the
// popups and the scene flow it talks to replaced by recorders.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/cloud/accounts/ICloudErrorRetries.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/ICloudErrorPopups.hpp"
#include "orvane/game/flow/IErrorSceneFlow.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::gralmok::test {

using cloud::CloudErrorPopupKind;
using cloud::CloudResult;
using Source = cloud::CloudErrorSource;
using Type = CloudResult::CloudResultType;

// Every call of the three neighbours, in order, as one line each.
struct Recorder : cloud::ICloudErrorRetries, ICloudErrorPopups, IErrorSceneFlow {
  std::vector<std::string> calls;
  Action ok, no, retry, guest;

  void ConnectOnAppStart() override { calls.push_back("start"); }
  void ConnectOnAppResume() override { calls.push_back("resume"); }
  void ForceSave(bool reconnect) override { calls.push_back(reconnect ? "forceSave+" : "forceSave"); }
  void CancelSave(bool notice) override { calls.push_back(notice ? "cancel+" : "cancel"); }
  void TempDisableCloudConfig() override { calls.push_back("configOff"); }
  void RemoveStoredAuthenticationCredentials() override { calls.push_back("forgetLogin"); }

  void ShowCloudErrorInfoPopup(CloudErrorPopupKind kind, std::optional<std::string_view> text,
                               std::string_view okText, Action okAction, Action, bool close,
                               bool hideOnOk) override {
    calls.push_back("info " + std::to_string(static_cast<int>(kind)) + " " +
                    (text ? std::string(*text) : std::string("-")) + " [" + std::string(okText) + "]" +
                    (okAction ? " action" : "") + (close ? " close" : "") + (hideOnOk ? " hide" : ""));
    ok = std::move(okAction);
  }
  void ShowCloudErrorQueryPopup(std::string_view text, std::string_view okText, Action okAction, Action,
                                bool close, bool hideOnOk, Action noAction, bool hideOnNo,
                                std::string_view noText) override {
    calls.push_back("query " + std::string(text) + " [" + std::string(okText) + "|" + std::string(noText) +
                    "]" + (close ? " close" : "") + (hideOnOk && hideOnNo ? " hide" : ""));
    ok = std::move(okAction);
    no = std::move(noAction);
  }
  void ShowCloudErrorCredentialsPopup(Action r, Action g) override {
    calls.push_back("credentials");
    retry = std::move(r);
    guest = std::move(g);
  }
  void HideLoginErrorPopup() override { calls.push_back("hide loginError"); }
  void ShowSimpleLoading(std::string_view) override { calls.push_back("loading"); }
  void HideSimpleLoading() override { calls.push_back("hideLoading"); }
  void HideAllPopups(bool loading, bool shop) override {
    calls.push_back(std::string("hideAll") + (loading && shop ? "+" : ""));
  }

  void LoadErrorHandlingScene(Source source, const CloudResult* result) override {
    calls.push_back("errorScene " + std::string(cloud::CloudErrorSourceName(source)) +
                    (result ? "" : " null"));
  }
  void LoadMenuScene() override { calls.push_back("menu"); }

  // The calls since the last look, then forgotten.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class CloudErrorFixture : public cloud::test::CloudFixture {
 protected:
  CloudErrorFixture() {
    engine::Object* object = engine::Object::Create("CloudLayer");
    object->AddComponent<cloud::CloudDataWrapper>();
    handler_ = object->AddComponent<GralCloudErrorHandler>();
    // After the facade, which offers itself as the retries when it starts.
    cloud::ICloudErrorRetries::Install(&recorder_);
    ICloudErrorPopups::Install(&recorder_);
    IErrorSceneFlow::Install(&recorder_);
  }
  ~CloudErrorFixture() override {
    cloud::ICloudErrorRetries::Install(nullptr);
    ICloudErrorPopups::Install(nullptr);
    IErrorSceneFlow::Install(nullptr);
  }

  cloud::CloudDataWrapper::CloudActions& Actions() { return cloud::CloudDataWrapper::Instance()->Actions(); }
  // Cloud saving on, the save expiring `limit` seconds after the last success.
  void SaveExpiresAfter(float limit) {
    SetSwitches({true, true, true, true});
    Timing().SetSaveRetryExpirationTime(limit);
    Timing().SetIAPSaveRetryExpirationTime(limit * 2.0f);
  }
  // As the flow reports it once the error-handling scene is up.
  void ArriveInErrorScene(Source source, const CloudResult* result) {
    handler_->isLoadingErrorHandlingScene = true;
    handler_->onErrorHandlingSceneLoaded(source, result);
  }

  // A button press: the action runs from a copy, as the popup hands it over.
  static void Press(ICloudErrorPopups::Action action) {
    ASSERT_TRUE(action);
    action();
  }

  Recorder recorder_;
  GralCloudErrorHandler* handler_ = nullptr;
};

}  // namespace orvane::gralmok::test
