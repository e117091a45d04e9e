#include "orvane/cloud/backend/CloudStatus.hpp"

#include "orvane/cloud/backend/InnerCloudStatus.hpp"

namespace orvane::cloud {

namespace {
InnerCloudStatus& Inner() { return *InnerCloudStatus::Instance(); }
}  // namespace

bool CloudStatus::GetIsConnected() { return Inner().GetIsConnected(); }
bool CloudStatus::IsCloudSaveEnabled() { return Inner().IsCloudSaveEnabled(); }
bool CloudStatus::IsEmailAuthenticated() { return Inner().IsEmailAuthenticated(); }
bool CloudStatus::WasLastLoggedInAsEmail() { return Inner().WasLastLoggedInAsEmail(); }
std::string CloudStatus::GetUsername() { return Inner().GetUsername(); }
std::string CloudStatus::GetPassword() { return Inner().GetPassword(); }
std::string CloudStatus::GetProfileID(bool markStored) { return Inner().GetProfileID(markStored); }
std::string CloudStatus::GetAnnonymousID() { return Inner().GetStoredAnnonymousID(); }
common::SerializedDateTime CloudStatus::GetCurrentDateTime() { return Inner().GetCurrentDateTime(); }
std::string CloudStatus::GetServerABTestString() { return Inner().GetServerABTestString(); }
bool CloudStatus::HasConnectedOnStart() { return Inner().HasConnectedOnStart(); }
void CloudStatus::SetHasConnectedOnStart(bool value) { Inner().SetHasConnectedOnStart(value); }

}  // namespace orvane::cloud
