#include "orvane/game/animals/NPCActivator.hpp"
#include "orvane/game/animals/NPCActivatorSwitchCommand.hpp"
#include "orvane/game/animals/NPCEconomyTemplates.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/animals/NPCStatsTemplates.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCEconomyTemplates);
ENGINE_COMPONENT(NPCStatsTemplates);
ENGINE_COMPONENT(NPCLevelController);
ENGINE_COMPONENT(NPCActivator);
ENGINE_COMPONENT(NPCActivatorSwitchCommand);

}  // namespace orvane::gralmok
