#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::common {
class Action;
class CharacterCache;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

// One skill of one character, on an object of its own under the character
// (its controller copies the skill's template). A cast runs the action
// template with the caster as source and target; every character the running
// action reports gets one run of the reaction template. Casts and reactions
// are kept under the cast's use number, which other phones replay with.
class Skill : public engine::Component {
 public:
  static constexpr const char* DEFAULT_ACTION = "Actions/DefaultAction";
  static constexpr const char* DEFAULT_REACTION = "Actions/DefaultReaction";
  static constexpr const char* kNotRegistered =
      "Action instance is not registered to this Skill or has already been deleted.";
  static constexpr int kMaxSkillLevel = 10;
  // Use numbers run from 0 to this and start again at 0.
  static constexpr std::int16_t kLastUseNumber = 32766;

  Skill() = default;
  Skill(const Skill& o);
  Skill& operator=(const Skill& o);

  const std::string& SkillID() const { return skillID; }
  int SkillLevel() const { return skillLevel_; }
  // Held to 0..10.
  void SetSkillLevel(int level);
  float Cooldown() const { return cooldown_; }
  float CastingTime() const { return castingTime_; }
  bool LockTarget() const { return lockTarget; }
  bool TargetRequired() const { return targetRequired; }
  bool EndOnDeath() const { return endOnDeath; }
  const SkillData* GetSkillData() const { return skillData_.get(); }
  common::Action* ActionTemplate() const { return actionTemplate_.Get(); }
  void SetActionTemplate(common::Action* t) { actionTemplate_ = t; }
  common::Action* ReactionTemplate() const { return reactionTemplate_.Get(); }
  void SetReactionTemplate(common::Action* t) { reactionTemplate_ = t; }
  // Cast contexts made ahead, shared by the skills with this one's data.
  void ReserveCastContexts(std::size_t count);
  std::int16_t NextUseNumber() const { return nextUseNumber_; }
  const common::ActionParamsPtr& CurrentContext() const { return currentContext_; }

  // One cast by the skill's owner.
  void UseSkill(common::CharacterCache& caster);
  // A cast or reaction received from the network; raises no event.
  void ForceAction(common::CharacterCache* source, common::CharacterCache* target, std::int16_t useNumber,
                   bool isReaction);
  void ExecuteAction(common::CharacterCache* source, common::CharacterCache* target, std::int16_t useNumber);
  void ExecuteReaction(common::CharacterCache* source, common::CharacterCache* target,
                       std::int16_t useNumber);
  void RemoveReaction(common::CharacterCache* target, std::int16_t useNumber);
  // A speed of 0 leaves the casting time as it is; else it becomes 1 / speed.
  void ApplyExecutionSpeed(float speed);
  // Destroys the skill's object now.
  void Destroy();

  // Puts a skill into a context as a cast does: its level, its data, and
  // into `parameters` (stored under "SKILL_CONFIG_PARAMETERS") each parameter
  // at the level below, the casting-time parameter also as the action's
  // duration. `parameters` keeps its names from call to call, so a caller
  // that reuses it for one skill allocates nothing.
  static void FillContext(common::ActionParams& params, const std::shared_ptr<const SkillData>& data,
                          int level, const std::shared_ptr<common::SkillParameters>& parameters,
                          std::string_view castingTimeParameterName = {});

  bool IsRunning(std::int16_t useNumber) const { return FindCast(useNumber) != nullptr; }
  std::size_t RunningCasts() const { return casts_.size(); }
  std::size_t ReactionCount(std::int16_t useNumber) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::string cooldownStatName;
  std::string castingTimeParameterName;
  float castTimeValue = 0.0f;
  // Action templates by resource path.
  std::string actionTemplate;
  std::string reactionTemplate;
  bool lockTarget = false;
  bool targetRequired = false;
  bool endOnDeath = false;
  std::string skillID;

  engine::Callbacks<Skill*, const common::ActionParamsPtr&, std::int16_t> ActionExecuted;
  engine::Callbacks<Skill*, const common::ActionParamsPtr&, std::int16_t> ReactionExecuted;
  engine::Callbacks<Skill*, common::CharacterCache*, std::int16_t> ReactionRemoved;

 private:
  struct Cast {
    std::int16_t useNumber = 0;
    common::ActionRun run;
    engine::Ref<common::Action> instance;  // handlers come off it even when its run was ended elsewhere
    common::ActionParamsPtr context;
    engine::Ref<common::HealthController> watchedHealth;
    engine::CallbackId finished = 0, added = 0, removed = 0, died = 0;
  };
  struct Reaction {
    std::int16_t useNumber = 0;
    const common::CharacterCache* key = nullptr;  // identity, also once the character is gone
    engine::Ref<common::CharacterCache> target;
    common::ActionRun run;
    common::ActionParamsPtr context;
  };

  common::ActionParamsPtr CreateContext(common::CharacterCache* source, common::CharacterCache* target);
  void StartCast(common::CharacterCache* source, common::CharacterCache* target, std::int16_t useNumber,
                 bool listenForReactions);
  Cast* FindCast(std::int16_t useNumber);
  const Cast* FindCast(std::int16_t useNumber) const;
  Cast* FindCast(const common::Action* instance);
  // The cast of that instance; logged when this skill does not hold it.
  Cast* RegisteredCast(const common::Action* action);
  void ReleaseCast(std::int16_t useNumber);
  void StopCast(std::int16_t useNumber);
  void HandleFinished(common::Action* action);
  void HandleReactionTargetAdded(engine::Object* object, common::Action* action);
  void HandleReactionTargetRemoved(engine::Object* object, common::Action* action);
  void HandleDied(common::HealthController* health);
  void HandlePlayerLeft(common::CharacterCache* character);
  void StopCastsOn(const common::CharacterCache* target);
  void ReleaseAll();

  engine::Ref<common::Action> actionTemplate_;
  engine::Ref<common::Action> reactionTemplate_;
  std::shared_ptr<const SkillData> skillData_;
  float cooldown_ = 0.0f;
  float castingTime_ = 0.0f;
  std::int16_t nextUseNumber_ = 0;
  common::ActionParamsPtr currentContext_;
  std::vector<Cast> casts_;
  std::vector<Reaction> reactions_;
  std::vector<std::int16_t> scratch_;
  int skillLevel_ = 0;
  engine::CallbackId playerLeftId_ = 0;

  ENGINE_FIELDS(Skill, cooldownStatName, castingTimeParameterName, castTimeValue, actionTemplate,
                reactionTemplate, lockTarget, targetRequired, endOnDeath, skillID)
};

}  // namespace orvane::gralmok
