/*
 * Plays sounds on audio sources and keeps one live record per source in playbacks_, with its
 * priority and remaining time. Every play passes through the first PlaySound, which checks the
 * blocked types, then the source, the priority and the clip, before it touches the source. index_
 * finds a record by source address. Stopping or expiry only empties a record, and TickPlaybacks
 * removes the emptied ones once a frame and rebuilds index_, so positions stay valid between
 * ticks. Scene events start and stop the ambience.
 */
#include "orvane/common/audio/SoundManager.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(SoundManager);
ENGINE_TYPE(SoundManager);
// OnSceneLoaded schedules this method by name.
ENGINE_METHOD(SoundManager, playAmbient);

namespace {
constexpr const char* kTag = "sound";
// SOUND gives 1 and MUSIC gives 2, so each kind switches independently.
unsigned Bit(AudioType type) { return 1u << static_cast<unsigned>(type); }
}  // namespace

void SoundManager::OnStart() {
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneLoaded, this, &SoundManager::OnSceneLoaded);
  Messenger<>::AddListener(EnvironmentEventsLauncher::kSceneUnloaded, this, &SoundManager::OnSceneUnloaded);
  if (!SettingsPrefsManager::getAudioSettings()) Instance()->BlockAudioType(AudioType::SOUND);
}

engine::AudioSource* SoundManager::PlaySound(const engine::AssetRef<engine::AudioClip>& clip,
                                             engine::AudioSource* source, AudioType type, int priority,
                                             float duration, bool loop) {
  if (IsBlocked(type)) return source;
  // The audio commands pass the source of a target that may have none.
  if (!source) {
    logging::Warn(kTag, "PlaySound: no audio source to play '{}' on", clip ? clip->name : clip.Path());
    return nullptr;
  }
  PlaybackRecord* record = FindPlayback(source);
  // Over a sound playing at priority 3, a request at 3 or lower is refused and 4 replaces it. A
  // record of -1 yields only to -1. Once the source falls silent its old record no longer blocks
  // anything.
  if (record && source->IsPlaying() && priority != -1) {
    if (record->priority == -1 || priority <= record->priority) return nullptr;
  }
  if (!clip) return nullptr;
  source->SetClip(clip);
  source->loop = loop;
  source->Play();
  // An existing record is reused, which keeps one live record per source. AddPlayback may move the
  // vector, so record pointers must not be held across it.
  if (!record) record = &AddPlayback(source);
  record->priority = priority;
  record->remainingTime = duration;
  record->duration = duration;
  return source;
}

engine::AudioSource* SoundManager::PlaySound(const engine::AssetRef<engine::AudioClip>& clip,
                                             engine::Transform* parent, bool spatial, float maxDistance,
                                             AudioType type, int priority, float duration, bool loop) {
  engine::Object* object = engine::Object::Create("AudioSource");
  object->GetTransform().SetParent(parent, false);
  object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  auto* source = object->AddComponent<engine::AudioSource>();
  source->maxDistance = maxDistance;
  if (spatial) source->spatialBlend = 1.0f;
  engine::AudioSource* played = PlaySound(clip, source, type, priority, duration, loop);
  // A blocked type returns the source although nothing started, so the record, not the return
  // value alone, proves that the sound is playing.
  PlaybackRecord* record = played ? FindPlayback(source) : nullptr;
  if (!record) {
    // Nothing would ever release a source that holds no playback.
    engine::Destroy(object);
    return nullptr;
  }
  record->created = true;
  return source;
}

std::shared_ptr<engine::AudioClip> SoundManager::PlayGroup(const AudioGroup* group,
                                                           engine::AudioSource* source, AudioType type,
                                                           float duration) {
  if (!group) return nullptr;
  engine::AudioSource* played =
      PlaySound(group->GetRandomClip(), source, type, group->Priority, duration, false);
  if (!played) return nullptr;
  return played->clip.Shared();
}

void SoundManager::StopSound(engine::AudioSource* source) {
  // Only a live record: one whose source is gone may carry the address a new
  // source took since, and releasing it would leave the live sound playing.
  if (PlaybackRecord* record = FindPlayback(source))
    ReleasePlayback(static_cast<std::size_t>(record - playbacks_.data()));
}

namespace {
std::size_t SlotOf(const void* key, std::size_t mask) {
  const auto bits = reinterpret_cast<std::uintptr_t>(key);
  // The mask works as a remainder because the table size is a power of two: 64 slots give the mask
  // 63.
  return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull) & mask;
}
}  // namespace

SoundManager::PlaybackRecord* SoundManager::FindPlayback(const engine::AudioSource* source) {
  if (!source || index_.empty()) return nullptr;
  // At most one live record per source: one is added only when none is found.
  const std::size_t mask = index_.size() - 1;
  // The probe ends because the table is at most half full, so an empty slot exists. Emptied
  // records have a null key and are passed over without ending the search.
  for (std::size_t slot = SlotOf(source, mask); index_[slot] != 0; slot = (slot + 1) & mask) {
    PlaybackRecord& r = playbacks_[index_[slot] - 1];
    // The address alone is not enough: a dead source's record may share it with a newer source.
    if (r.key == source && r.source.Get()) return &r;
  }
  return nullptr;
}

