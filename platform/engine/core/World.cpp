/*
 * Runs a world frame by frame and takes it down in a fixed order. Step makes the world current on
 * the calling thread, advances the clocks, then interleaves the phase hooks with calls to the
 * frame driver. Removing a hook only marks it, and RunPhase frees marked hooks in the EndOfFrame
 * phase.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/ObjectRegistry.hpp"

namespace engine {
namespace {
thread_local World* tCurrent = nullptr;
}

World::World(WorldDef def) : def_(std::move(def)), random_(def_.seed) {
  time_.fixedDeltaTime = def_.fixedDeltaTime;
  startedAt_ = lastStep_ = std::chrono::steady_clock::now();
  objects_ = std::make_unique<ObjectRegistry>(*this);
  driver_ = objects_.get();
}

World::~World() {
  // Code run during teardown may call Get, which aborts when no world is current.
  Scope scope(*this);
  // Objects go first: their OnDestroy may still use services.
  objects_->DestroyAll();
  // Services may reach others while shutting down, so each stays findable
  // until its own turn comes.
  while (!creationOrder_.empty()) {
    // Taken off the list before it is destroyed, so a service created meanwhile is appended behind
    // it and destroyed by a later pass of this loop.
    std::unique_ptr<ServiceBase> last = std::move(creationOrder_.back());
    creationOrder_.pop_back();
    for (auto& s : slots_)
      if (s == last.get()) s = nullptr;
    last.reset();
  }
  objects_->DestroyAll();  // anything a service made while shutting down
  driver_ = nullptr;
  objects_.reset();
}

void World::SetFrameDriver(FrameDriver* driver) { driver_ = driver ? driver : objects_.get(); }

// The flag is set before the event goes out, so handlers already read the new state.
void World::SetPaused(bool paused) {
  paused_ = paused;
  objects_->SendAppPause(paused);
}

void World::SetFocused(bool focused) {
  focused_ = focused;
  objects_->SendAppFocus(focused);
}

void World::Quit() {
  // Raised before the event is sent, so a handler that calls Quit again returns here.
  if (quitRequested_) return;
  quitRequested_ = true;
  objects_->SendAppQuit();
}

World* World::Current() { return tCurrent; }

World& World::Get() {
  if (!tCurrent) {
    std::fputs("engine::World::Get() called with no current world\n", stderr);
    std::abort();
  }
  return *tCurrent;
}

// Scopes nest: each restores the world that was current when it opened, so they must end in
// reverse order.
World::Scope::Scope(World& w) : previous_(tCurrent) { tCurrent = &w; }
World::Scope::~Scope() { tCurrent = previous_; }

std::size_t World::NextServiceSlot() {
  // One counter for all worlds, so a service type has the same slot index in each of them.
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}

World::HookId World::AddPhaseHook(Phase phase, std::function<void()> hook) {
  const HookId id = nextHookId_++;
  hooks_[static_cast<std::size_t>(phase)].push_back(std::make_unique<Hook>(Hook{id, std::move(hook)}));
  return id;
}

void World::RemovePhaseHook(HookId id) {
  for (auto& list : hooks_) {
    for (auto& h : list)
      if (h->id == id && h->alive) {
        h->alive = false;  // erased by RunPhase once no hook is running
        hooksRemoved_ = true;
      }
  }
}

void World::RunPhase(Phase phase) {
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  // Index loop: hooks may add hooks while we run.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Hook* h = list[i].get();
    if (h->alive) h->fn();
  }
  if (hooksRemoved_ && phase == Phase::EndOfFrame) {
    hooksRemoved_ = false;
    for (auto& l : hooks_)
      l.erase(std::remove_if(l.begin(), l.end(), [](const auto& h) { return !h->alive; }), l.end());
  }
}

void World::Step(float dt) {
  Scope scope(*this);
  const auto now = std::chrono::steady_clock::now();
  float unscaled = dt;
  if (def_.clock == ClockKind::Real) {
    unscaled = std::chrono::duration<float>(now - lastStep_).count();
    time_.realtimeSinceStartup = std::chrono::duration<double>(now - startedAt_).count();
  } else {
    time_.realtimeSinceStartup += dt;
  }
  lastStep_ = now;
  if (unscaled < 0.0f) unscaled = 0.0f;

  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime += unscaled;
  // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 second stall
  // advances game time by 0.2. This also bounds how many fixed steps one frame must catch up.
  time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  RunPhase(Phase::DeliverMessages);
  if (driver_) driver_->BeginFrame();

  // Fixed steps catch the fixed clock up with the game clock.
  const double eps = 1e-9;
  if (time_.fixedDeltaTime > 0.0f) {
    // With both clocks level and a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01
    // for later frames. The small tolerance keeps rounding from delaying a step that is due.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + eps) {
      time_.fixedTime += time_.fixedDeltaTime;
      time_.inFixedStep = true;
      RunPhase(Phase::BeforeFixedStep);
      if (driver_) driver_->FixedStep();
      RunPhase(Phase::AfterFixedStep);
      if (driver_) driver_->AfterFixedStep();
      time_.inFixedStep = false;
    }
  }

  RunPhase(Phase::BeforeFrame);
  if (driver_) driver_->Frame();
  if (driver_) driver_->Routines();
  RunPhase(Phase::AfterFrame);
  if (driver_) driver_->LateFrame();
  RunPhase(Phase::AfterLateFrame);
  if (driver_) driver_->EndOfFrame();
  RunPhase(Phase::EndOfFrame);
}

}  // namespace engine
