/*
 * Drives the enabled sources of a world from a phase hook and keeps the play history and the stack
 * of listeners. Each source stores its own index in sources_ (systemSlot_), so Add and Remove need
 * no search. That index and the list must change together, in Add, Remove and the compaction at
 * the end of Step.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"

namespace engine {

namespace {
// The record is for tests and tools; a long session keeps only the latest.
constexpr std::size_t kHistoryLimit = 4096;
}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
  // The history's whole room at once: grown a doubling at a time it
  // allocates now and then deep into play.
  history_.reserve(kHistoryLimit);
  RegisterAudioComponents();
  hook_ = world_.AddPhaseHook(Phase::AfterLateFrame, [this] { Step(world_.GetTime().unscaledDeltaTime); });
}

// The hook's lambda holds this, so it must not outlive the system.
AudioSystem::~AudioSystem() { world_.RemovePhaseHook(hook_); }

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* s = world.FindService<AudioSystem>()) return *s;
  return world.EmplaceService<AudioSystem>(world);
}

void AudioSystem::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

int AudioSystem::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(history_.begin(), history_.end(), [&](const Played& p) { return p.clip == clip; }));
}

std::size_t AudioSystem::PlayingCount() const {
  std::size_t n = 0;
  for (const AudioSource* s : sources_)
    if (s && s->IsPlaying()) ++n;
  return n;
}

void AudioSystem::Step(float dt) {
  if (paused_) return;
  ++stepping_;
  // Goes by index and rereads the size, so the list may grow during the walk; a source added then
  // is reached in the same step.
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (AudioSource* s = sources_[i]) s->Advance(dt);
  if (--stepping_ == 0 && holes_ > 0) {
    std::size_t w = 0;
    // Closes the gaps in order: A, null, C becomes A, C, and C's slot changes from 2 to 1.
    for (std::size_t r = 0; r < sources_.size(); ++r)
      if (sources_[r]) {
        sources_[w] = sources_[r];
        sources_[w]->systemSlot_ = static_cast<int>(w);
        ++w;
      }
    sources_.resize(w);
    holes_ = 0;
  }
}

void AudioSystem::Add(AudioSource& s) {
  int& slot = s.systemSlot_;
  if (slot >= 0 && static_cast<std::size_t>(slot) < sources_.size() && sources_[slot] == &s) return;
  slot = static_cast<int>(sources_.size());
  sources_.push_back(&s);
}

void AudioSystem::Remove(AudioSource& s) {
  int& slot = s.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= sources_.size() || sources_[slot] != &s) {
    slot = -1;
    return;
  }
  if (stepping_ > 0) {
    // Swapping the last source in here could move it behind the walk and cost it this step, so a
    // gap is left for Step to close.
    sources_[slot] = nullptr;
    ++holes_;
  } else {
    // Outside a step the last source fills the gap. If the removed source is itself the last, it
    // is assigned to itself and then popped.
    AudioSource* last = sources_.back();
    sources_[slot] = last;
    last->systemSlot_ = slot;
    sources_.pop_back();
  }
  slot = -1;
}

void AudioSystem::ListenerOn(AudioListener& l) {
  // Taking it off first avoids a duplicate and moves a listener switched on again to the end.
  ListenerOff(l);
  listeners_.emplace_back(&l);
  listener_ = &l;
}

void AudioSystem::ListenerOff(AudioListener& l) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.Get() == &l; });
  // Falls back to the listener switched on latest among those left.
  listener_ = listeners_.empty() ? Ref<AudioListener>() : listeners_.back();
}

void AudioSystem::Record(const AudioSource& s, const std::string& clip, bool oneShot) {
  // At 4096 entries the oldest 2048 go in one erase, so the shift is paid once per 2048 records.
  // TimesPlayed counts just the entries that remain.
  if (history_.size() >= kHistoryLimit)
    history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
  history_.push_back({s.GetObject().Name(), clip, world_.GetTime().unscaledTime, oneShot});
}

}  // namespace engine
