#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Asset.hpp"
#include "orvane/common/actions/SkillParameters.hpp"

namespace orvane::common {

class CharacterCache;

// One value of an action's context.
using ActionValue = std::variant<std::monostate, float, std::int32_t, bool, engine::Ref<engine::Object>,
                                 engine::Ref<engine::Transform>, std::shared_ptr<const SkillParameters>,
                                 std::shared_ptr<const engine::Asset>>;

// The context of one action run: values by string key (who acts, on whom, the
// skill's numbers), the source's and target's character caches, and how many
// target commands of the run see each object. The party that starts an action
// makes it and hands it over; the action, its commands and the modifiers it
// adds share it. Clear() empties it for another run without giving back its
// storage, so a caller that reuses one allocates nothing.
class ActionParams {
 public:
  static constexpr std::string_view ACTION_DURATION = "actionDuration";
  static constexpr std::string_view SKILL_CONFIG_PARAMETERS = "SKILL_CONFIG_PARAMETERS";
  static constexpr std::string_view SOURCE = "source";
  static constexpr std::string_view TARGET = "target";

  ActionParams& SetSource(engine::Object* source);
  ActionParams& SetTarget(engine::Object* target);
  engine::Object* GetSource() const { return GetObject(SOURCE); }
  engine::Object* GetTarget() const { return GetObject(TARGET); }
  CharacterCache* SourceCache() const { return sourceCache_.Get(); }
  CharacterCache* TargetCache() const { return targetCache_.Get(); }

  ActionParams& SetActionDuration(float seconds) { return Set(ACTION_DURATION, seconds); }
  // -1 when absent.
  float GetActionDuration() const;

  ActionParams& Set(std::string_view key, ActionValue value);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const ActionValue* Find(std::string_view key) const;
  // A number under the key (an int reads as a float); false when absent or
  // not a number.
  bool TryGetFloat(std::string_view key, float& out) const;
  bool TryGetInt(std::string_view key, std::int32_t& out) const;
  engine::Object* GetObject(std::string_view key) const;
  engine::Transform* GetTransform(std::string_view key) const;
  const SkillParameters* GetSkillParameters() const { return skillParameters_; }
  // A data object (such as the skill's data) under the key, as a T.
  template <class T>
  const T* GetAsset(std::string_view key) const {
    const ActionValue* v = Find(key);
    if (!v) return nullptr;
    const auto* p = std::get_if<std::shared_ptr<const engine::Asset>>(v);
    return p ? dynamic_cast<const T*>(p->get()) : nullptr;
  }

  // Counts of the objects target commands see: a new object starts at 1.
  int IncreaseTargetCount(engine::Object* target);
  // -1 when the object has no count; 0 when its count ends (it is dropped).
  int DecreaseTargetCount(engine::Object* target);
  int TargetCount(engine::Object* target) const;

  // Forgets every value, cache and count, keeping the storage.
  void Clear();
  // Storage for this many values (their keys with room for any key the game
  // uses) and target counts, so that a context made ahead fills without
  // allocating.
  void Reserve(std::size_t values, std::size_t targets);

 private:
  struct Entry {
    std::string key;
    ActionValue value;
  };
  struct Count {
    engine::Ref<engine::Object> object;
    engine::Object* raw = nullptr;  // the identity, also once the object is gone
    int count = 0;
  };

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
  std::vector<Count> targetCounts_;
  engine::Ref<CharacterCache> sourceCache_;
  engine::Ref<CharacterCache> targetCache_;
  // The skill's numbers as the entry under SKILL_CONFIG_PARAMETERS holds
  // them: effects read them every frame.
  const SkillParameters* skillParameters_ = nullptr;
};

using ActionParamsPtr = std::shared_ptr<ActionParams>;

}  // namespace orvane::common
