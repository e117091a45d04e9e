#include "orvane/network/connection/NetworkCodesInit.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/network/connection/NetworkCodeSources.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkCodesInit);

void NetworkCodesInit::OnCreate() {
  // No entry is filtered, sorted or de-duplicated: a code is a list index,
  // and every peer must arrive at the same one.
  std::vector<std::string> skillIds;
  for (const gralmok::SkillData* skill : gralmok::SkillConfigs::Current().HeldSkillData())
    if (skill) skillIds.push_back(skill->SkillID());
  INpcTypeSource* npcs = common::Seam<INpcTypeSource>::Current();
  if (skillIds.empty())
    logging::Warn("network", "NetworkCodesInit: no skill configuration; skill codes stay empty");
  if (!npcs) logging::Warn("network", "NetworkCodesInit: no animal data holder; animal codes stay empty");
  SkillCodeTable::SetSkillIds(std::move(skillIds));
  NpcTypeCodeTable::SetNpcTypes(npcs ? npcs->NpcTypes() : std::vector<std::string>{});
}

}  // namespace orvane::network
