#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace orvane::common {
class Action;
}

namespace orvane::gralmok {

class Skill;

// Pooled instances of the actions of skills made during a frame, and cast
// contexts as many, made at the end of that frame for all of them in one
// pass: one a skill, up to kInstancesPerAction of one action, so that a room's characters casting at
// once build none in play. Made while each character is built, the instances
// would land among the character's own data; and a crowd of hundreds gets no
// more than it grows to by fighting, since every idle instance made ahead is
// one more its pool cycles through. A skill destroyed before the pass is
// skipped. One per world; main thread only.
class SkillReservations {
 public:
  static constexpr std::size_t kInstancesPerAction = 16;

  explicit SkillReservations(engine::World& world);
  ~SkillReservations();
  SkillReservations(const SkillReservations&) = delete;
  SkillReservations& operator=(const SkillReservations&) = delete;

  static SkillReservations& Of(engine::World& world);

  // O(1); the skill's action gets its instance at the end of the frame.
  void Add(Skill& skill);
  std::size_t Waiting() const { return waiting_.size(); }
  // Reserves for every skill added so far, as the end of a frame does.
  void ReserveWaiting();
  // Instances reserved so far for skills with this action.
  std::size_t Reserved(const common::Action* action) const;

 private:
  void ReserveFor(Skill& skill);

  engine::World& world_;
  engine::World::HookId hook_ = 0;
  std::vector<engine::Ref<Skill>> waiting_;
  std::vector<std::pair<const common::Action*, std::size_t>> reserved_;
};

}  // namespace orvane::gralmok
