#include "orvane/cloud/accounts/CloudBackendPasswordReseter.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"

namespace orvane::cloud {

void CloudBackendPasswordReseter::ResetPassword(const std::string& email, SuccessCallback onSuccess,
                                                ErrorCallback onError) {
  onSuccess_ = std::move(onSuccess);
  onError_ = std::move(onError);
  baas::Client* client = BackendClient::Current();
  if (!client) {
    if (onError_)
      onError_(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
    return;
  }
  engine::Ref<CloudBackendPasswordReseter> self(this);
  client->ResetEmailPassword(
      email,
      [self](const std::string&) {
        CloudBackendPasswordReseter* r = self.Get();
        if (SuccessCallback run = r ? r->onSuccess_ : nullptr) run();
      },
      [self](int /*status*/, int reasonCode, const std::string& errorText) {
        CloudBackendPasswordReseter* r = self.Get();
        if (ErrorCallback run = r ? r->onError_ : nullptr) run(CloudResult(errorText, reasonCode));
      });
}

ENGINE_COMPONENT(CloudBackendPasswordReseter);

}  // namespace orvane::cloud
