#include "orvane/cloud/backend/SaveCreationSource.hpp"

#include "orvane/cloud/backend/BraincloudPlayerState.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"

namespace orvane::cloud {

void UseBackendTimeForSaveCreation(engine::World& world) {
  world.EmplaceService<common::SaveCreationClock>().source = [] {
    if (CloudStatus::IsCloudSaveEnabled() && BraincloudPlayerState::hasInstance())
      return BraincloudPlayerState::Instance()->getCurrentDateTime();
    return common::DateTimeHelper::LocalNow();
  };
}

}  // namespace orvane::cloud
