#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"

#include <memory>
#include <tuple>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"

namespace orvane::cloud {

void CloudBackendPlayerDataSender::SendPlayerSave(std::string saveText, SentCallback onSent,
                                                  ErrorCallback onSendError, bool reconnect) {
  saveText_ = saveText;
  if (InnerCloudStatus::Instance()->GetIsConnected())
    return Send(std::move(saveText), std::move(onSent), std::move(onSendError));
  if (!reconnect) {
    if (onSendError)
      onSendError(CloudResult(std::string(ExpiredLocalSaveMessage), CloudResult::ExpiredLocalSaveCode));
    return;
  }
  CloudBackendConnect* connect = GetComponent<CloudBackendConnect>();
  if (!connect) {
    if (onSendError)
      onSendError(CloudResult(CloudResult::CloudResultType::Orvane, "CloudBackendConnect not found !", 0));
    return;
  }
  engine::Ref<CloudBackendPlayerDataSender> self(this);
  // Shared so that whichever answer of the connection comes reaches this
  // request's callbacks once.
  auto request = std::make_shared<std::tuple<std::string, SentCallback, ErrorCallback>>(
      std::move(saveText), std::move(onSent), std::move(onSendError));
  connect->Connect(
      [self, request] {
        auto& [text, sent, error] = *request;
        if (CloudBackendPlayerDataSender* s = self.Get())
          s->Send(std::move(text), std::move(sent), std::move(error));
      },
      [request](const CloudResult& result) {
        if (ErrorCallback& error = std::get<2>(*request)) error(result);
      });
}

void CloudBackendPlayerDataSender::Send(std::string text, SentCallback onSent, ErrorCallback onSendError) {
  baas::Client* client = BackendClient::Current();
  if (!client) {
    if (onSendError)
      onSendError(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
    return;
  }
  const CloudConfig& config = CurrentCloudConfig();
  client->UpdatePlayerEntity(
      config.playerDataEntityName, text, config.playerDataEntityACL, -1,
      [sent = std::move(onSent)](const std::string&) {
        if (sent) sent();
      },
      [error = std::move(onSendError)](int /*status*/, int reasonCode, const std::string& errorText) {
        if (error) error(CloudResult(errorText, reasonCode));
      });
}

ENGINE_COMPONENT(CloudBackendPlayerDataSender);

}  // namespace orvane::cloud
