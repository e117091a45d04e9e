#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/presentation/ParticleReusable.hpp"

namespace orvane::common {

// Plays a pooled particle system at a handle of the target for one run:
// for its own duration, a set one, or one a skill's number gives.
class PlayParticlesOnHandleCommand : public Command {
 public:
  PlayParticlesOnHandleCommand() = default;
  // Settings only: a copy has played nothing.
  PlayParticlesOnHandleCommand(const PlayParticlesOnHandleCommand& o)
      : Command(o),
        particleTemplate(o.particleTemplate),
        handle(o.handle),
        relativePosition(o.relativePosition),
        relativeRotation(o.relativeRotation),
        scale(o.scale),
        useCustomDuration(o.useCustomDuration),
        useParameterDuration(o.useParameterDuration),
        parameterDurationName(o.parameterDurationName),
        customDuration(o.customDuration) {}
  PlayParticlesOnHandleCommand& operator=(const PlayParticlesOnHandleCommand&) = delete;

  float Duration() const override;
  // The instance of the run going on, or null.
  quality::ParticleReusable* ParticlesInstance() const { return particlesInstance_.Get(); }

  engine::AssetRef<engine::Template> particleTemplate;
  HandleType handle = HandleType::None;
  glm::vec3 relativePosition{0.0f};
  glm::vec3 relativeRotation{0.0f};
  float scale = 1.0f;
  bool useCustomDuration = false;
  bool useParameterDuration = false;
  std::string parameterDurationName;
  // Taken over, for this run and the later ones, by the skill's number when
  // useParameterDuration finds it.
  float customDuration = 0.0f;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  quality::ParticlesRun particlesInstance_;
  // The duration of the instance last played, kept past its return.
  float playedDuration_ = 0.0f;

  ENGINE_FIELDS_WITH_BASE(PlayParticlesOnHandleCommand, Command, particleTemplate, handle, relativePosition,
                          relativeRotation, scale, useCustomDuration, useParameterDuration,
                          parameterDurationName, customDuration)
};

}  // namespace orvane::common
