#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace engine {

class AudioSource;
class AudioListener;

// The sound of one world: its sources and listener, a global volume and
// pause, and a record of what was played. Sources advance after the late
// frame hooks on unscaled time (sound is not slowed by the time scale).
class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Of(World& world);

  float Volume() const { return volume_; }
  void SetVolume(float v);
  // While paused no source advances.
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  AudioListener* Listener() const { return listener_.Get(); }

  // What started playing, in order: one entry per Play, delayed start (when
  // it starts) and one-shot.
  struct Played {
    std::string object;
    std::string clip;
    double time = 0.0;  // the world's unscaled time
    bool oneShot = false;
  };
  const std::vector<Played>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }
  // How many times a clip of that name started.
  int TimesPlayed(std::string_view clip) const;
  // Sources that are playing now.
  std::size_t PlayingCount() const;

  void Step(float dt);

  void Add(AudioSource& s);
  void Remove(AudioSource& s);
  void ListenerOn(AudioListener& l);
  void ListenerOff(AudioListener& l);
  void Record(const AudioSource& s, const std::string& clip, bool oneShot);

 private:
  World& world_;
  World::HookId hook_ = 0;
  std::vector<AudioSource*> sources_;
  std::size_t holes_ = 0;
  int stepping_ = 0;
  std::vector<Ref<AudioListener>> listeners_;  // switched on, latest last
  Ref<AudioListener> listener_;
  std::vector<Played> history_;
  float volume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
