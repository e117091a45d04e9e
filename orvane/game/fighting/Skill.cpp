#include "orvane/game/fighting/Skill.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {
namespace {
constexpr const char* kTag = "skills";

common::ActionParamsPtr Context(common::CharacterCache& source, common::CharacterCache& target,
                                const std::shared_ptr<const SkillData>& data, int level) {
  auto params = common::ActionParamsFactory::CreateActionParams(
      &source.GetObject(), &target.GetObject(), source.GetCachedComponent<common::IStatsProvider>());
  SkillData::FillContext(*params, data, level, std::make_shared<common::SkillParameters>());
  return params;
}
}  // namespace

Skill::~Skill() {
  for (Execution& e : executions_) Unsubscribe(e);
}

bool Skill::Use(common::CharacterCache& caster) {
  if (IsEmpty()) return false;
  common::ActionManager* manager = common::ActionManager::Instance();
  common::Action* tmpl = manager ? manager->GetTemplate(action) : nullptr;
  if (!tmpl) return false;
  Execution e;
  e.source = &caster;
  e.context = Context(caster, caster, skillData.Shared(), level);
  executions_.push_back(std::move(e));
  const std::size_t index = executions_.size() - 1;
  // Listening starts before the cast does: its first target check runs
  // within the call.
  bool handedOut = false;
  manager->ExecuteAction(tmpl, executions_[index].context, true, [&](common::Action& a) {
    handedOut = true;
    Execution& run = executions_[index];
    run.run = common::ActionRun(a);
    run.instance = &a;
    run.completed = a.OnCompleted.Add([this](common::Action* done) { Completed(done); });
    run.found = a.OnTargetFound.Add([this](engine::Object* o, common::Action* from) { Found(o, from); });
    run.lost = a.OnTargetLost.Add([this](engine::Object* o, common::Action* from) { Lost(o, from); });
  });
  if (!handedOut) {
    executions_.erase(executions_.begin() + static_cast<std::ptrdiff_t>(index));
    return false;
  }
  return true;
}

void Skill::Interrupt() {
  std::vector<Execution> running;
  running.swap(executions_);
  common::ActionManager* manager = common::ActionManager::Instance();
  for (Execution& e : running) {
    Unsubscribe(e);
    if (manager) manager->StopAction(e.run);
  }
}

Skill::Execution* Skill::Find(common::Action* instance) {
  for (Execution& e : executions_)
    if (e.run.Get() == instance) return &e;
  return nullptr;
}

void Skill::Unsubscribe(Execution& e) {
  if (common::Action* a = e.instance.Get()) {
    a->OnCompleted.Remove(e.completed);
    a->OnTargetFound.Remove(e.found);
    a->OnTargetLost.Remove(e.lost);
  }
}

void Skill::Completed(common::Action* instance) {
  auto it = std::find_if(executions_.begin(), executions_.end(),
                         [&](const Execution& e) { return e.instance.Get() == instance; });
  if (it == executions_.end()) return;
  // The pooled instance goes to another run next; it must not call back here.
  Unsubscribe(*it);
  executions_.erase(it);
}

void Skill::Found(engine::Object* object, common::Action* instance) {
  Execution* e = Find(instance);
  if (!e) {
    logging::Warn(kTag, "{}", kNotRegistered);
    return;
  }
  common::CharacterCache* found = object ? object->GetComponent<common::CharacterCache>() : nullptr;
  common::CharacterCache* source = e->source.Get();
  if (!found || !source || reaction.empty()) return;
  for (const Reaction& r : e->reactions)
    if (r.key == found) return;  // one reaction per character and cast
  common::ActionManager* manager = common::ActionManager::Instance();
  common::Action* tmpl = manager ? manager->GetTemplate(reaction) : nullptr;
  if (!tmpl) return;
  common::ActionRun run =
      manager->ExecuteAction(tmpl, Context(*source, *found, skillData.Shared(), level), true);
  e = Find(instance);  // the reaction may have changed the list
  if (e) e->reactions.push_back({found, run});
}

void Skill::Lost(engine::Object* object, common::Action* instance) {
  Execution* e = Find(instance);
  if (!e) {
    logging::Warn(kTag, "{}", kNotRegistered);
    return;
  }
  common::CharacterCache* lost = object ? object->GetComponent<common::CharacterCache>() : nullptr;
  if (!lost) return;
  auto it = std::find_if(e->reactions.begin(), e->reactions.end(),
                         [&](const Reaction& r) { return r.key == lost; });
  if (it == e->reactions.end()) return;
  const common::ActionRun run = it->run;
  e->reactions.erase(it);
  if (common::ActionManager* manager = common::ActionManager::Instance()) manager->StopAction(run);
}

}  // namespace orvane::gralmok
