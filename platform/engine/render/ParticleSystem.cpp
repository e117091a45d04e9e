#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {

ENGINE_TYPE(ParticleSystem);

void ParticleSystem::OnEnable() {
  RenderSystem::Of(GetWorld()).Add(*this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  if (auto* s = GetWorld().FindService<RenderSystem>()) s->Remove(*this);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  std::vector<ParticleSystem*> all;
  GetComponentsInChildren(all, true);
  for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_ && !p.stopped_) return;
    p.playing_ = true;
    p.stopped_ = false;
    p.time_ = 0.0f;
    p.delayLeft_ = std::max(p.startDelay, 0.0f);
    p.emitCarry_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& p) {
    p.stopped_ = true;
    p.paused_ = false;
    if (clear) p.ages_.clear();
    if (p.ages_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(maxParticles, 0) - ParticleCount();
  for (int i = 0; i < std::min(count, room); ++i) ages_.push_back(0.0f);
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || paused_ || !(dt > 0.0f)) return;
  dt *= std::max(simulationSpeed, 0.0f);
  for (float& a : ages_) a += dt;
  // Particles are born at the back and all age alike, so the ones whose
  // life is over are always at the front.
  const float life = startLifetime;
  std::size_t over = 0;
  while (over < ages_.size() && ages_[over] >= life) ++over;
  ages_.erase(ages_.begin(), ages_.begin() + static_cast<std::ptrdiff_t>(over));
  if (!stopped_) {
    float emitTime = dt;
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= dt;
      emitTime = delayLeft_ < 0.0f ? -delayLeft_ : 0.0f;
      if (delayLeft_ < 0.0f) delayLeft_ = 0.0f;
    }
    if (emitTime > 0.0f) {
      time_ += emitTime;
      if (!looping && time_ >= duration) {
        emitTime -= time_ - duration;
        time_ = duration;
        stopped_ = true;
      } else if (looping && duration > 0.0f && time_ >= duration) {
        time_ = std::fmod(time_, duration);
      }
      if (emissionEnabled && rateOverTime > 0.0f) {
        emitCarry_ += rateOverTime * std::max(emitTime, 0.0f);
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        if (n > 0) Emit(n);
      }
    }
  }
  if (stopped_ && ages_.empty()) playing_ = false;
}

}  // namespace engine
