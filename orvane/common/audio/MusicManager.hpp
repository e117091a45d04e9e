#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/audio/SoundConfig.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// Plays the menu music and fades it out while an environment scene is
// loaded and back in when it goes.
class MusicManager : public SingletonBehaviour<MusicManager> {
 public:
  static constexpr float kFadeStep = 0.05f;
  static constexpr float kFadeTail = 0.3f;

  MusicManager() = default;
  MusicManager(const MusicManager& o) : SingletonBehaviour(o), musicSource(o.musicSource) {}
  MusicManager& operator=(const MusicManager& o) {
    musicSource = o.musicSource;
    return *this;
  }

  // Steps the volume by baseVolume / 100 every 0.05 s, baseVolume × 100
  // times, then waits 0.3 s and, given a track, starts it at baseVolume.
  engine::Routine smoothMusicTransition(engine::Ref<engine::AudioSource> source, bool increaseVolume,
                                        std::shared_ptr<engine::AudioClip> nextTrack);
  float BaseVolume() const { return baseVolume_; }

  SoundConfig* Config();

  void OnStart() override;

  engine::Ref<engine::AudioSource> musicSource;
  int currentTrackIndex = -1;

 private:
  void OnSceneLoaded();
  void OnSceneUnloaded();
  void StartFade(bool increaseVolume);

  float baseVolume_ = 1.0f;
  SoundConfig* config_ = nullptr;
  engine::RoutineHandle fade_;

  ENGINE_FIELDS(MusicManager, musicSource)
};

}  // namespace orvane::common
