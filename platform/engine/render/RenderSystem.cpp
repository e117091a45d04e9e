/*
 * Steps a world's particle systems and expires debug shapes from two phase hooks. Each
 * ParticleSystem stores its own index in the list, so adding and removing need no search. Removal
 * during a step leaves a null hole, and the outermost Step closes the holes when it ends.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/render/DebugDraw.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderComponents.hpp"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {
  RegisterRenderComponents();
  stepHook_ = world_.AddPhaseHook(Phase::AfterLateFrame, [this] { Step(world_.GetTime().deltaTime); });
  endHook_ = world_.AddPhaseHook(Phase::EndOfFrame, [this] {
    if (auto* d = world_.FindService<DebugDraw>())
      d->Expire(world_.GetTime().time + world_.GetTime().deltaTime);
  });
}

// Both hooks capture this, so they must be gone before the object is.
RenderSystem::~RenderSystem() {
  world_.RemovePhaseHook(stepHook_);
  world_.RemovePhaseHook(endHook_);
}

RenderSystem& RenderSystem::Of(World& world) {
  if (auto* s = world.FindService<RenderSystem>()) return *s;
  // Emplaced with the world as an argument, since the constructor needs it.
  return world.EmplaceService<RenderSystem>(world);
}

void RenderSystem::Add(ParticleSystem& p) {
  int& slot = p.systemSlot_;
  // The slot counts only if the list really holds this system there, so a second Add does nothing
  // and a stale index is not believed.
  if (slot >= 0 && static_cast<std::size_t>(slot) < particles_.size() && particles_[slot] == &p) return;
  slot = static_cast<int>(particles_.size());
  particles_.push_back(&p);
}

void RenderSystem::Remove(ParticleSystem& p) {
  int& slot = p.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= particles_.size() || particles_[slot] != &p) {
    slot = -1;
    return;
  }
  if (stepping_ > 0) {
    // Moving entries now could make the running loop skip one, so the place is only emptied.
    particles_[slot] = nullptr;
    ++holes_;
  } else {
    // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
    ParticleSystem* last = particles_.back();
    particles_[slot] = last;
    last->systemSlot_ = slot;
    particles_.pop_back();
  }
  // Must come last: slot refers to the system's own field, which is still read above and is
  // written again when the system is itself the last entry.
  slot = -1;
}

void RenderSystem::Step(float dt) {
  ++stepping_;
  // Index and size are read anew each turn, so a system added during the pass is stepped in it
  // too, even if the vector reallocates.
  for (std::size_t i = 0; i < particles_.size(); ++i)
    if (ParticleSystem* p = particles_[i]) p->Simulate(dt);
  // Only the outermost step compacts, as an outer loop still relies on its index. A, null, C
  // becomes A, C, with C's slot changed from 2 to 1.
  if (--stepping_ == 0 && holes_ > 0) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < particles_.size(); ++r)
      if (particles_[r]) {
        particles_[w] = particles_[r];
        particles_[w]->systemSlot_ = static_cast<int>(w);
        ++w;
      }
    particles_.resize(w);
    holes_ = 0;
  }
}

}  // namespace engine
