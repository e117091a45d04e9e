#pragma once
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
  bool IsAlive() const { return (playing_ && !stopped_) || !ages_.empty(); }
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(ages_.size()); }

  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(ParticleSystem, duration, looping, playOnAwake, startDelay, startLifetime, simulationSpeed,
                maxParticles, emissionEnabled, rateOverTime)

 private:
  friend class RenderSystem;
  template <class F>
  void ForTree(bool withChildren, F f);
  std::vector<float> ages_;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool playing_ = false;
  bool stopped_ = false;
  bool paused_ = false;
  int systemSlot_ = -1;
};

}  // namespace engine
