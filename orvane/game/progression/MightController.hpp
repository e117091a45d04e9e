#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {
struct CharacterStats;
}

namespace orvane::gralmok {

// Rates how strong a character is from its stats: expected damage per
// second times the health its defence stretches. The five stat names are
// set in the scene; missing stats count as 0.
class MightController : public common::SingletonBehaviour<MightController> {
 public:
  MightController() = default;
  MightController(const MightController& o)
      : SingletonBehaviour(o),
        showMight(o.showMight),
        healthName(o.healthName),
        defenseName(o.defenseName),
        damageName(o.damageName),
        criticalChangeName(o.criticalChangeName),
        attackSpeedName(o.attackSpeedName) {}
  MightController& operator=(const MightController&) { return *this; }

  // 0 for null stats.
  float GetMightFromStats(const common::CharacterStats* stats) const;

  bool showMight = true;
  std::string healthName;
  std::string defenseName;
  std::string damageName;
  std::string criticalChangeName;
  std::string attackSpeedName;

  ENGINE_FIELDS(MightController, showMight, healthName, defenseName, damageName, criticalChangeName,
                attackSpeedName)
};

}  // namespace orvane::gralmok
