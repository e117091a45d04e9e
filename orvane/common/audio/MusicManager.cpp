/*
 * Starts the menu music in a loop and moves its volume as environment scenes come and go. OnStart
 * records the source's volume as the base level, then subscribes to the scene events. Loading
 * fades the music out, provided the gameplay group has clips, and unloading fades it in. Both go
 * through StartFade, which keeps a single fade running in fade_.
 */
#include "orvane/common/audio/MusicManager.hpp"

#include <algorithm>

#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(MusicManager);
ENGINE_TYPE(MusicManager);

void MusicManager::OnStart() {
  currentTrackIndex = -1;
  engine::AudioSource* source = musicSource.Get();
  // Read before any fade, because fades change the source's volume and need this level to return
  // to.
  baseVolume_ = source ? source->Volume() : 1.0f;
  if (!SettingsPrefsManager::getMusicSettings()) {
    if (source) source->SetEnabled(false);
    // Must come before PlaySound below, which then refuses the music and leaves the source
    // untouched.
    SoundManager::Instance()->BlockAudioType(AudioType::MUSIC);
  }
  SoundConfig* config = Config();
  if (config)
    SoundManager::Instance()->PlaySound(config->menuMusic, source, AudioType::MUSIC, -1, -1.0f, true);
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneLoaded, this, &MusicManager::OnSceneLoaded);
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneUnloaded, this, &MusicManager::OnSceneUnloaded);
}

void MusicManager::OnSceneLoaded() {
  SoundConfig* config = Config();
  const AudioGroup* playlist = config ? config->gameplayMusic.Get() : nullptr;
  if (!playlist || playlist->Clips.empty()) return;
  StartFade(false);
}

void MusicManager::OnSceneUnloaded() {
  StartFade(true);
  CancelInvoke("playNextTrack");
}

void MusicManager::StartFade(bool increaseVolume) {
  // Two fades on one volume would each step it and leave it off its level.
  StopRoutine(fade_);
  fade_ = StartRoutine(smoothMusicTransition(musicSource, increaseVolume, nullptr));
}

engine::Routine MusicManager::smoothMusicTransition(engine::Ref<engine::AudioSource> source,
                                                    bool increaseVolume,
                                                    std::shared_ptr<engine::AudioClip> nextTrack) {
  const float base = baseVolume_;
  // A base of 0.5 gives 50 steps of 0.01, about 2.5 s in all. A base below 0.01 gives no steps, so
  // the division in the loop is never reached.
  const int steps = static_cast<int>(base * 100.0f);
  for (int i = 0; i < steps; ++i) {
    // Resolved anew after every wait, as the source may be destroyed while the routine is
    // suspended.
    if (engine::AudioSource* s = source.Get()) {
      const float step = base / static_cast<float>(steps);
      // Fading in ends at the configured level, wherever the fade started.
      s->SetVolume(increaseVolume ? std::min(s->Volume() + step, base) : s->Volume() - step);
    }
    co_await engine::WaitSeconds{kFadeStep};
  }
  co_await engine::WaitSeconds{kFadeTail};
  if (engine::AudioSource* s = source.Get(); s && nextTrack) {
    s->Stop();
    s->SetVolume(base);
    s->SetClip(nextTrack);
    s->Play();
  }
  co_await engine::WaitFrame{};
}

SoundConfig* MusicManager::Config() {
  // A failed lookup is not kept, so calls made before the data holder exists are retried later.
  if (!config_)
    config_ = CommonDataHolder::Instance() ? CommonDataHolder::Instance()->GetConfig<SoundConfig>() : nullptr;
  return config_;
}

}  // namespace orvane::common
