#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// Heals the attacker by a fraction of what its hit is worth (the attacker's
// stat × the skill parameter at the skill's level, less the victim's
// defence; no critical hit). It deals no damage itself.
class LifeStealCommand : public common::Command {
 public:
  LifeStealCommand() = default;
  LifeStealCommand(const LifeStealCommand& o)
      : Command(o),
        damageName(o.damageName),
        defenceName(o.defenceName),
        lifeStealParamName(o.lifeStealParamName) {}
  LifeStealCommand& operator=(const LifeStealCommand& o) {
    damageName = o.damageName;
    defenceName = o.defenceName;
    lifeStealParamName = o.lifeStealParamName;
    return *this;
  }

  // The attacker's damage stat and the skill's damage parameter share it.
  std::string damageName;
  std::string defenceName;
  std::string lifeStealParamName;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;

 private:
  float DamageWorth(const common::ActionParams& params) const;

  engine::Ref<common::CharacterCache> attacker_;
  engine::Ref<common::CharacterCache> victim_;

  ENGINE_FIELDS_WITH_BASE(LifeStealCommand, Command, damageName, defenceName, lifeStealParamName)
};

}  // namespace orvane::gralmok
