/*
 * Queues skills as they are added and, at the end of the frame, reserves action instances and cast
 * contexts for them. The constructor's hook drains the queue through ReserveFor, which keeps a
 * running count per action. These counts are not lowered again, so the cap spans the life of the
 * service, not a single frame.
 */
#include "orvane/game/fighting/SkillReservations.hpp"

#include <algorithm>

#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/game/fighting/Skill.hpp"

namespace orvane::gralmok {

SkillReservations::SkillReservations(engine::World& world) : world_(world) {
  hook_ = world_.AddPhaseHook(engine::Phase::EndOfFrame, [this] {
    if (!waiting_.empty()) ReserveWaiting();
  });
}

// The hook captures this object, so it must not outlive it.
SkillReservations::~SkillReservations() { world_.RemovePhaseHook(hook_); }

SkillReservations& SkillReservations::Of(engine::World& world) {
  if (auto* reservations = world.FindService<SkillReservations>()) return *reservations;
  return world.EmplaceService<SkillReservations>(world);
}

void SkillReservations::Add(Skill& skill) { waiting_.emplace_back(&skill); }

void SkillReservations::ReserveWaiting() {
  // Reserving builds action instances, not skills, so the list holds still.
  for (const engine::Ref<Skill>& waiting : waiting_)
    if (Skill* skill = waiting.Get()) ReserveFor(*skill);
  waiting_.clear();  // keeps its room for the next skills built
}

void SkillReservations::ReserveFor(Skill& skill) {
  common::Action* action = skill.ActionTemplate();
  if (!action) return;
  auto it =
      std::find_if(reserved_.begin(), reserved_.end(), [&](const auto& r) { return r.first == action; });
  // The insertion may move the storage, so the iterator is replaced by the one returned for the
  // new entry.
  if (it == reserved_.end()) it = reserved_.insert(reserved_.end(), {action, 0});
  if (it->second >= kInstancesPerAction) return;
  // Raised first because the context call below passes the running total: the third skill of an
  // action asks for three contexts, but the pool for just one more instance.
  ++it->second;
  common::ActionManager::Instance()->Reserve(action, 1);
  // A cast fills a context as well as an instance.
  skill.ReserveCastContexts(it->second);
}

std::size_t SkillReservations::Reserved(const common::Action* action) const {
  auto it =
      std::find_if(reserved_.begin(), reserved_.end(), [&](const auto& r) { return r.first == action; });
  return it == reserved_.end() ? 0 : it->second;
}

}  // namespace orvane::gralmok
