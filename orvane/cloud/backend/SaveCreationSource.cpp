/*
 * Installs a time source that chooses between backend and device time at each call, so switching
 * cloud saving takes effect without installing it again.
 */
#include "orvane/cloud/backend/SaveCreationSource.hpp"

#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"

namespace orvane::cloud {

void UseBackendTimeForSaveCreation(engine::World& world) {
  world.EmplaceService<common::SaveCreationClock>().source = [] {
    if (CloudStatus::IsCloudSaveEnabled() && CloudBackendPlayerState::hasInstance())
      return CloudBackendPlayerState::Instance()->getCurrentDateTime();
    return common::DateTimeHelper::LocalNow();
  };
}

}  // namespace orvane::cloud
