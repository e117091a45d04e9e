/*
 * Ties the scene events to this component's lifetime: kSceneLoaded goes out when it starts,
 * kSceneUnloaded when it is destroyed.
 */
#include "orvane/common/EnvironmentEventsLauncher.hpp"

#include "orvane/common/Messenger.hpp"
#include "engine/core/ComponentType.hpp"

namespace orvane::common {

void EnvironmentEventsLauncher::OnStart() { Messenger<>::Broadcast(kSceneLoaded); }
void EnvironmentEventsLauncher::OnDestroy() { Messenger<>::Broadcast(kSceneUnloaded); }

ENGINE_COMPONENT(EnvironmentEventsLauncher);

}  // namespace orvane::common
