#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// An emitter of short-lived particles. Headless, particles are only ages:
// enough to know how many are alive and when the system is done.
class ParticleSystem : public Component {
 public:
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float simulationSpeed = 1.0f;
  int maxParticles = 1000;
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;  // particles a second while emitting

  void Play(bool withChildren = true);
  // Stops emitting; live particles fade out unless cleared too.
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  // Emitting or still showing particles, and not paused.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const { return playing_ && !paused_ && !stopped_; }
  bool IsPaused() const { return paused_; }
  // Something is left to show (or still to emit).
  bool IsAlive() const { return (playing_ && !stopped_) || ParticleCount() > 0; }
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(byAge_ ? ages_.size() : births_.size() - oldest_); }

  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(ParticleSystem, duration, looping, playOnAwake, startDelay, startLifetime, simulationSpeed,
                maxParticles, emissionEnabled, rateOverTime)

 private:
  friend class RenderSystem;
  template <class F>
  void ForTree(bool withChildren, F f);
  void Age(float dt);
  void DropDue();
  bool CountLifeSteps(float dt, float life);
  void SwitchToAges();
  void DropAll();

  // A particle's age is the sum, in float, of the step times since its
  // birth. While every step since the oldest living one was born took the
  // same time, that sum depends on the number of steps alone, so a particle
  // is kept as the step it was born after and lives exactly lifeSteps_
  // steps: a frame costs nothing per particle. Once the step time changes
  // under living particles, their ages are worked out and kept (ages_,
  // byAge_) until the system is empty again. Both ways a particle goes in
  // the same step.
  std::vector<std::uint32_t> births_;  // oldest first, from oldest_ on
  std::size_t oldest_ = 0;
  std::uint32_t steps_ = 0;
  std::uint32_t nextDeath_ = 0;  // the step the oldest goes in; steps_ itself with nobody alive
  float stepTime_ = 0.0f;
  float lifeCounted_ = 0.0f;  // the lifetime and step time lifeSteps_ was counted for
  float lifeStepTime_ = 0.0f;
  std::uint32_t lifeSteps_ = 0;  // 0: not counted, or no bounded count
  bool lifeCountKnown_ = false;
  bool bySteps_ = false;  // the last step went by steps: the next may too, at the same step time and lifetime
  bool byAge_ = false;
  std::vector<float> ages_;  // oldest first, while byAge_
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool playing_ = false;
  bool stopped_ = false;
  bool paused_ = false;
  int systemSlot_ = -1;
};

}  // namespace engine
