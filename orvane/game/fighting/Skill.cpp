/*
 * Runs a skill as pooled actions: a cast action for a use number, and a reaction action for a
 * target under that number. UseSkill starts a cast that listens to its action, so found targets
 * start reactions and lost ones stop them, with events raised for listeners; ForceAction runs one
 * cast or reaction under a given number without listening. casts_ and reactions_ hold the entries,
 * and action callbacks find their cast through the action instance. An entry leaves its list
 * before its run is stopped, so a callback out of the stop does not meet it again.
 */
#include "orvane/game/fighting/Skill.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/SkillConsts.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillContexts.hpp"
#include "orvane/game/fighting/SkillReservations.hpp"

namespace orvane::gralmok {

using common::Action;
using common::ActionManager;
using common::CharacterCache;
using common::HealthController;

ENGINE_COMPONENT(Skill);
ENGINE_TYPE(Skill);

namespace {
constexpr const char* kTag = "skills";

// The template at the path, or the default one (logged) when there is none.
Action* LoadTemplate(const std::string& path, const char* fallback, const char* kind, const char* label,
                     const std::string& name) {
  // A path that is set but has no template ends in the warning and the fallback too.
  ActionManager* manager = ActionManager::Instance();
  if (!path.empty())
    if (Action* t = manager->GetTemplate(path)) return t;
  logging::Warn(kTag, "SKILL: {} does not have {} selected. Using Default {}", name, kind, label);
  return manager->GetTemplate(fallback);
}
}  // namespace

// Copies settings and the level. Running casts and reactions, subscriptions and what OnCreate
// looks up are left out, so a copy starts idle and needs its own OnCreate.
Skill::Skill(const Skill& o)
    : Component(o),
      cooldownStatName(o.cooldownStatName),
      castingTimeParameterName(o.castingTimeParameterName),
      castTimeValue(o.castTimeValue),
      actionTemplate(o.actionTemplate),
      reactionTemplate(o.reactionTemplate),
      lockTarget(o.lockTarget),
      targetRequired(o.targetRequired),
      endOnDeath(o.endOnDeath),
      skillID(o.skillID),
      skillLevel_(o.skillLevel_) {}

// Takes the same members as the copy constructor, so a new setting belongs in both. Casts already
// running here go on.
Skill& Skill::operator=(const Skill& o) {
  cooldownStatName = o.cooldownStatName;
  castingTimeParameterName = o.castingTimeParameterName;
  castTimeValue = o.castTimeValue;
  actionTemplate = o.actionTemplate;
  reactionTemplate = o.reactionTemplate;
  lockTarget = o.lockTarget;
  targetRequired = o.targetRequired;
  endOnDeath = o.endOnDeath;
  skillID = o.skillID;
  skillLevel_ = o.skillLevel_;
  return *this;
}

// A level out of range moves to the nearer end: -3 becomes 0.
void Skill::SetSkillLevel(int level) { skillLevel_ = std::clamp(level, 0, kMaxSkillLevel); }

void Skill::OnCreate() {
  actionTemplate_ = LoadTemplate(actionTemplate, DEFAULT_ACTION, "ACTION", "Action", Name());
  reactionTemplate_ = LoadTemplate(reactionTemplate, DEFAULT_REACTION, "REACTION", "Reaction", Name());
  skillData_ = SkillConfigs::Current().GetSkillConfig(skillID);
  if (!skillData_) logging::Warn(kTag, "SKILL: {} has no skill data for id '{}'", Name(), skillID);
  // Both times use the base value, not that of the current level. Without the parameter the
  // cooldown is 0, while the casting time falls back to castTimeValue.
  const SkillParameterData* cooldown = skillData_ ? skillData_->FindParameter(cooldownStatName) : nullptr;
  cooldown_ = cooldown ? cooldown->BaseValue() : 0.0f;
  const SkillParameterData* casting =
      skillData_ ? skillData_->FindParameter(castingTimeParameterName) : nullptr;
  castingTime_ = casting ? casting->BaseValue() : castTimeValue;
  // Room for a cast and a reaction at once, made now rather than in a fight;
  // pooled instances of its action come at the end of the frame.
  casts_.reserve(2);
  reactions_.reserve(4);
  SkillReservations::Of(GetWorld()).Add(*this);
}

void Skill::OnEnable() {
  playerLeftId_ =
      common::CharacterCaches::Instance()->OnPlayerCacheRemoved.Add(this, &Skill::HandlePlayerLeft);
}

// Stops following players who leave, but not the running casts and reactions; OnDestroy ends
// those.
void Skill::OnDisable() {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnPlayerCacheRemoved.Remove(playerLeftId_);
  playerLeftId_ = 0;
}

// Pooled action instances can outlive this skill, so its handlers have to come off them first.
void Skill::OnDestroy() { ReleaseAll(); }

// Speed counts casts per second: 2 gives 0.5 seconds. A speed of 0 keeps the earlier time.
void Skill::ApplyExecutionSpeed(float speed) {
  if (speed != 0.0f) castingTime_ = 1.0f / speed;
}

// The object goes within this call and the skill with it, so the caller must not touch the skill
// afterwards.
void Skill::Destroy() { engine::DestroyImmediate(&GetObject()); }

// Without a parameter set, just the level and the data are written and the action's duration is
// left alone.
void Skill::FillContext(common::ActionParams& params, const std::shared_ptr<const SkillData>& data, int level,
                        const std::shared_ptr<common::SkillParameters>& parameters,
                        std::string_view castingTimeParameterName) {
  params.Set(common::SkillConsts::SKILL_LEVEL, static_cast<std::int32_t>(level));
  params.Set(SkillData::SKILL_CONFIG, std::shared_ptr<const engine::Asset>(data));
  if (!parameters) return;
  if (data) {
    for (const SkillParameterData& p : data->skillParameters) {
      // The lookup takes the level less one: level 3 asks for GetValue(2).
      const float value = p.GetValue(level - 1);
      // The casting time also becomes the duration of the action; an empty name turns this off.
      if (!castingTimeParameterName.empty() && p.parameterName == castingTimeParameterName)
        params.SetActionDuration(value);
      parameters->Set(p.parameterName, value);
    }
  }
  params.Set(common::ActionParams::SKILL_CONFIG_PARAMETERS,
             std::shared_ptr<const common::SkillParameters>(parameters));
}

// Contexts are reserved for the skill data, so OnCreate must have looked that up first.
void Skill::ReserveCastContexts(std::size_t count) {
  GetWorld().Service<SkillContexts>().Reserve(skillData_, count);
}

// The level's numbers are written at this moment, so a later SetSkillLevel does not change an
// action already started with the context.
common::ActionParamsPtr Skill::CreateContext(CharacterCache* source, CharacterCache* target) {
  // A context the actions have let go of is filled again, also one another
  // skill with the same data used.
  const SkillContexts::Context& free = GetWorld().Service<SkillContexts>().Free(skillData_);
  common::ActionParams& params = *free.params;
  common::ActionParamsFactory::Refill(
      params, source ? &source->GetObject() : nullptr, target ? &target->GetObject() : nullptr,
      source ? source->GetCachedComponent<common::IStatsProvider>() : nullptr);
  FillContext(params, skillData_, skillLevel_, free.parameters, castingTimeParameterName);
  return free.params;
}

// The caster is source and target of its own cast; the characters the action finds get reactions
// instead.
void Skill::UseSkill(CharacterCache& caster) {
  const std::int16_t n = nextUseNumber_;
  StartCast(&caster, &caster, n, true);
  // Comes after the cast has started, so ReactionExecuted for targets of the first check can be
  // raised before it.
  ActionExecuted.Invoke(this, currentContext_, n);
  // Wraps to 0 after kLastUseNumber instead of overflowing 16 bits, so a number names one use only
  // until the count comes round.
  nextUseNumber_ = n >= kLastUseNumber ? std::int16_t{0} : static_cast<std::int16_t>(n + 1);
}

// The number comes from the caller and nextUseNumber_ stays as it is. No event is raised here, and
// targets found by a cast started this way get no reaction from it.
void Skill::ForceAction(CharacterCache* source, CharacterCache* target, std::int16_t useNumber,
                        bool isReaction) {
  if (isReaction)
    ExecuteReaction(source, target, useNumber);
  else
    ExecuteAction(source, target, useNumber);
}

void Skill::ExecuteAction(CharacterCache* source, CharacterCache* target, std::int16_t useNumber) {
  StartCast(source, target, useNumber, false);
}

void Skill::StartCast(CharacterCache* source, CharacterCache* target, std::int16_t useNumber,
                      bool listenForReactions) {
  // Set before the early returns, because UseSkill passes it to ActionExecuted even when no action
  // could start.
  currentContext_ = CreateContext(source, target);
  // One use number never runs two actions, and a replay of a running one
  // must not watch its target's death twice.
  if (FindCast(useNumber)) return;
  Action* tmpl = actionTemplate_.Get();
  if (!tmpl) return;
  // The entry has to exist before the action runs, as the hook below looks it up by number.
  casts_.push_back({});
  casts_.back().useNumber = useNumber;
  casts_.back().context = currentContext_;
  if (HealthController* health = target ? target->GetCachedComponent<HealthController>() : nullptr) {
    casts_.back().watchedHealth = health;
    casts_.back().died = health->Died.Add(this, &Skill::HandleDied);
  }
  // Listening starts before the action does: its first target check runs
  // within the call.
  // One pointer captured, so the hook fits std::function's small buffer and
  // a cast allocates nothing for it.
  const struct {
    Skill* skill;
    std::int16_t useNumber;
    bool listenForReactions;
  } use{this, useNumber, listenForReactions};
  // The hook holds a pointer to a local, so it may run only within this call and must not be kept.
  const common::ActionRun run =
      ActionManager::Instance()->ExecuteAction(tmpl, currentContext_, true, [u = &use](Action& a) {
        Cast* cast = u->skill->FindCast(u->useNumber);
        cast->instance = &a;
        cast->finished = a.OnCompleted.Add(u->skill, &Skill::HandleFinished);
        if (u->listenForReactions) {
          cast->added = a.OnTargetFound.Add(u->skill, &Skill::HandleReactionTargetAdded);
          cast->removed = a.OnTargetLost.Add(u->skill, &Skill::HandleReactionTargetRemoved);
        }
      });
  // Looked up again, because during the call the action may have finished and released the cast,
  // or a listener may have started another one and moved the entries.
  if (Cast* cast = FindCast(useNumber)) {
    if (run)
      cast->run = run;
    else if (!cast->instance)
      ReleaseCast(useNumber);  // the pool gave no instance: nothing runs under it
  }
}

void Skill::ExecuteReaction(CharacterCache* source, CharacterCache* target, std::int16_t useNumber) {
  if (!target) return;
  for (const Reaction& r : reactions_)
    if (r.useNumber == useNumber && r.key == target) return;  // one reaction per target and cast
  Action* tmpl = reactionTemplate_.Get();
  if (!tmpl) return;
  Reaction r;
  r.useNumber = useNumber;
  // key serves for comparing addresses; target is the checked reference, to be used when the
  // character itself is needed.
  r.key = target;
  r.target = target;
  r.context = CreateContext(source, target);
  r.run = ActionManager::Instance()->ExecuteAction(tmpl, r.context, true);
  // Listed even if no run came of it, so the same target is not tried again under this number
  // until the entry is removed.
  reactions_.push_back(std::move(r));
}

std::size_t Skill::ReactionCount(std::int16_t useNumber) const {
  return static_cast<std::size_t>(std::count_if(reactions_.begin(), reactions_.end(),
                                                [&](const Reaction& r) { return r.useNumber == useNumber; }));
}

void Skill::RemoveReaction(CharacterCache* target, std::int16_t useNumber) {
  if (!target) return;
  const auto it = std::find_if(reactions_.begin(), reactions_.end(), [&](const Reaction& r) {
    return r.useNumber == useNumber && r.key == target;
  });
  if (it == reactions_.end()) return;
  // Copied first, since the erase destroys the entry it is read from.
  const common::ActionRun run = it->run;
  reactions_.erase(it);
  // The manager may be gone already during shutdown.
  if (ActionManager::hasInstance()) ActionManager::Instance()->StopAction(run);
}

Skill::Cast* Skill::FindCast(std::int16_t useNumber) {
  for (Cast& c : casts_)
    if (c.useNumber == useNumber) return &c;
  return nullptr;
}

const Skill::Cast* Skill::FindCast(std::int16_t useNumber) const {
  for (const Cast& c : casts_)
    if (c.useNumber == useNumber) return &c;
  return nullptr;
}

Skill::Cast* Skill::FindCast(const Action* instance) {
  // Without this check null would match a cast whose instance is unset or gone.
  if (!instance) return nullptr;
  for (Cast& c : casts_)
    if (c.instance.Get() == instance) return &c;
  return nullptr;
}

// Takes the handlers off and drops the entry but leaves the action running; StopCast also stops
// it.
void Skill::ReleaseCast(std::int16_t useNumber) {
  const auto it =
      std::find_if(casts_.begin(), casts_.end(), [&](const Cast& c) { return c.useNumber == useNumber; });
  if (it == casts_.end()) return;
  if (HealthController* health = it->watchedHealth.Get()) health->Died.Remove(it->died);
  // The pooled instance runs someone else's action next: it must not call back here.
  if (Action* a = it->instance.Get()) {
    a->OnCompleted.Remove(it->finished);
    a->OnTargetFound.Remove(it->added);
    a->OnTargetLost.Remove(it->removed);
  }
  casts_.erase(it);
}

// Ends the cast's own action; reactions listed under the same number go on.
void Skill::StopCast(std::int16_t useNumber) {
  Cast* cast = FindCast(useNumber);
  if (!cast) return;
  // Saved now, because ReleaseCast erases the entry that cast points to.
  const common::ActionRun run = cast->run;
  // A stopped action never reports its end, so the cast is let go here:
  // otherwise its handlers would stay on the pooled instance.
  ReleaseCast(useNumber);
  if (ActionManager::hasInstance()) ActionManager::Instance()->StopAction(run);
}

Skill::Cast* Skill::RegisteredCast(const Action* action) {
  Cast* cast = FindCast(action);
  if (!cast) logging::Warn(kTag, "{}", kNotRegistered);
  return cast;
}

void Skill::HandleFinished(Action* action) {
  if (Cast* cast = RegisteredCast(action)) ReleaseCast(cast->useNumber);
}

void Skill::HandleReactionTargetAdded(engine::Object* object, Action* action) {
  Cast* cast = RegisteredCast(action);
  CharacterCache* target = cast && object ? object->GetComponent<CharacterCache>() : nullptr;
  if (!target) return;
  // Copied, because starting a reaction and raising events can change casts_ and leave the pointer
  // invalid.
  const std::int16_t n = cast->useNumber;
  // ExecuteReaction returns nothing, so the grown list is the sign that a reaction was added. A
  // target reported twice under one number raises no second event.
  const std::size_t before = reactions_.size();
  ExecuteReaction(cast->context->SourceCache(), target, n);
  if (reactions_.size() == before) return;
  ReactionExecuted.Invoke(this, reactions_.back().context, n);
}

void Skill::HandleReactionTargetRemoved(engine::Object* object, Action* action) {
  Cast* cast = RegisteredCast(action);
  CharacterCache* target = cast && object ? object->GetComponent<CharacterCache>() : nullptr;
  if (!target) return;
  const std::int16_t n = cast->useNumber;
  RemoveReaction(target, n);
  // Raised even if no reaction was listed for this target.
  ReactionRemoved.Invoke(this, target, n);
}

// Stops every cast aimed at the dead character, not just the one whose watch fired. As UseSkill
// aims a cast at its caster, the caster's own death ends it too, provided endOnDeath is set at
// that moment.
void Skill::HandleDied(HealthController* health) {
  if (!endOnDeath || !health) return;
  StopCastsOn(health->GetComponent<CharacterCache>());
}

void Skill::StopCastsOn(const CharacterCache* target) {
  // The numbers are gathered first, since StopCast erases from casts_ and would upset a loop over
  // it.
  scratch_.clear();
  for (const Cast& c : casts_)
    if (c.context && c.context->TargetCache() == target) scratch_.push_back(c.useNumber);
  for (std::int16_t n : scratch_) StopCast(n);
}

// First ends the reactions to the leaving character's casts, raising ReactionRemoved for each,
// then stops the casts aimed at that character. A reaction's caster is known through its cast, so
// the cast must still be listed to be matched.
void Skill::HandlePlayerLeft(CharacterCache* character) {
  scratch_.clear();
  for (const Reaction& r : reactions_) {
    const Cast* cast = FindCast(r.useNumber);
    if (cast && cast->context && cast->context->SourceCache() == character &&
        std::find(scratch_.begin(), scratch_.end(), r.useNumber) == scratch_.end())
      scratch_.push_back(r.useNumber);
  }
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    const std::int16_t n = scratch_[i];
    // Goes backwards so that an erase does not shift entries still to be visited: with numbers 7,
    // 8, 7 and n = 7, index 2 goes, 1 is skipped, 0 goes. Listeners may remove more entries, hence
    // the second check of j against the size.
    for (std::size_t j = reactions_.size(); j-- > 0;) {
      if (j >= reactions_.size() || reactions_[j].useNumber != n) continue;
      // Null if the character is already gone; listeners then receive null.
      CharacterCache* target = reactions_[j].target.Get();
      const common::ActionRun run = reactions_[j].run;
      reactions_.erase(reactions_.begin() + static_cast<std::ptrdiff_t>(j));
      if (ActionManager::hasInstance()) ActionManager::Instance()->StopAction(run);
      ReactionRemoved.Invoke(this, target, n);
    }
  }
  // Comes last, because the search above reads the source from casts that this call removes.
  StopCastsOn(character);
}

// Raises no ReactionRemoved. Both loops look at the last entry afresh each round, so entries that
// a callback removes meanwhile do no harm.
void Skill::ReleaseAll() {
  while (!casts_.empty()) StopCast(casts_.back().useNumber);
  while (!reactions_.empty()) {
    const common::ActionRun run = reactions_.back().run;
    reactions_.pop_back();
    if (ActionManager::hasInstance()) ActionManager::Instance()->StopAction(run);
  }
}

}  // namespace orvane::gralmok
