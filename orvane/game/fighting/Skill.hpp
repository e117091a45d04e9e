#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/ActionRun.hpp"
#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::common {
class Action;
class CharacterCache;
}  // namespace orvane::common

namespace orvane::gralmok {

// The skill of one slot: its cast action (whose target commands find the
// characters it acts on), the reaction run on each of them, its numbers and
// its level. A use builds the cast's context, runs the cast with the caster
// as source and target, and runs the reaction once per found character,
// stopping it when that character is lost.
class Skill {
 public:
  static constexpr const char* kNotRegistered =
      "Action instance is not registered to this Skill or has already been deleted.";

  Skill() = default;
  Skill(const Skill& o) : action(o.action), reaction(o.reaction), skillData(o.skillData), level(o.level) {}
  Skill& operator=(const Skill& o) {
    action = o.action;
    reaction = o.reaction;
    skillData = o.skillData;
    level = o.level;
    return *this;
  }
  ~Skill();

  // Nothing to cast: no action path.
  bool IsEmpty() const { return action.empty(); }
  // False when the cast's template cannot be had.
  bool Use(common::CharacterCache& caster);
  // Stops every running cast of this skill.
  void Interrupt();
  std::size_t RunningCount() const { return executions_.size(); }

  std::string action;    // the cast's template, by resource path
  std::string reaction;  // run on each found character; none when empty
  engine::AssetRef<SkillData> skillData;
  int level = 1;

 private:
  struct Reaction {
    common::CharacterCache* key = nullptr;  // identity, also once it is gone
    common::ActionRun run;
  };
  struct Execution {
    common::ActionRun run;
    // Kept apart from the run so the handlers come off the instance even
    // when its run was ended by someone else.
    engine::Ref<common::Action> instance;
    engine::Ref<common::CharacterCache> source;
    common::ActionParamsPtr context;
    engine::CallbackId completed = 0, found = 0, lost = 0;
    std::vector<Reaction> reactions;
  };
  Execution* Find(common::Action* instance);
  void Unsubscribe(Execution& e);
  void Completed(common::Action* instance);
  void Found(engine::Object* object, common::Action* instance);
  void Lost(engine::Object* object, common::Action* instance);

  std::vector<Execution> executions_;

  ENGINE_FIELDS(Skill, action, reaction, skillData, level)
};

}  // namespace orvane::gralmok
