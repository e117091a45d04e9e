/*
 * Holds the settings of a quality level as nested records: QualityLevelData ties an engine level
 * to a QualityLevelParams, which groups one record per topic. The initial values matter beyond
 * construction, because QualityController hands out a default QualityLevelParams when the
 * configuration has no levels. Changing one here changes that fallback.
 */
#pragma once
#include <array>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/presentation/LODPreset.hpp"
#include "orvane/common/presentation/LayerCullingDistances.hpp"
#include "orvane/common/presentation/QualityEnums.hpp"

namespace orvane::quality {

struct CameraQualityData {
  float CameraDistanceFar = 1000.0f;
  // The member bears the name of its type, so the type is written with its namespace; within the
  // struct the plain name means the member.
  quality::LayerCullingDistances LayerCullingDistances;
  LODPreset LodDistances;
  bool CameraBloom = false;
  bool skyboxEnabled = true;

  // The twelve culling layers in a fixed order: static, animals, then
  // "Player", "Ally", "Enemy", "Ground", "Grass", "Particle".
  std::array<CullingDistanceInfo, 12> CullingInfo() const;

  ENGINE_FIELDS(CameraQualityData, CameraDistanceFar, LayerCullingDistances, LodDistances, CameraBloom,
                skyboxEnabled)
};

// With the initial values neither characters nor objects have shadows.
struct ShadowsQualityData {
  CharacterShadowType PlayerShadowType = CharacterShadowType::None;
  CharacterShadowType EnemyShadowType = CharacterShadowType::None;
  CharacterShadowType NpcShadowType = CharacterShadowType::None;
  quality::ObjectShadowType ObjectShadowType = quality::ObjectShadowType::None;
  ENGINE_FIELDS(ShadowsQualityData, PlayerShadowType, EnemyShadowType, NpcShadowType, ObjectShadowType)
};

struct ParticleQualityData {
  // Starts at Low, so pooled effects build their low variant when no level is configured.
  ParticleQualityType ParticleQuality = ParticleQualityType::Low;
  ENGINE_FIELDS(ParticleQualityData, ParticleQuality)
};

struct CharacterQualityData {
  // Starts at High, while the particle and customization records start at their lowest value.
  CharacterShaderQuality ShaderQuality = CharacterShaderQuality::High;
  ENGINE_FIELDS(CharacterQualityData, ShaderQuality)
};

struct CustomizationQualityData {
  CharacterQualityLevel CharacterQuality = CharacterQualityLevel::VeryLow;
  ENGINE_FIELDS(CustomizationQualityData, CharacterQuality)
};

struct ShaderQualityData {
  ShaderQualityType shaderQuality = ShaderQualityType::high;
  ENGINE_FIELDS(ShaderQualityData, shaderQuality)
};

struct QualityLevelParams {
  CameraQualityData CameraQuality;
  ShadowsQualityData ShadowsQuality;
  ParticleQualityData ParticleQuality;
  CharacterQualityData CharacterQuality;
  CustomizationQualityData CustomizationQuality;
  ShaderQualityData ShaderQuality;
  ENGINE_FIELDS(QualityLevelParams, CameraQuality, ShadowsQuality, ParticleQuality, CharacterQuality,
                CustomizationQuality, ShaderQuality)
};

// The settings of one engine quality level.
struct QualityLevelData {
  std::string Name;
  // Compared with the engine's current level index, not with the position in the list. If two
  // records share an id, the first one is used.
  int QualityLevelId = 0;
  QualityLevelParams QualityParams;
  ENGINE_FIELDS(QualityLevelData, Name, QualityLevelId, QualityParams)
};

}  // namespace orvane::quality
