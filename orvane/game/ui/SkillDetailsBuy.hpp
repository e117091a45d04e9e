#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

// The buy area of a skill details view: five panels, at most one shown,
// telling whether the next level can be bought and for how many gems, or
// why not. Every Show first hides them all.
class SkillDetailsBuy : public engine::Component {
 public:
  void HideAll();
  void ShowUpgrade(int price, bool enough);
  void ShowUnlock(int price, bool enough);
  void ShowLockedLevel(int level);
  void ShowLockedPrevious();
  void ShowLockedMax();

  engine::Ref<engine::Object> upgrade;
  engine::Ref<StatView> upgradePrice;
  engine::Ref<engine::Object> unlock;
  engine::Ref<StatView> unlockPrice;
  engine::Color enoughCurrencyColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color notEnoughCurrencyColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::Object> lockedLevel;
  engine::Ref<StatView> levelStat;
  engine::Ref<engine::Object> lockedPrevious;
  engine::Ref<engine::Object> lockedMax;

  ENGINE_FIELDS(SkillDetailsBuy, upgrade, upgradePrice, unlock, unlockPrice, enoughCurrencyColor,
                notEnoughCurrencyColor, lockedLevel, levelStat, lockedPrevious, lockedMax)

 private:
  void ShowPrice(const engine::Ref<StatView>& view, int price, bool enough);
};

}  // namespace orvane::gralmok
