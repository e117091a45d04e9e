#include "orvane/cloud/client/CloudConnectionLoader.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"

namespace orvane::cloud {

void CloudConnectionLoader::OnCreate() {
  CloudDataWrapper::CloudActions& actions = CloudDataWrapper::Instance()->Actions();
  successId_ = actions.OnStartSuccess.Add(this, &CloudConnectionLoader::OnStartSuccess);
  errorId_ = actions.OnStartError.Add(this, &CloudConnectionLoader::OnStartError);
}

void CloudConnectionLoader::OnDestroy() {
  // Never makes a wrapper while the scene is torn down.
  if (!CloudDataWrapper::hasInstance()) return;
  CloudDataWrapper::CloudActions& actions = CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Remove(successId_);
  actions.OnStartError.Remove(errorId_);
}

void CloudConnectionLoader::StartConnection() { CloudDataWrapper::Instance()->ConnectOnAppStart(); }

void CloudConnectionLoader::OnStartSuccess() {
  logging::Debug("cloud", "Cloud Connection established. Passing controll to menu...");
}

void CloudConnectionLoader::OnStartError(const CloudResult& result) {
  logging::Error("cloud", "CloudConnection Error: {} - {}", result.code, CloudResult::TypeName(result.type));
}

ENGINE_COMPONENT(CloudConnectionLoader);

}  // namespace orvane::cloud
