/*
 * Runs an upload of one or both configuration documents as a single request. The three public
 * calls differ only in the flags they give Start, which records the request and connects if
 * necessary; SendPending then hands each pending document to its sender. Each answer clears its
 * document's pending flag, and sendInProgress makes sure that one outcome is reported: success
 * once no flag is left, or the first failure. All of this state belongs to the component and not
 * to the request, so Start overwrites it.
 */
#include "orvane/cloud/upload/CloudConfigSender.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/IBackendController.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/upload/CloudBackendABTestConfigSender.hpp"
#include "orvane/cloud/upload/CloudBackendGlobalConfigSender.hpp"

namespace orvane::cloud {

// A missing sender is only logged here; it becomes an error when a request needs it.
void CloudConfigSender::OnStart() {
  abTestConfigSender = GetComponent<CloudBackendABTestConfigSender>();
  globalConfigSender = GetComponent<CloudBackendGlobalConfigSender>();
  if (!abTestConfigSender)
    logging::Warn("cloud", "CloudDataLoader: CloudBackendABTestConfigSender NOT FOUND");
  if (!globalConfigSender)
    logging::Warn("cloud", "CloudDataLoader: CloudBackendGlobalConfigSender NOT FOUND");
}

void CloudConfigSender::CloudSendGlobalAndABTestConfig(std::string globalDocument, std::string abTestDocument,
                                                       SentCallback sent, ErrorCallback sendError,
                                                       std::string platformText) {
  Start(true, true, std::move(globalDocument), std::move(abTestDocument), std::move(sent),
        std::move(sendError), std::move(platformText));
}

void CloudConfigSender::CloudSendABTestConfig(std::string abTestDocument, SentCallback sent,
                                              ErrorCallback sendError, std::string platformText) {
  Start(false, true, {}, std::move(abTestDocument), std::move(sent), std::move(sendError),
        std::move(platformText));
}

void CloudConfigSender::CloudSendGlobalConfig(std::string globalDocument, SentCallback sent,
                                              ErrorCallback sendError, std::string platformText) {
  Start(true, false, std::move(globalDocument), {}, std::move(sent), std::move(sendError),
        std::move(platformText));
}

void CloudConfigSender::Start(bool global, bool abTest, std::string globalDocument,
                              std::string abTestDocument, SentCallback sent, ErrorCallback sendError,
                              std::string platformText) {
  platform = std::move(platformText);
  onSent = std::move(sent);
  onSendError = std::move(sendError);
  // Set before connecting or sending, because an answer may come during this call and the handlers
  // ignore answers when these flags are off.
  sendInProgress = true;
  globalConfigPending = global;
  abTestConfigPending = abTest;
  globalConfigDocument = std::move(globalDocument);
  abTestConfigDocument = std::move(abTestDocument);
  if (InnerCloudStatus::Instance()->GetIsConnected()) return SendPending();
  CloudBackendConnect* connect = IBackendController::CurrentConnect();
  if (!connect) {
    return ReportFailure(CloudResult(CloudResult::CloudResultType::Orvane,
                                     "CloudConfigSender: the backend controller has no CloudBackendConnect",
                                     0));
  }
  engine::Ref<CloudConfigSender> self(this);
  connect->Connect(
      [self] {
        if (CloudConfigSender* s = self.Get()) s->SendPending();
      },
      [self](const CloudResult& r) {
        if (CloudConfigSender* s = self.Get()) s->ReportFailure(r);
      });
}

void CloudConfigSender::TakeSenders() {
  // Tooling may call before the first frame has started the component.
  if (!abTestConfigSender) abTestConfigSender = GetComponent<CloudBackendABTestConfigSender>();
  if (!globalConfigSender) globalConfigSender = GetComponent<CloudBackendGlobalConfigSender>();
}

void CloudConfigSender::SendPending() {
  // Has to precede the null tests below, which would otherwise report a sender as missing just
  // because OnStart has not run.
  TakeSenders();
  engine::Ref<CloudConfigSender> self(this);
  auto missing = [](const char* what) {
    return CloudResult(CloudResult::CloudResultType::Orvane, std::string("CloudConfigSender: no ") + what, 0);
  };
  if (abTestConfigPending) {
    // Ends the whole request: the global document is not sent either, even if it is pending.
    if (!abTestConfigSender) return onABTestConfigFailed(missing("CloudBackendABTestConfigSender"));
    // Both senders are called through SendGlobalConfig; which entity is written depends on the
    // type and id the sender itself supplies.
    abTestConfigSender->SendGlobalConfig(
        abTestConfigDocument,
        [self] {
          if (CloudConfigSender* s = self.Get()) s->onABTestConfigSent();
        },
        [self](const CloudResult& r) {
          if (CloudConfigSender* s = self.Get()) s->onABTestConfigFailed(r);
        },
        platform);
  }
  if (globalConfigPending) {
    // The split-test upload may already be under way here; its later success is then not reported.
    if (!globalConfigSender) return onGlobalConfigFailed(missing("CloudBackendGlobalConfigSender"));
    globalConfigSender->SendGlobalConfig(
        globalConfigDocument,
        [self] {
          if (CloudConfigSender* s = self.Get()) s->onGlobalConfigSent();
        },
        [self](const CloudResult& r) {
          if (CloudConfigSender* s = self.Get()) s->onGlobalConfigFailed(r);
        },
        platform);
  }
}

void CloudConfigSender::onGlobalConfigSent() {
  globalConfigPending = false;
  CheckCompletion();
}

void CloudConfigSender::onABTestConfigSent() {
  abTestConfigPending = false;
  CheckCompletion();
}

void CloudConfigSender::CheckCompletion() {
  // With both documents requested, the first success stops here because the other flag is still
  // set, and the second one reports. After a failure sendInProgress is already false, so a late
  // success stays silent.
  if (globalConfigPending || abTestConfigPending || !sendInProgress) return;
  sendInProgress = false;
  // A copy runs: the callback may start the next request, which replaces it.
  if (SentCallback run = onSent) run();
}

void CloudConfigSender::onGlobalConfigFailed(const CloudResult& result) {
  if (!globalConfigPending) return;
  globalConfigPending = false;
  ReportFailure(result);
}

void CloudConfigSender::onABTestConfigFailed(const CloudResult& result) {
  // Clearing the flag makes a repeated failure of the same document a no-op.
  if (!abTestConfigPending) return;
  abTestConfigPending = false;
  ReportFailure(result);
}

void CloudConfigSender::ReportFailure(const CloudResult& result) {
  if (!sendInProgress) return;
  // Cleared before the callback runs: a callback that starts a new request sets it again, and
  // clearing it afterwards would silence that request's outcome.
  sendInProgress = false;
  if (ErrorCallback run = onSendError) run(result);
}

ENGINE_COMPONENT(CloudConfigSender);

}  // namespace orvane::cloud
