#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

class CloudBackendABTestConfigSender;
class CloudBackendGlobalConfigSender;

// The upload interface of configuration tooling: stores new texts of the
// global and the split-test configuration documents on the backend
// (connecting first when needed) and reports once, success when every
// requested upload succeeded or else the first failure. The game itself
// never calls it. One request at a time: a new one replaces the running
// one's state.
class CloudConfigSender : public engine::Component {
 public:
  using SentCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  void OnStart() override;

  void CloudSendGlobalAndABTestConfig(std::string globalConfigDocument, std::string abTestConfigDocument,
                                      SentCallback onSent, ErrorCallback onSendError, std::string platform);
  void CloudSendABTestConfig(std::string abTestConfigDocument, SentCallback onSent, ErrorCallback onSendError,
                             std::string platform);
  void CloudSendGlobalConfig(std::string globalConfigDocument, SentCallback onSent, ErrorCallback onSendError,
                             std::string platform);

  bool SendInProgress() const { return sendInProgress; }

 private:
  void Start(bool global, bool abTest, std::string globalDocument, std::string abTestDocument,
             SentCallback onSent, ErrorCallback onSendError, std::string platform);
  void TakeSenders();
  void SendPending();
  void onGlobalConfigSent();
  void onABTestConfigSent();
  void onGlobalConfigFailed(const CloudResult& result);
  void onABTestConfigFailed(const CloudResult& result);
  void CheckCompletion();
  void ReportFailure(const CloudResult& result);

  engine::Ref<CloudBackendABTestConfigSender> abTestConfigSender;
  engine::Ref<CloudBackendGlobalConfigSender> globalConfigSender;
  bool globalConfigPending = false;
  bool abTestConfigPending = false;
  std::string abTestConfigDocument;
  std::string globalConfigDocument;
  bool sendInProgress = false;
  std::string platform;
  SentCallback onSent;
  ErrorCallback onSendError;
};

}  // namespace orvane::cloud
