/*
 * Asks the current backend client to reset the password of an email account and passes the outcome
 * to one of two stored callbacks.
 */
#include "orvane/cloud/accounts/BrainCloudPasswordReseter.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"

namespace orvane::cloud {

void BrainCloudPasswordReseter::ResetPassword(const std::string& email, SuccessCallback onSuccess,
                                              ErrorCallback onError) {
  onSuccess_ = std::move(onSuccess);
  onError_ = std::move(onError);
  baas::Client* client = BackendClient::Current();
  // Without a client the error callback runs at once, before ResetPassword returns.
  if (!client) {
    if (onError_)
      onError_(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
    return;
  }
  // The reply can come after this component is gone, so the lambdas hold a Ref, not this, and drop
  // the reply when Get gives null.
  engine::Ref<BrainCloudPasswordReseter> self(this);
  client->ResetEmailPassword(
      email,
      [self](const std::string&) {
        if (BrainCloudPasswordReseter* r = self.Get(); r && r->onSuccess_) r->onSuccess_();
      },
      [self](int /*status*/, int reasonCode, const std::string& errorText) {
        if (BrainCloudPasswordReseter* r = self.Get(); r && r->onError_)
          r->onError_(CloudResult(errorText, reasonCode));
      });
}

ENGINE_COMPONENT(BrainCloudPasswordReseter);

}  // namespace orvane::cloud
