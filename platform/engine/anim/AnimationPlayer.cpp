/*
 * Moves a clip's clock forward or back, sends the events it passes to the object's components and
 * reports the end. Enabling puts the player on its world's AnimationSystem, which calls Advance
 * until it is disabled. Forward play hands Fire the span of time just covered, open at its start
 * and closed at its end, so two spans that meet do not send an event twice. Reverse play sends no
 * events.
 */
#include "engine/anim/AnimationPlayer.hpp"

#include <algorithm>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace engine {

ENGINE_TYPE(AnimationPlayer);

void AnimationPlayer::OnEnable() {
  AnimationSystem::Of(GetWorld()).Add(*this);
  if (playOnEnable) Play();
}

void AnimationPlayer::OnDisable() {
  if (auto* s = GetWorld().FindService<AnimationSystem>()) s->Remove(*this);
}

void AnimationPlayer::Play() {
  time_ = 0.0f;
  reverse_ = false;
  playing_ = true;
  // The start of a span is excluded, so -1 lets an event at exactly 0 through; the next Advance
  // starts from 0 and leaves it out.
  Fire(-1.0f, 0.0f);  // events at time 0
}

void AnimationPlayer::PlayReverse() {
  time_ = std::max(clip.length, 0.0f);
  reverse_ = true;
  playing_ = true;
}

void AnimationPlayer::Stop() { playing_ = false; }

void AnimationPlayer::Fire(float from, float to) {
  if (clip.events.empty()) return;
  const Ref<AnimationPlayer> self(this);  // a called method may destroy the object
  for (const AnimationEvent& e : clip.events) {
    if (!(e.time > from && e.time <= to)) continue;
    Arg arg;
    if (!e.stringParameter.empty())
      arg = Arg(e.stringParameter);
    else if (e.floatParameter)
      arg = Arg(*e.floatParameter);
    else if (e.intParameter)
      arg = Arg(*e.intParameter);
    GetObject().SendMessage(e.function, arg, SendOptions::DontRequireReceiver);
    if (!self) return;
  }
}

void AnimationPlayer::Advance(float scaledDt, float unscaledDt) {
  if (!playing_) return;
  const float dt = (unscaledTime ? unscaledDt : scaledDt) * speed;
  // Only an event's method can destroy the player while it advances; most
  // clips have none and need no watch.
  const bool events = !clip.events.empty();
  const Ref<AnimationPlayer> watch(events ? this : nullptr);
  const auto alive = [&] { return !events || watch; };
  const float length = std::max(clip.length, 0.0f);
  if (!reverse_) {
    const float before = time_;
    time_ += dt;
    if (clip.loop && length > 0.0f) {
      if (events) Fire(before, time_);
      while (alive() && time_ >= length) {
        // With length 1, going from 0.75 by 0.5 gives 1.25: the call above sends events up to 1,
        // then time becomes 0.25 and the next call sends those from 0 to 0.25.
        time_ -= length;
        Fire(-1.0f, time_);
      }
      return;
    }
    if (events) Fire(before, std::min(time_, length));
    if (!alive()) return;
    if (time_ >= length) {
      time_ = length;
      // Cleared before the callbacks run, so one of them may call Play again.
      playing_ = false;
      onFinished.Invoke();
    }
  } else {
    time_ -= dt;
    if (time_ <= 0.0f) {
      time_ = 0.0f;
      playing_ = false;
      onFinished.Invoke();
    }
  }
}

}  // namespace engine
