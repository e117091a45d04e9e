#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace orvane::gralmok {

class Skill;

// Room for a cast and a reaction of every skill made during a frame (two cast
// contexts and one pooled instance each of its action and reaction), made at
// the end of that frame for all of them in one pass, so that play builds
// none. Made while each character is built, those objects would land among
// the character's own data, and a fight of many characters runs measurably
// slower for it; made afterwards they lie together. A skill destroyed before
// the pass is skipped. One per world; main thread only.
class SkillReservations {
 public:
  explicit SkillReservations(engine::World& world);
  ~SkillReservations();
  SkillReservations(const SkillReservations&) = delete;
  SkillReservations& operator=(const SkillReservations&) = delete;

  static SkillReservations& Of(engine::World& world);

  // O(1); the skill gets its room at the end of the frame.
  void Add(Skill& skill);
  std::size_t Waiting() const { return waiting_.size(); }
  // Makes the room of every skill added so far, as the end of a frame does.
  void ReserveWaiting();

 private:
  engine::World& world_;
  engine::World::HookId hook_ = 0;
  std::vector<engine::Ref<Skill>> waiting_;
};

}  // namespace orvane::gralmok
