#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/audio/AudioGroup.hpp"

namespace orvane::common {

// Plays a random clip of a group, maybe, on the target's own voice and lets
// it play out: the reset only forgets it.
class PlayAudioGroupCommand : public Command {
 public:
  PlayAudioGroupCommand() = default;
  PlayAudioGroupCommand(const PlayAudioGroupCommand& o)
      : Command(o), audioGroup(o.audioGroup), chance(o.chance) {}
  PlayAudioGroupCommand& operator=(const PlayAudioGroupCommand&) = delete;

  // The length of the clip played last; 0 when none.
  float Duration() const override { return playedClip_ ? playedClip_->length : 0.0f; }

  engine::AssetRef<AudioGroup> audioGroup;
  float chance = 1.0f;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override {
    audioSource_ = nullptr;
    playedClip_.reset();
  }

 private:
  engine::Ref<engine::AudioSource> audioSource_;
  std::shared_ptr<engine::AudioClip> playedClip_;

  ENGINE_FIELDS_WITH_BASE(PlayAudioGroupCommand, Command, audioGroup, chance)
};

}  // namespace orvane::common
