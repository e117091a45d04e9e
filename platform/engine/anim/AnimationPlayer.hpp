#pragma once
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// Plays one authored clip (a panel's show or hide) from start to end. Its
// events call methods by name on the object's components; `onFinished` runs
// once each time a non-looping play reaches the end.
class AnimationPlayer : public Component {
 public:
  AnimationClip clip;
  bool playOnEnable = false;
  float speed = 1.0f;
  // On unscaled time, so menus animate while the game is paused.
  bool unscaledTime = true;
  Callbacks<> onFinished;

  void Play();         // from the start
  void PlayReverse();  // from the end towards the start
  void Stop();         // stays where it is
  void Rewind() { time_ = 0.0f; }
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }
  float Length() const { return clip.length; }
  float NormalizedTime() const { return clip.length > 0.0f ? time_ / clip.length : 1.0f; }

  void Advance(float scaledDt, float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(AnimationPlayer, clip, playOnEnable, speed, unscaledTime)

 private:
  friend class AnimationSystem;
  void Fire(float from, float to);
  float time_ = 0.0f;
  bool playing_ = false;
  bool reverse_ = false;
  int systemSlot_ = -1;
};

}  // namespace engine
