/*
 * Keeps a character's skills in numbered slots, each holding a Skill object of its own, and
 * decides when one may be cast. Slots are filled from templates, once for a player and from the
 * character data for others, and the events of each slotted skill are passed on as the
 * controller's own. A local cast goes from UseSkill through TryUseSkill to the skill, then starts
 * the slot's cooldown and a casting lock that a delayed call to SuspendCasting lifts. Replayed
 * casts enter through ForceSkillByID and touch neither the cooldown nor the lock.
 */
#include "orvane/game/fighting/SkillController.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/game/fighting/ISkillsData.hpp"

namespace orvane::gralmok {

using common::CharacterCache;

ENGINE_COMPONENT(SkillController);
ENGINE_TYPE(SkillController);
// TryUseSkill schedules this method by its name in a string, so the two names must change
// together.
ENGINE_METHOD(SkillController, SuspendCasting);

namespace {
constexpr const char* kControllerTag = "skills";
}

void SkillController::OnCreate() { cache_ = GetComponent<CharacterCache>(); }

void SkillController::OnEnable() {
  initializer_ = GetComponent<common::CharacterInitializer>();
  common::CharacterInitializer* initializer = initializer_.Get();
  // From here a character other than a player, if it has no data yet, waits for this event to get
  // its slots.
  if (initializer)
    initializedId_ = initializer->OnCharacterInitialized.Add(this, &SkillController::OnCharacterDataAssigned);
  if (setUp_) return;
  // Data that arrived while the controller was off is not sent again.
  if (initializer && initializer->CharacterData()) {
    OnCharacterDataAssigned(initializer->CharacterData());
    return;
  }
  // A player's slots come from its template, not its data, and a player
  // placed in a scene is never given data: it must not wait for it.
  CharacterCache* cache = cache_.Get();
  if (!initializer || (cache && cache->IsPlayer())) SetUpSkills();
}

void SkillController::OnDisable() {
  if (common::CharacterInitializer* initializer = initializer_.Get())
    initializer->OnCharacterInitialized.Remove(initializedId_);
  initializedId_ = 0;
  if (characterData_) characterData_->OnCharacterDataChange.Remove(dataChangedId_);
  dataChangedId_ = 0;
}

void SkillController::OnCharacterDataAssigned(const std::shared_ptr<common::SpecificCharacterData>& data) {
  // Taken off the old data first; otherwise data assigned twice would call the handler twice per
  // change.
  if (characterData_) characterData_->OnCharacterDataChange.Remove(dataChangedId_);
  characterData_ = data;
  if (data) dataChangedId_ = data->OnCharacterDataChange.Add(this, &SkillController::OnCharacterDataChanged);
  CharacterCache* cache = cache_.Get();
  const bool player = cache && cache->IsPlayer();
  if (!player) {
    // Data that is null or offers no skills gives an empty list, which leaves the character with
    // no slots.
    const auto* skills = dynamic_cast<const ISkillsData*>(data.get());
    activeSkills = skills ? skills->Skills() : std::vector<engine::AssetRef<engine::Template>>{};
  }
  // A player's slots do not depend on its data: set up once they stay.
  if (!player || !setUp_) SetUpSkills();
}

void SkillController::OnCharacterDataChanged() {
  // Must come before the slots are reassigned: clearing a slot destroys its skill object, while
  // overwriting the list would only drop the references and leave the objects under the character.
  for (int i = 0; i < SlotCount(); ++i) SetActiveSkill(i, nullptr);
  CharacterCache* cache = cache_.Get();
  if (cache && !cache->IsPlayer()) {
    const auto* data = dynamic_cast<const ISkillsData*>(characterData_.get());
    const std::vector<engine::AssetRef<engine::Template>> skills =
        data ? data->Skills() : std::vector<engine::AssetRef<engine::Template>>{};
    slots_.assign(skills.size(), {});
    relays_.assign(skills.size(), {});
    for (std::size_t i = 0; i < skills.size(); ++i) SetActiveSkill(static_cast<int>(i), skills[i].Get());
  }
  FitCooldowns();
}

// Starts over: old skills are destroyed, new ones placed and all cooldowns made ready. Unlike
// SetActiveSkill, it does not raise ActiveSkillSet.
void SkillController::SetUpSkills() {
  for (int i = 0; i < SlotCount(); ++i) {
    Unsubscribe(i);
    if (Skill* old = slots_[static_cast<std::size_t>(i)].Get()) old->Destroy();
  }
  BuildSlots(activeSkills);
  cooldowns_.assign(slots_.size(), kEmptySlotCooldown);
  cooldownsLeft_.assign(slots_.size(), 0.0f);
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (Skill* s = slots_[i].Get()) cooldowns_[i] = s->Cooldown();
  setUp_ = true;
}

void SkillController::BuildSlots(const std::vector<engine::AssetRef<engine::Template>>& templates) {
  slots_.assign(templates.size(), {});
  relays_.assign(templates.size(), {});
  for (std::size_t i = 0; i < templates.size(); ++i) {
    // An empty path means a slot left empty on purpose, so it is not logged. Indices are kept:
    // with templates A, none, B, the skills land in slots 0 and 2.
    if (templates[i].Path().empty()) continue;
    const engine::Template* t = templates[i].Get();
    if (!t) {
      logging::Error(kControllerTag, "Skill template '{}' of {} is missing; slot {} stays empty.",
                     templates[i].Path(), Name(), i);
      continue;
    }
    slots_[i] = Place(t);
    Subscribe(static_cast<int>(i));
  }
}

// Only grows the cooldown lists, so known slots keep their remaining time. Going from 3 to 5
// slots, entries 0 to 2 stay as they are, and 3 and 4 take their skill's cooldown with nothing
// left to wait.
void SkillController::FitCooldowns() {
  const std::size_t n = slots_.size();
  if (cooldowns_.size() >= n) return;
  const std::size_t old = cooldowns_.size();
  cooldowns_.resize(n, kEmptySlotCooldown);
  cooldownsLeft_.resize(n, 0.0f);
  for (std::size_t i = old; i < n; ++i)
    if (Skill* s = slots_[i].Get()) cooldowns_[i] = s->Cooldown();
}

Skill* SkillController::Place(const engine::Template* skillTemplate) {
  if (!skillTemplate) return nullptr;
  engine::Object* o = engine::Instantiate(*skillTemplate, &GetTransform());
  if (!o) return nullptr;
  Skill* skill = o->GetComponent<Skill>();
  // The copy already exists in the world at this point, so it has to be destroyed before null is
  // returned.
  if (!skill) {
    logging::Error(kControllerTag, "Template '{}' has no Skill on its root.", skillTemplate->ResourcePath());
    engine::DestroyImmediate(o);
  }
  return skill;
}

// Keeps the callback ids under the slot's index, so relays_ must be as long as slots_. Unsubscribe
// needs these ids while the skill is still in its slot.
void SkillController::Subscribe(int slot) {
  Skill* s = SkillAt(slot);
  if (!s) return;
  Relays& r = relays_[static_cast<std::size_t>(slot)];
  r.used = s->ActionExecuted.Add(
      [this](Skill* k, const common::ActionParamsPtr& c, std::int16_t n) { SkillUsed.Invoke(k, c, n); });
  r.reaction = s->ReactionExecuted.Add([this](Skill* k, const common::ActionParamsPtr& c, std::int16_t n) {
    SkillReactionUsed.Invoke(k, c, n);
  });
  r.removed = s->ReactionRemoved.Add(
      [this](Skill* k, CharacterCache* t, std::int16_t n) { SkillReactionRemoved.Invoke(k, t, n); });
}

void SkillController::Unsubscribe(int slot) {
  Skill* s = SkillAt(slot);
  if (!s) return;
  Relays& r = relays_[static_cast<std::size_t>(slot)];
  s->ActionExecuted.Remove(r.used);
  s->ReactionExecuted.Remove(r.reaction);
  s->ReactionRemoved.Remove(r.removed);
  r = {};
}

Skill* SkillController::SkillAt(int slot) const {
  return ValidSlot(slot) ? slots_[static_cast<std::size_t>(slot)].Get() : nullptr;
}

// A null template empties the slot. So does one without a Skill on its root, since the copy is
// then null when it is handed on.
void SkillController::SetActiveSkill(int slot, const engine::Template* skillTemplate) {
  if (!ValidSlot(slot)) {
    logging::Error(kControllerTag, "Incorrect skill slotId ({}). Nothing will happen.", slot);
    return;
  }
  Skill* copy = nullptr;
  if (skillTemplate) {
    engine::Object* o = engine::Instantiate(*skillTemplate);
    copy = o ? o->GetComponent<Skill>() : nullptr;
    if (o && !copy) {
      logging::Error(kControllerTag, "Template '{}' has no Skill on its root.",
                     skillTemplate->ResourcePath());
      engine::DestroyImmediate(o);
    }
  }
  SetActiveSkillInstance(slot, copy);
  // A copy the slot turned down (the same skill is there) must not linger.
  if (copy && SkillAt(slot) != copy) copy->Destroy();
}

// The slot takes over the instance and destroys it when another replaces it. If the slot already
// holds a skill with the same id, nothing changes, no event is raised and the instance stays with
// the caller. Cooldowns are not reset: with 3 seconds left on the slot, the new skill waits them
// out too.
void SkillController::SetActiveSkillInstance(int slot, Skill* instance) {
  if (!ValidSlot(slot)) {
    logging::Error(kControllerTag, "Incorrect skill slotId ({}). Nothing will happen.", slot);
    return;
  }
  auto& entry = slots_[static_cast<std::size_t>(slot)];
  if (Skill* old = entry.Get()) {
    if (instance && instance->SkillID() == old->SkillID()) return;
    Unsubscribe(slot);
    old->Destroy();
  }
  entry = instance;
  if (instance) {
    instance->GetTransform().SetParent(&GetTransform(), false);
    Subscribe(slot);
  }
  ActiveSkillSet.Invoke(instance, slot);
}

float SkillController::GetSkillCooldown(int slot) const {
  // The cooldown lists may be longer than the slots after a change to data with fewer skills, so
  // both lengths are checked.
  if (slot < 0 || static_cast<std::size_t>(slot) >= cooldowns_.size() || slot >= SlotCount())
    return kNoSlotCooldown;
  return cooldowns_[static_cast<std::size_t>(slot)];
}

float SkillController::GetSkillCooldownLeft(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= cooldownsLeft_.size() || slot >= SlotCount())
    return GetSkillCooldown(slot);
  return cooldownsLeft_[static_cast<std::size_t>(slot)];
}

