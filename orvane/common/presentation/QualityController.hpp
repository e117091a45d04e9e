#pragma once
#include <memory>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/presentation/QualityConfig.hpp"

namespace orvane::quality {

// Keeps the engine's quality level: chooses it on the first start, stores
// it, halves the drawing resolution from level 2 on, and gives the settings
// of the level in use. Nothing is pushed when the level changes: every
// consumer reads the current record when it starts.
class QualityController : public common::SingletonBehaviour<QualityController> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // The configuration held, else the one the data holder loaded (kept).
  QualityConfig* Config();
  // The engine's current quality level index.
  int QualityLevel() const;

  // The record of the current level; null without a configuration or levels.
  const quality::CameraQualityData* CameraQualityData();
  // These give a default record (and one error line) when the configuration
  // has no levels, so that a consumer still starts.
  const quality::ShadowsQualityData& ShadowsQualityData();
  const quality::ParticleQualityData& ParticleQualityData();
  const quality::ShaderQualityData& ShaderQualityData();
  const quality::CharacterQualityData& CharacterQualityData();
  const quality::CustomizationQualityData& CustomizationQualityData();

  // The screen at the native size on levels 0 and 1, at half of it (halves
  // to even) from level 2 on.
  void adjustResolution();

  void OnCreate() override;

  std::shared_ptr<QualityConfig> config;
  // The display's size as it was when the controller was made, before any
  // change of resolution.
  int nativeWidth = 0;
  int nativeHeight = 0;

 private:
  const QualityLevelData* CurrentLevelData();
  const QualityLevelParams& ParamsOrDefault();

  QualityLevelParams defaults_;
  bool reportedNoLevels_ = false;

  ENGINE_FIELDS(QualityController)
};

}  // namespace orvane::quality
