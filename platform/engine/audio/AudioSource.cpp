/*
 * Models playback as numbers: a time into the clip, a delay still to run, flags and a list of
 * one-shots. Play and PlayDelayed set them, and AudioSystem::Step moves them on through Advance.
 * Immediate and delayed starts both end in Start, which records the clip, so a delayed one enters
 * the history when it begins.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace engine {

ENGINE_TYPE(AudioSource);

void AudioSource::OnEnable() {
  AudioSystem::Of(GetWorld()).Add(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // A source switched off falls silent, as its object would.
  playing_ = false;
  delay_ = 0.0f;
  paused_ = false;
  oneShots_.clear();
  if (auto* s = GetWorld().FindService<AudioSystem>()) s->Remove(*this);
}

void AudioSource::Start() {
  const AudioClip* c = clip.Get();
  time_ = 0.0f;
  paused_ = false;
  playing_ = c != nullptr;
  if (c) AudioSystem::Of(GetWorld()).Record(*this, c->name, false);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    logging::Debug("audio", "'{}' cannot play while it is switched off", Name());
    return;
  }
  delay_ = 0.0f;
  Start();
}

void AudioSource::PlayDelayed(float delay) {
  if (!IsActiveAndEnabled() || !clip) return;
  if (!(delay > 0.0f)) {  // also NaN
    Play();
    return;
  }
  // Stops the current clip at once; IsPlaying still reports true because delay_ is above zero.
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  delay_ = delay;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float /*volumeScale*/) {
  if (!IsActiveAndEnabled() || !oneShot) return;
  AudioSystem::Of(GetWorld()).Record(*this, oneShot->name, true);
  oneShots_.push_back({std::move(oneShot), 0.0f});
}

void AudioSource::Pause() {
  // Has no effect during a delay, since playing_ is still false then.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0.0f;
  time_ = 0.0f;
  oneShots_.clear();
}

// The finite check comes first because clamp passes NaN through; infinity gives 0 too, not 1.
void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetTime(float t) {
  const AudioClip* c = clip.Get();
  const float length = c ? c->length : 0.0f;
  // A negative length would put clamp's upper bound below its lower one, which is undefined, hence
  // the max.
  time_ = std::isfinite(t) ? std::clamp(t, 0.0f, std::max(length, 0.0f)) : 0.0f;
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.0f;
  const AudioSystem* s = GetWorld().FindService<AudioSystem>();
  return volume_ * (s ? s->Volume() : 1.0f);
}

void AudioSource::Advance(float dt) {
  if (paused_ || dt <= 0.0f) return;
  // A negative pitch also runs forward, and a pitch of 0 holds the time still.
  const float rate = std::fabs(pitch);
  if (delay_ > 0.0f) {
    delay_ -= dt;
    if (delay_ > 0.0f) return;
    // The start counts from when the delay ran out, inside this frame.
    const float over = -delay_;
    delay_ = 0.0f;
    Start();
    // With 0.05 s of delay left and a frame of 0.08 s, the clip starts and is 0.03 s in at pitch
    // 1.
    dt = over;
  }
  if (!oneShots_.empty()) {
    for (auto& s : oneShots_) s.time += dt * rate;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length; });
  }
  if (!playing_) return;
  const AudioClip* c = clip.Get();
  if (!c) {
    playing_ = false;
    return;
  }
  time_ += dt * rate;
  if (time_ < c->length) return;
  // A looped clip of zero length ends like an unlooped one, as fmod by 0 would give NaN.
  if (loop && c->length > 0.0f) {
    // Keeps the overshoot: 2.4 s into a 2 s clip becomes 0.4 s.
    time_ = std::fmod(time_, c->length);
  } else {
    time_ = 0.0f;
    playing_ = false;
  }
}

}  // namespace engine
