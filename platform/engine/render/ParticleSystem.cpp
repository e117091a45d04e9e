#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/render/RenderSystem.hpp"

namespace engine {

ENGINE_TYPE(ParticleSystem);

namespace {

// A lifetime longer than this many steps is not counted in steps: such a
// system keeps its particles' ages.
constexpr std::uint32_t kMostLifeSteps = 1u << 16;
// Births of particles gone are dropped from the front of the list once
// they are this many and at least half of it.
constexpr std::size_t kDropGoneAfter = 64;

}  // namespace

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
    if (clear) p.DropAll();
    if (p.ParticleCount() == 0) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.DropAll(); });
}

void ParticleSystem::DropAll() {
  births_.clear();
  oldest_ = 0;
  nextDeath_ = steps_;
  ages_.clear();
  byAge_ = false;
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(maxParticles, 0) - ParticleCount();
  for (int i = 0; i < std::min(count, room); ++i) {
    if (byAge_) {
      ages_.push_back(0.0f);
      continue;
    }
    if (oldest_ == births_.size()) nextDeath_ = steps_ + lifeSteps_;
    births_.push_back(steps_);
  }
}

bool ParticleSystem::CountLifeSteps(float dt, float life) {
  if (lifeCountKnown_ && vec::SameBits(dt, lifeStepTime_) && vec::SameBits(life, lifeCounted_))
    return lifeSteps_ != 0;
  lifeCountKnown_ = true;
  lifeStepTime_ = dt;
  lifeCounted_ = life;
  lifeSteps_ = 0;
  // Summed the way an age is, so the count is exact.
  float age = 0.0f;
  for (std::uint32_t k = 1; k <= kMostLifeSteps; ++k) {
    age += dt;
    if (age >= life) {
      lifeSteps_ = k;
      break;
    }
  }
  return lifeSteps_ != 0;
}

void ParticleSystem::SwitchToAges() {
  // Every step since the oldest was born took stepTime_: the youngest's age
  // is summed first, and each older one's goes on from it.
  const std::size_t n = births_.size() - oldest_;
  ages_.resize(n);
  float age = 0.0f;
  std::uint32_t summed = 0;
  for (std::size_t i = n; i-- > 0;) {
    for (const std::uint32_t k = steps_ - births_[oldest_ + i]; summed < k; ++summed) age += stepTime_;
    ages_[i] = age;
  }
  births_.clear();
  oldest_ = 0;
  byAge_ = true;
  bySteps_ = false;
}

void ParticleSystem::DropDue() {
  std::size_t oldest = oldest_;
  const std::size_t n = births_.size();
  while (oldest < n && steps_ - births_[oldest] >= lifeSteps_) ++oldest;
  if (oldest == n) {
    births_.clear();
    oldest = 0;
  } else if (oldest >= kDropGoneAfter && oldest * 2 >= n) {
    births_.erase(births_.begin(), births_.begin() + static_cast<std::ptrdiff_t>(oldest));
    oldest = 0;
  }
  oldest_ = oldest;
  // Steps go one at a time, so the count meets the oldest's last step.
  nextDeath_ = oldest < births_.size() ? births_[oldest] + lifeSteps_ : steps_;
}

void ParticleSystem::Age(float dt) {
  const float life = startLifetime;
  if (!byAge_) {
    if (oldest_ == births_.size()) {
      // Nobody alive: any step time will do from here on.
      births_.clear();
      oldest_ = 0;
      stepTime_ = dt;
    }
    bySteps_ = vec::SameBits(dt, stepTime_) && CountLifeSteps(dt, life);
    if (bySteps_) {
      ++steps_;
      DropDue();
      return;
    }
    SwitchToAges();
  }
  for (float& a : ages_) a += dt;
  // Particles are born at the back and all age alike, so the ones whose
  // life is over are always at the front.
  std::size_t over = 0;
  while (over < ages_.size() && ages_[over] >= life) ++over;
  ages_.erase(ages_.begin(), ages_.begin() + static_cast<std::ptrdiff_t>(over));
  if (ages_.empty()) {
    byAge_ = false;
    nextDeath_ = steps_;
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || paused_ || !(dt > 0.0f)) return;
  dt *= std::max(simulationSpeed, 0.0f);
  if (bySteps_ && vec::SameBits(dt, stepTime_) && vec::SameBits(startLifetime, lifeCounted_)) {
    if (++steps_ == nextDeath_) DropDue();
  } else {
    Age(dt);
  }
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
  if (stopped_ && ParticleCount() == 0) playing_ = false;
}

}  // namespace engine
