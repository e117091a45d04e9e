#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/audio/AudioGroup.hpp"
#include "orvane/common/audio/AudioType.hpp"
#include "orvane/common/audio/GUISoundType.hpp"
#include "orvane/common/audio/SoundConfig.hpp"
#include "orvane/common/audio/SoundMap.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace engine {
class Transform;
}

namespace orvane::common {

// The one way the game plays sounds. It refuses kinds the player switched
// off, arbitrates a busy source by priority, stops sounds after a duration
// (destroying the sources it made for positional one-shots), plays the
// interface sounds on two alternating sources and the ambience of
// environment scenes.
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  static constexpr float kAmbientDelay = 2.0f;

  SoundManager() = default;
  SoundManager(const SoundManager& o)
      : SingletonBehaviour(o),
        ambientSource(o.ambientSource),
        audioListener(o.audioListener),
        guiSourceA(o.guiSourceA),
        guiSourceB(o.guiSourceB) {}
  SoundManager& operator=(const SoundManager& o) {
    ambientSource = o.ambientSource;
    audioListener = o.audioListener;
    guiSourceA = o.guiSourceA;
    guiSourceB = o.guiSourceB;
    return *this;
  }

  // The core every play ends in. A blocked type gives `source` back and
  // changes nothing; a refused priority, a missing clip or a missing source
  // give null. A duration of 0 or less never stops the sound.
  engine::AudioSource* PlaySound(const engine::AssetRef<engine::AudioClip>& clip, engine::AudioSource* source,
                                 AudioType type, int priority, float duration, bool loop);
  // A one-shot on a source of its own under `parent`, destroyed with its
  // playback. A sound that does not start takes its source away at once.
  engine::AudioSource* PlaySound(const engine::AssetRef<engine::AudioClip>& clip, engine::Transform* parent,
                                 bool spatial, float maxDistance, AudioType type, int priority,
                                 float duration, bool loop);
  // A random clip of the group at the group's priority: the clip the source
  // now holds, or null when refused.
  std::shared_ptr<engine::AudioClip> PlayGroup(const AudioGroup* group, engine::AudioSource* source,
                                               AudioType type, float duration);
  void StopSound(engine::AudioSource* source);

  void playGUISound(GUISoundType type);
  void playCustomSound(std::string_view soundName, engine::AudioSource* source, bool loop);
  void playAmbient();

  void BlockAudioType(AudioType type);
  void AllowAudioType(AudioType type);
  bool IsBlocked(AudioType type) const;

  SoundConfig* Config();
  SoundMap* Map();

  // Sounds the manager will stop by itself or for a caller.
  std::size_t PlaybackCount() const { return playbacks_.size() - released_; }

  void OnCreate() override { playbacks_.reserve(64); }
  void OnStart() override;
  void OnFrame() override { TickPlaybacks(); }

  engine::Ref<engine::AudioSource> ambientSource;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<engine::AudioSource> guiSourceA;
  engine::Ref<engine::AudioSource> guiSourceB;

 private:
  struct PlaybackRecord {
    engine::Ref<engine::AudioSource> source;
    engine::AudioSource* key = nullptr;  // identity, also after the source is gone; null once released
    int priority = -1;
    float remainingTime = 0.0f;
    float duration = 0.0f;
    bool created = false;  // a source of the manager's own, destroyed on release
  };

  PlaybackRecord* FindPlayback(const engine::AudioSource* source);
  // Appends a record and indexes it.
  PlaybackRecord& AddPlayback(engine::AudioSource* source);
  // Indexes every record anew, at a size that keeps it at most half full.
  void RebuildIndex();
  void IndexRecord(std::size_t position);
  void ReleasePlayback(std::size_t index);
  void Forget(PlaybackRecord& record);  // leaves a gap in its place
  void TickPlaybacks();
  engine::AudioSource* GetFreeGUISource() const;
  void OnSceneLoaded();
  void OnSceneUnloaded();

  unsigned blockedTypes_ = 0;  // bit per AudioType
  // In the order they began. A released record stays as a gap until the
  // next tick closes all gaps in one pass: hundreds of sounds at once would
  // make every release shift the rest.
  std::vector<PlaybackRecord> playbacks_;
  std::size_t released_ = 0;  // gaps in playbacks_
  // The records by their key, so a sound started on one of a thousand voices
  // does not walk all their records: open addressing, a record's position
  // + 1 per slot, 0 for none. Gaps stay indexed until the tick closes them.
  std::vector<std::uint32_t> index_;
  SoundConfig* config_ = nullptr;
  SoundMap* map_ = nullptr;

  ENGINE_FIELDS(SoundManager, ambientSource, audioListener, guiSourceA, guiSourceB)
};

}  // namespace orvane::common
