#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Spends the main player's gems on levels of a skill picked at random among
// those that can be raised, whenever the gems change, and every
// SkillChangeCooldown seconds puts random owned skills into the slots.
class AutomaticSkillUpgrade : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void TryUpgrade();
  void PickTargetSkill();
  void ShuffleActiveSkills();
  void SetRandomActiveSkill(int treeIndex);
  const std::string& TargetSkill() const { return targetSkill_; }

  float SkillChangeCooldown = 10.0f;

 private:
  void OnCurrencyChange(const std::string& name, int value);

  PlayerRPGController* rpgController_ = nullptr;
  engine::Ref<SkillController> skillController_;
  std::string targetSkill_;
  float changeTimer_ = 0.0f;
  engine::CallbackId currencyId_ = 0;
  bool buying_ = false;

  ENGINE_FIELDS(AutomaticSkillUpgrade, SkillChangeCooldown)
};

}  // namespace orvane::gralmok