bool SkillController::UseSkill(int slot) {
  // These two conditions are checked only here; TryUseSkill itself looks at neither.
  if (isCasting_ || !skillsEnabled) return false;
  return TryUseSkill(slot, true);
}

bool SkillController::TryUseSkill(int slot, bool notify) {
  if (!ValidSlot(slot)) {
    logging::Error(kControllerTag, "Incorrect skill slotId ({}). Nothing will happen.", slot);
    return false;
  }
  Skill* skill = SkillAt(slot);
  if (!skill) {
    logging::Error(kControllerTag, "Skill slot ({}) is empty. Nothing will happen.", slot);
    return false;
  }
  CharacterCache* cache = cache_.Get();
  if (!cache) return false;
  // Makes sure that the slot has an entry in both cooldown lists before they are indexed below.
  FitCooldowns();
  const auto i = static_cast<std::size_t>(slot);
  if (cooldownsLeft_[i] > 0.0f) return false;
  skill->UseSkill(*cache);
  // Read after the cast, so a cooldown that the skill sets while casting is the one that counts.
  cooldowns_[i] = skill->Cooldown();
  cooldownsLeft_[i] = skill->Cooldown();
  // Set before the events below, so a listener that calls UseSkill is refused until the casting
  // time is over.
  isCasting_ = true;
  SkillCast.Invoke(skill->SkillID());
  if (notify) SkillActivated.Invoke(this, skill, slot);
  Invoke("SuspendCasting", skill->CastingTime());
  return true;
}

