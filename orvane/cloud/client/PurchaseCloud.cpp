/*
 * Connects purchase and save code to the cloud: calls go on to the wrapper, client or status class
 * that does the work, and the wrapper's outcomes come back through this object's own callbacks.
 * OnCreate installs the object as the current seam and subscribes to five wrapper actions;
 * OnDestroy undoes both. The error scene and the statistics source are supplied later through
 * setters, so the methods that use them also work while they are unset.
 */
#include "orvane/cloud/client/PurchaseCloud.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/client/CloudClientController.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/controller/CloudController.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerStatisticsSender.hpp"

namespace orvane::cloud {

// Looked up on each call, with a wrapper on this object taking precedence over the shared
// instance.
CloudDataWrapper& PurchaseCloud::Wrapper() {
  if (CloudDataWrapper* own = GetComponent<CloudDataWrapper>()) return *own;
  return *CloudDataWrapper::Instance();
}

void PurchaseCloud::OnCreate() {
  Install(this);
  Relay();
}

void PurchaseCloud::OnDestroy() {
  // Clears the seam only while it still points here, so destroying an older object leaves a newer
  // one installed.
  if (Current() == this) Install(nullptr);
  Unrelay();
}

void PurchaseCloud::Relay() {
  CloudDataWrapper::CloudActions& a = Wrapper().Actions();
  // The index of each id is its pairing with Unrelay: slot 0 is the started action there too, and
  // so on up to slot 4. The lambdas capture this, so they have to be removed before the object
  // goes.
  relayIds_[0] = a.OnForceSaveStarted.Add([this] { OnForceSaveStarted.Invoke(); });
  relayIds_[1] = a.OnForceSaveSuccess.Add([this] { OnForceSaveSuccess.Invoke(); });
  // A forced save's failure goes to both: OnSaveError is where the purchase
  // flow takes over the failure of the save it forced (the error handler
  // leaves forced-save errors alone while a purchase is in progress).
  relayIds_[2] = a.OnForceSaveError.Add([this](const CloudResult& r) {
    OnForceSaveError.Invoke(r);
    OnSaveError.Invoke(r);
  });
  relayIds_[3] = a.OnResumeSuccess.Add([this] { OnResumeSuccess.Invoke(); });
  relayIds_[4] = a.OnStartSuccess.Add([this] { OnStartSuccess.Invoke(); });
}

void PurchaseCloud::Unrelay() {
  // At teardown the wrapper may already be gone, and then there is nothing left to unsubscribe
  // from.
  if (!CloudDataWrapper::hasInstance() && !GetComponent<CloudDataWrapper>()) return;
  CloudDataWrapper::CloudActions& a = Wrapper().Actions();
  a.OnForceSaveStarted.Remove(relayIds_[0]);
  a.OnForceSaveSuccess.Remove(relayIds_[1]);
  a.OnForceSaveError.Remove(relayIds_[2]);
  a.OnResumeSuccess.Remove(relayIds_[3]);
  a.OnStartSuccess.Remove(relayIds_[4]);
}

void PurchaseCloud::Save(const common::PlayerSaveRequest& request) { Wrapper().Save(request); }
void PurchaseCloud::ForceSave(bool reconnect) { Wrapper().ForceSave(reconnect); }
bool PurchaseCloud::StoreSaveOnDevice() {
  // The client on this object comes first, then the shared one if it exists; false also means that
  // neither was found.
  CloudClientController* client = GetComponent<CloudClientController>();
  if (!client && CloudClientController::hasInstance()) client = CloudClientController::Instance();
  if (!client) {
    logging::Error("cloud", "No cloud client to write the device copy of the save");
    return false;
  }
  return client->StoreDeviceCopy();
}
void PurchaseCloud::CancelSave(bool notify) { Wrapper().CancelSave(notify); }
void PurchaseCloud::StartRegularSave(float interval) { Wrapper().StartRegularSave(interval); }
void PurchaseCloud::StopRegularSave() { Wrapper().StopRegularSave(); }
bool PurchaseCloud::IsCloudSaveEnabled() { return CloudStatus::IsCloudSaveEnabled(); }
bool PurchaseCloud::HasConnectedOnStart() { return CloudStatus::HasConnectedOnStart(); }
common::SerializedDateTime PurchaseCloud::GetCurrentDateTime() { return CloudStatus::GetCurrentDateTime(); }
std::string PurchaseCloud::ProfileId() { return CloudStatus::GetProfileID(false); }

// Answers false until the error handler has filled in its functions.
bool PurchaseCloud::IsInErrorHandlingScene() { return errorScene_.isIn && errorScene_.isIn(); }
bool PurchaseCloud::IsLoadingErrorHandlingScene() { return errorScene_.isLoading && errorScene_.isLoading(); }

void PurchaseCloud::LoadErrorHandlingScene(CloudErrorSource source, const CloudResult& result) {
  if (errorScene_.load) return errorScene_.load(source, result);
  logging::Error("cloud", "No cloud error handler to show {}", result.ToString());
}

const DynamicCloudConfig& PurchaseCloud::Timings() {
  // The reference may point at the defaults on one call and at the loaded configuration on a later
  // one, so a caller that keeps it can hold old timings.
  if (const DynamicCloudConfig* config = CloudConfigManager::Instance()->DynamicConfig()) return *config;
  return defaultTimings_;
}

void PurchaseCloud::SendPlayerStatistics() {
  // The source runs only once a sender is at hand, so the totals are those of the moment of
  // sending.
  if (!statisticsSource_) return;
  CloudController* controller = CloudController::hasInstance() ? CloudController::Instance() : nullptr;
  if (CloudBackendPlayerStatisticsSender* sender = controller ? controller->StatisticsSender() : nullptr)
    sender->SendStatistics(statisticsSource_());
}

ENGINE_COMPONENT(PurchaseCloud);

}  // namespace orvane::cloud