SoundManager::PlaybackRecord& SoundManager::AddPlayback(engine::AudioSource* source) {
  playbacks_.push_back(PlaybackRecord{engine::Ref<engine::AudioSource>(source), source});
  // With 64 slots, the 33rd record needs 66 and the table grows to 128. The first record of all
  // creates the table.
  if (playbacks_.size() * 2 > index_.size())
    RebuildIndex();
  else
    IndexRecord(playbacks_.size() - 1);
  return playbacks_.back();
}

void SoundManager::RebuildIndex() {
  std::size_t size = 64;
  while (size < playbacks_.size() * 2) size *= 2;
  // Never shrinks: a size reached once is likely to be needed again.
  index_.assign(std::max(size, index_.size()), 0);
  for (std::size_t i = 0; i < playbacks_.size(); ++i) IndexRecord(i);
}

void SoundManager::IndexRecord(std::size_t position) {
  const std::size_t mask = index_.size() - 1;
  std::size_t slot = SlotOf(playbacks_[position].key, mask);
  while (index_[slot] != 0) slot = (slot + 1) & mask;
  index_[slot] = static_cast<std::uint32_t>(position + 1);
}

void SoundManager::ReleasePlayback(std::size_t index) {
  if (engine::AudioSource* source = playbacks_[index].source.Get()) {
    // Read the flag and stop the sound before the object that owns the source is destroyed.
    const bool created = playbacks_[index].created;
    source->Stop();
    if (created) engine::Destroy(&source->GetObject());
  }
  Forget(playbacks_[index]);
}

// The record keeps its place, so positions stored in index_ stay right. Call it once per record,
// or released_ overcounts and PlaybackCount comes out too low.
void SoundManager::Forget(PlaybackRecord& record) {
  record.source = nullptr;
  record.key = nullptr;
  ++released_;
}

void SoundManager::TickPlaybacks() {
  const float dt = GetWorld().GetTime().deltaTime;
  for (std::size_t i = 0; i < playbacks_.size(); ++i) {
    PlaybackRecord& r = playbacks_[i];
    if (!r.key) continue;
    if (!r.source.Get()) {
      // Its source went with its object; a new source may reuse the address.
      Forget(r);
      continue;
    }
    if (r.duration > 0.0f) {
      r.remainingTime -= dt;
      // Zero does not stop the sound yet: a duration of 1 s at 0.25 s per frame ends on the fifth
      // tick.
      if (r.remainingTime < 0.0f) ReleasePlayback(i);
    }
  }
  if (released_ == 0) return;
  // Keeps the starting order but shifts positions, so the index must be rebuilt afterwards.
  std::erase_if(playbacks_, [](const PlaybackRecord& r) { return !r.key; });
  released_ = 0;
  RebuildIndex();
}

engine::AudioSource* SoundManager::GetFreeGUISource() const {
  engine::AudioSource* a = guiSourceA.Get();
  // While A plays, B is returned even if it is busy too; playGUISound's priority of -1 then cuts
  // B's sound short.
  return a && a->IsPlaying() ? guiSourceB.Get() : a;
}

void SoundManager::playGUISound(GUISoundType type) {
  if (SoundConfig* config = Config()) {
    for (const GUISound& entry : config->guiSounds)
      if (entry.soundType == type) {
        PlaySound(entry.audioClip, GetFreeGUISource(), AudioType::SOUND, -1, -1.0f, false);
        return;
      }
  }
  // Also reached when there is no configuration at all.
  logging::Error(kTag, "No GUI sound found: {}", GUISoundTypeName(type));
}

void SoundManager::playCustomSound(std::string_view soundName, engine::AudioSource* source, bool loop) {
  static const engine::AssetRef<engine::AudioClip> kNone;
  SoundMap* map = Map();
  // An unknown name yields an empty reference, which PlaySound refuses without disturbing the
  // source.
  PlaySound(map ? map->GetClip(soundName) : kNone, source, AudioType::SOUND, -1, -1.0f, loop);
}

void SoundManager::playAmbient() {
  SoundConfig* config = Config();
  if (!config) return;
  PlaySound(config->environmentAmbient, ambientSource.Get(), AudioType::SOUND, -1, -1.0f, true);
}

// Affects later plays only; a sound already running goes on.
void SoundManager::BlockAudioType(AudioType type) { blockedTypes_ |= Bit(type); }
void SoundManager::AllowAudioType(AudioType type) { blockedTypes_ &= ~Bit(type); }
bool SoundManager::IsBlocked(AudioType type) const { return (blockedTypes_ & Bit(type)) != 0; }

SoundConfig* SoundManager::Config() {
  // Looked up again on each call until one is found, then kept.
  if (!config_)
    config_ = CommonDataHolder::Instance() ? CommonDataHolder::Instance()->GetConfig<SoundConfig>() : nullptr;
  return config_;
}

SoundMap* SoundManager::Map() {
  if (!map_)
    map_ = CommonDataHolder::Instance() ? CommonDataHolder::Instance()->GetConfig<SoundMap>() : nullptr;
  return map_;
}

void SoundManager::OnSceneLoaded() { Invoke("playAmbient", kAmbientDelay); }

void SoundManager::OnSceneUnloaded() {
  // A scene unloaded within the 2 s delay would otherwise get its ambience after it has gone.
  CancelInvoke("playAmbient");
  // The record stays, and the next playAmbient reuses it.
  if (engine::AudioSource* source = ambientSource.Get()) source->Stop();
}

}  // namespace orvane::common