void SkillController::SuspendCasting() {
  // Cleared before the event, so a listener may cast again at once, from any slot whose cooldown
  // has run out.
  isCasting_ = false;
  CastingEnded.Invoke();
}

void SkillController::OnFrame() {
  const float dt = GetWorld().GetTime().deltaTime;
  // Cooldowns run on during a cast. The floor of 0 catches the last step: 0.01 left and a frame of
  // 0.016 give 0, not -0.006.
  for (float& left : cooldownsLeft_)
    if (left > 0.0f) left = std::max(left - dt, 0.0f);
}

void SkillController::ForceSkillByID(std::string_view skillID, int level, CharacterCache* target,
                                     std::int16_t useNumber, bool isReaction) {
  for (const auto& entry : slots_) {
    Skill* s = entry.Get();
    if (!s || s->SkillID() != skillID) continue;
    // Set before the run, so that it works with the level received; the skill keeps that level
    // afterwards. Only the first slot with a matching id is used, and an id found in no slot is
    // ignored without a log entry.
    s->SetSkillLevel(level);
    s->ForceAction(cache_.Get(), target, useNumber, isReaction);
    return;
  }
}

void SkillController::ForceRemoveSkillReaction(std::string_view skillID, CharacterCache* target,
                                               std::int16_t useNumber) {
  for (const auto& entry : slots_) {
    Skill* s = entry.Get();
    if (!s || s->SkillID() != skillID) continue;
    // The target alone would not be enough, since it may carry reactions from several casts of
    // this skill; the use number tells which one ends.
    s->RemoveReaction(target, useNumber);
    return;
  }
}

}  // namespace orvane::gralmok
