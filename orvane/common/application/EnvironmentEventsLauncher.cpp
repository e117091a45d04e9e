/*
 * Broadcasts the loaded message when the component starts and the unloaded one when it is
 * destroyed, neither with arguments.
 */
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::common {

void EnvironmentEventsLauncher::OnStart() { Messenger<>::Broadcast(kSceneLoaded); }
void EnvironmentEventsLauncher::OnDestroy() { Messenger<>::Broadcast(kSceneUnloaded); }

ENGINE_COMPONENT(EnvironmentEventsLauncher);

}  // namespace orvane::common
