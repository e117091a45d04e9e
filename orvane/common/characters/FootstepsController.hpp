#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "orvane/common/audio/AudioGroup.hpp"

namespace orvane::common {

// Sounds the steps the movement clips announce ("footstep1"): every step on
// land, a splash with water particles every sixth step in water.
class FootstepsController : public engine::Component {
 public:
  static constexpr int kStepsPerSplash = 6;

  void footstep1();
  void setInWater(bool inWater);
  // Drops a step still waiting, then plays a clip of the group after `delay`.
  void playFootstepWithDelay(engine::Ref<engine::AudioSource> audiosource,
                             const engine::AssetRef<AudioGroup>& audioGroup, float delay);
  void playWaterSplash();
  void showWaterParticles();

  bool InWater() const { return inWater_; }
  const std::shared_ptr<engine::AudioClip>& CurrentClip() const { return currentClip_; }

  engine::Ref<engine::AudioSource> footstepsAudioSource;
  engine::AssetRef<AudioGroup> waterSplashes;
  engine::Ref<engine::ParticleSystem> waterParticles;
  engine::AssetRef<AudioGroup> footsteps;

 private:
  // Holds the group itself, not its reference: a step copies no path.
  engine::Routine PlayAfter(engine::Ref<engine::AudioSource> source, std::shared_ptr<AudioGroup> group,
                            float delay);

  std::shared_ptr<engine::AudioClip> currentClip_;
  bool inWater_ = false;
  int waterFootstepIndex_ = 0;

  ENGINE_FIELDS(FootstepsController, footstepsAudioSource, waterSplashes, waterParticles, footsteps)
};

}  // namespace orvane::common
