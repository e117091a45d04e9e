#include "orvane/game/fighting/SkillReservations.hpp"

#include "orvane/game/fighting/Skill.hpp"

namespace orvane::gralmok {

SkillReservations::SkillReservations(engine::World& world) : world_(world) {
  hook_ = world_.AddPhaseHook(engine::Phase::EndOfFrame, [this] {
    if (!waiting_.empty()) ReserveWaiting();
  });
}

SkillReservations::~SkillReservations() { world_.RemovePhaseHook(hook_); }

SkillReservations& SkillReservations::Of(engine::World& world) {
  if (auto* reservations = world.FindService<SkillReservations>()) return *reservations;
  return world.EmplaceService<SkillReservations>(world);
}

void SkillReservations::Add(Skill& skill) { waiting_.emplace_back(&skill); }

void SkillReservations::ReserveWaiting() {
  // A reservation may build objects whose skills join the list: taken by
  // index, they are reserved in this pass too.
  for (std::size_t i = 0; i < waiting_.size(); ++i)
    if (Skill* skill = waiting_[i].Get()) skill->ReserveRoom();
  waiting_.clear();  // keeps its room for the next skills built
}

}  // namespace orvane::gralmok
