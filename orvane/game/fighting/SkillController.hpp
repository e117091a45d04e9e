#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/input/ISkillController.hpp"
#include "orvane/game/fighting/Skill.hpp"

namespace orvane::common {
class CharacterCache;
class CharacterInitializer;
class SpecificCharacterData;
}  // namespace orvane::common

namespace orvane::gralmok {

// A character's skills in numbered slots, each an instance of its own under
// the character, with a cooldown per slot. A use is refused while its slot
// cools down or another use is in its casting time. Players get their slots
// from the template (slot 0 the basic attack); animals from their data.
class SkillController : public engine::Component, public common::ISkillController {
 public:
  static constexpr float kNoSlotCooldown = 2147483648.0f;
  static constexpr float kEmptySlotCooldown = std::numeric_limits<float>::max();

  SkillController() = default;
  SkillController(const SkillController& o)
      : Component(o), activeSkills(o.activeSkills), skillsEnabled(o.skillsEnabled) {}
  SkillController& operator=(const SkillController& o) {
    activeSkills = o.activeSkills;
    skillsEnabled = o.skillsEnabled;
    return *this;
  }

  // The use itself: false for a bad or empty slot (logged) or one cooling down.
  virtual bool TryUseSkill(int slot, bool notify);
  // Refused while casting or with skills off.
  bool UseSkill(int slot) override;
  bool SkillsEnabled() const override { return skillsEnabled; }
  void SetSkillsEnabled(bool enabled) override { skillsEnabled = enabled; }
  // A use without the casting and enabled checks.
  void ForceUseSkill(int slot) { TryUseSkill(slot, true); }

  float GetSkillCooldown(int slot) const;
  float GetSkillCooldownLeft(int slot) const;
  bool IsCasting() const { return isCasting_; }

  // The slots' instances (empty entries for empty slots).
  const std::vector<engine::Ref<Skill>>& ActiveSkills() const { return slots_; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  // The skill of a slot, or null for an empty slot or one out of range.
  Skill* SkillAt(int slot) const;
  // Puts a new instance of the template (or nothing) into the slot.
  void SetActiveSkill(int slot, const engine::Template* skillTemplate);
  // Puts an existing instance into the slot; one of the same id as the
  // slot's skill leaves the slot as it is.
  void SetActiveSkillInstance(int slot, Skill* instance);

  // A cast received from the network: no cooldown, no casting time, no event.
  void ForceSkillByID(std::string_view skillID, int level, common::CharacterCache* target,
                      std::int16_t useNumber, bool isReaction);
  void ForceRemoveSkillReaction(std::string_view skillID, common::CharacterCache* target,
                                std::int16_t useNumber);
  // Ends the casting time (run by timed invocation).
  void SuspendCasting();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  // The slots' templates as the character template gives them.
  std::vector<engine::AssetRef<engine::Template>> activeSkills;
  bool skillsEnabled = true;

  engine::Callbacks<Skill*, const common::ActionParamsPtr&, std::int16_t> SkillUsed;
  engine::Callbacks<Skill*, const common::ActionParamsPtr&, std::int16_t> SkillReactionUsed;
  engine::Callbacks<Skill*, common::CharacterCache*, std::int16_t> SkillReactionRemoved;
  engine::Callbacks<SkillController*, Skill*, int> SkillActivated;
  engine::Callbacks<> CastingEnded;
  engine::Callbacks<Skill*, int> ActiveSkillSet;
  engine::Callbacks<const std::string&> SkillCast;

 protected:
  virtual void OnCharacterDataAssigned(const std::shared_ptr<common::SpecificCharacterData>& data);
  virtual void OnCharacterDataChanged();
  common::CharacterCache* Cache() const { return cache_.Get(); }
  bool isCasting_ = false;

 private:
  struct Relays {
    engine::CallbackId used = 0, reaction = 0, removed = 0;
  };
  void SetUpSkills();
  void BuildSlots(const std::vector<engine::AssetRef<engine::Template>>& templates);
  Skill* Place(const engine::Template* skillTemplate);
  void Subscribe(int slot);
  void Unsubscribe(int slot);
  // Cooldown entries for every slot: slots a data change added start ready.
  void FitCooldowns();
  bool ValidSlot(int slot) const { return slot >= 0 && slot < SlotCount(); }

  engine::Ref<common::CharacterCache> cache_;
  engine::Ref<common::CharacterInitializer> initializer_;
  std::shared_ptr<common::SpecificCharacterData> characterData_;
  engine::CallbackId initializedId_ = 0, dataChangedId_ = 0;
  std::vector<engine::Ref<Skill>> slots_;
  std::vector<Relays> relays_;
  std::vector<float> cooldowns_;
  std::vector<float> cooldownsLeft_;
  bool setUp_ = false;

  ENGINE_FIELDS(SkillController, activeSkills, skillsEnabled)
};

}  // namespace orvane::gralmok
