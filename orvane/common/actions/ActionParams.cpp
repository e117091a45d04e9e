/*
 * Holds a run's values in a slot array of which only the first used_ entries are live. Set
 * overwrites a matching key or takes the next slot, Find scans the live slots, and the typed
 * getters check what the variant holds. Clear rewinds used_ and keeps the slots and their key
 * storage for the next run.
 */
#include "orvane/common/actions/ActionParams.hpp"

#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ActionParams& ActionParams::SetSource(engine::Object* source) {
  Set(SOURCE, engine::Ref<engine::Object>(source));
  if (source) sourceCache_ = source->GetComponent<CharacterCache>();
  return *this;
}

ActionParams& ActionParams::SetTarget(engine::Object* target) {
  Set(TARGET, engine::Ref<engine::Object>(target));
  if (target) targetCache_ = target->GetComponent<CharacterCache>();
  return *this;
}

float ActionParams::GetActionDuration() const {
  float seconds = -1.0f;
  return TryGetFloat(ACTION_DURATION, seconds) ? seconds : -1.0f;
}

ActionParams& ActionParams::Set(std::string_view key, ActionValue value) {
  // Read before value is moved into its entry below. The raw pointer stays valid because that
  // entry's shared_ptr keeps the parameters alive; a value of another type sets it to null.
  if (key == SKILL_CONFIG_PARAMETERS) {
    const auto* p = std::get_if<std::shared_ptr<const SkillParameters>>(&value);
    skillParameters_ = p ? p->get() : nullptr;
  }
  for (std::size_t i = 0; i < used_; ++i)
    if (entries_[i].key == key) {
      entries_[i].value = std::move(value);
      return *this;
    }
  // Grows only when every slot is live: with 16 reserved slots, the 17th distinct key is the first
  // to add one.
  if (used_ == entries_.size()) entries_.emplace_back();
  Entry& e = entries_[used_++];
  e.key.assign(key);
  e.value = std::move(value);
  return *this;
}

// The pointer is good only until the next Set or Clear, as Set may grow the array and move the
// entries.
const ActionValue* ActionParams::Find(std::string_view key) const {
  for (std::size_t i = 0; i < used_; ++i)
    if (entries_[i].key == key) return &entries_[i].value;
  return nullptr;
}

bool ActionParams::TryGetFloat(std::string_view key, float& out) const {
  const ActionValue* v = Find(key);
  if (!v) return false;
  if (const float* f = std::get_if<float>(v)) {
    out = *f;
    return true;
  }
  // A bool is not taken as a number, and out stays untouched on failure.
  if (const std::int32_t* i = std::get_if<std::int32_t>(v)) {
    out = static_cast<float>(*i);
    return true;
  }
  return false;
}

// Does not narrow: a stored float 2.0 gives false here, while TryGetFloat accepts an int.
bool ActionParams::TryGetInt(std::string_view key, std::int32_t& out) const {
  const ActionValue* v = Find(key);
  if (!v) return false;
  if (const std::int32_t* i = std::get_if<std::int32_t>(v)) {
    out = *i;
    return true;
  }
  return false;
}

engine::Object* ActionParams::GetObject(std::string_view key) const {
  const ActionValue* v = Find(key);
  if (!v) return nullptr;
  const auto* r = std::get_if<engine::Ref<engine::Object>>(v);
  return r ? r->Get() : nullptr;
}

engine::Transform* ActionParams::GetTransform(std::string_view key) const {
  const ActionValue* v = Find(key);
  if (!v) return nullptr;
  // Takes either a transform or an object, whose own transform is then used; GetObject accepts
  // only an object.
  if (const auto* t = std::get_if<engine::Ref<engine::Transform>>(v)) return t->Get();
  if (const auto* o = std::get_if<engine::Ref<engine::Object>>(v))
    return o->Get() ? &o->Get()->GetTransform() : nullptr;
  return nullptr;
}

int ActionParams::IncreaseTargetCount(engine::Object* target) {
  for (Count& c : targetCounts_)
    if (c.raw == target) return ++c.count;
  targetCounts_.push_back(Count{engine::Ref<engine::Object>(target), target, 1});
  return 1;
}

int ActionParams::DecreaseTargetCount(engine::Object* target) {
  for (std::size_t i = 0; i < targetCounts_.size(); ++i) {
    Count& c = targetCounts_[i];
    if (c.raw != target) continue;
    // With a count of 2, the first call returns 1 and the second falls through, drops the entry
    // and returns 0.
    if (--c.count > 0) return c.count;
    // Fills the gap with the last entry instead of shifting the rest; order is free because
    // lookups compare raw.
    targetCounts_[i] = std::move(targetCounts_.back());
    targetCounts_.pop_back();
    return 0;
  }
  return -1;
}

int ActionParams::TargetCount(engine::Object* target) const {
  for (const Count& c : targetCounts_)
    if (c.raw == target) return c.count;
  return 0;
}

void ActionParams::Reserve(std::size_t values, std::size_t targets) {
  // The longest key of the game's contexts is SKILL_CONFIG_PARAMETERS.
  constexpr std::size_t kKeyRoom = 32;
  // The new slots lie beyond used_, so Find does not see them until Set fills them.
  if (entries_.size() < values) entries_.resize(values);
  for (Entry& e : entries_) e.key.reserve(kKeyRoom);
  targetCounts_.reserve(targets);
}

void ActionParams::Clear() {
  // Emptying each value releases the assets and parameters it shares, which an idle context would
  // otherwise keep alive.
  for (std::size_t i = 0; i < used_; ++i) entries_[i].value = std::monostate{};
  used_ = 0;
  targetCounts_.clear();
  sourceCache_ = nullptr;
  targetCache_ = nullptr;
  // Must go with the entries, since the shared_ptr that kept its object alive has just been
  // dropped.
  skillParameters_ = nullptr;
}

}  // namespace orvane::common
