#include "orvane/cloud/client/CloudMessageHelper.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::cloud {

void CloudMessageHelper::OnStart() {
  subscription_ =
      CloudDataWrapper::Instance()->Actions().OnStartSuccess.Add(this, &CloudMessageHelper::OnStartSuccess);
}

void CloudMessageHelper::OnDestroy() {
  // Never creates a wrapper while the scene is torn down.
  if (subscription_ && CloudDataWrapper::hasInstance())
    CloudDataWrapper::Instance()->Actions().OnStartSuccess.Remove(subscription_);
  subscription_ = 0;
}

void CloudMessageHelper::OnStartSuccess() { common::Messenger<>::Broadcast(kStartSuccessEvent); }

ENGINE_COMPONENT(CloudMessageHelper);

}  // namespace orvane::cloud
