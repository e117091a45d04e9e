/*
 * Keeps a world's enabled animators and players in two lists and advances them from a phase hook,
 * animators first. Each component stores its own index in systemSlot_, which adding, removing and
 * compacting must keep in step with the list. While a step runs, removal leaves a null entry, and
 * the outermost step closes the gaps at its end.
 */
#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/AnimationComponents.hpp"
#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Animator.hpp"

namespace engine {

// Slot lists: a component keeps its index, so removal is O(1); a slot taken
// over by a copy of the component is told apart by checking the entry.
template <class T>
void AnimationSystem::AddTo(std::vector<T*>& list, T& item) {
  int& slot = item.systemSlot_;
  // Adding a component twice leaves one entry, so it is not advanced twice in a step.
  if (slot >= 0 && static_cast<std::size_t>(slot) < list.size() && list[slot] == &item) return;
  slot = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<T*>& list, T& item, bool stepping, std::size_t& holes) {
  int& slot = item.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size() || list[slot] != &item) {
    slot = -1;
    return;
  }
  if (stepping) {
    // Moving the last entry here could put it behind the running index, and it would miss this
    // step.
    list[slot] = nullptr;
    ++holes;
  } else {
    T* last = list.back();
    list[slot] = last;
    last->systemSlot_ = slot;
    list.pop_back();
  }
  // Must come after the move: when the item is itself the last entry, the lines above have just
  // written its old slot back.
  slot = -1;
}

template <class T>
void AnimationSystem::CompactList(std::vector<T*>& list, std::size_t& holes) {
  if (holes == 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < list.size(); ++r)
    if (list[r]) {
      list[w] = list[r];
      // [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
      list[w]->systemSlot_ = static_cast<int>(w);
      ++w;
    }
  list.resize(w);
  holes = 0;
}

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  RegisterAnimationComponents();
  hook_ = world_.AddPhaseHook(Phase::AfterLateFrame, [this] { Step(world_.GetTime().deltaTime); });
}

AnimationSystem::~AnimationSystem() { world_.RemovePhaseHook(hook_); }

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* s = world.FindService<AnimationSystem>()) return *s;
  return world.EmplaceService<AnimationSystem>(world);
}

void AnimationSystem::Add(Animator& a) { AddTo(animators_, a); }
void AnimationSystem::Remove(Animator& a) { RemoveFrom(animators_, a, stepping_ > 0, holes_); }
void AnimationSystem::Add(AnimationPlayer& p) { AddTo(players_, p); }
void AnimationSystem::Remove(AnimationPlayer& p) { RemoveFrom(players_, p, stepping_ > 0, playerHoles_); }

void AnimationSystem::Step(float dt) {
  // Players on unscaled time follow the world's value, whatever dt the caller passed.
  const float unscaled = world_.GetTime().unscaledDeltaTime;
  ++stepping_;
  // Indexes, not iterators: an event may switch on another animator.
  for (std::size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i]) a->Advance(dt);
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (AnimationPlayer* p = players_[i]) p->Advance(dt, unscaled);
  if (--stepping_ == 0) Compact();
}

void AnimationSystem::Compact() {
  CompactList(animators_, holes_);
  CompactList(players_, playerHoles_);
}

}  // namespace engine
