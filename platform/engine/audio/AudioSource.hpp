#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// Plays clips on its object. Headless: its time advances with the frame and
// a clip that is not looped ends at its length; what played is recorded in
// the world's AudioSystem for tests to read.
class AudioSource : public Component {
 public:
  AssetRef<AudioClip> clip;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float spatialBlend = 0.0f;  // 0: flat, 1: fully positional
  int priority = 128;         // 0 most important .. 256 least
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  // Kept within 0..1: fades read it back and step it again.
  float Volume() const { return volume_; }
  void SetVolume(float v);

  void SetClip(std::shared_ptr<AudioClip> c) { clip = AssetRef<AudioClip>(std::move(c)); }
  // Reuses what the source holds, so switching clips allocates nothing.
  void SetClip(const AssetRef<AudioClip>& c) { clip = c; }
  const AudioClip* Clip() const { return clip.Get(); }

  void Play();
  // Starts after `delay` seconds (on the audio clock).
  void PlayDelayed(float delay);
  // Plays a clip over whatever the source plays, without changing its clip.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();  // also drops pending one-shots and a delayed start

  // Playing, or waiting for a delayed start. A paused source is not playing.
  bool IsPlaying() const { return playing_ || delay_ > 0.0f; }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const { return time_; }
  void SetTime(float t);
  // The volume it is heard at: muted, volume and the world's volume.
  float EffectiveVolume() const;
  int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

  void Advance(float dt);

  void OnCreate() override { SetVolume(volume_); }
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(AudioSource, clip, volume_, pitch, loop, mute, playOnAwake, spatialBlend, priority,
                minDistance, maxDistance)

 private:
  friend class AudioSystem;
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float time = 0.0f;
  };
  void Start();

  float volume_ = 1.0f;
  float time_ = 0.0f;
  float delay_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
  int systemSlot_ = -1;
};

}  // namespace engine
