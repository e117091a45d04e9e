#include "orvane/network/connection/NetworkCodesInit.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/network/connection/NetworkCodeSources.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkCodesInit);

void NetworkCodesInit::OnCreate() {
  // No entry is filtered, sorted or de-duplicated: a code is a list index,
  // and every peer must arrive at the same one.
  ISkillIdSource* skills = common::Seam<ISkillIdSource>::Current();
  INpcTypeSource* npcs = common::Seam<INpcTypeSource>::Current();
  if (!skills) logging::Warn("network", "NetworkCodesInit: no skill configuration; skill codes stay empty");
  if (!npcs) logging::Warn("network", "NetworkCodesInit: no animal data holder; animal codes stay empty");
  SkillCodeTable::SetSkillIds(skills ? skills->SkillIds() : std::vector<std::string>{});
  NpcTypeCodeTable::SetNpcTypes(npcs ? npcs->NpcTypes() : std::vector<std::string>{});
}

}  // namespace orvane::network
