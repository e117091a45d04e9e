/*
 * Defines the choices that the quality settings are made of, with explicit numbers, and registers
 * each kind with its names. The numbers do not rank quality the same way in every kind, so compare
 * against a named value rather than by size.
 */
#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::quality {

enum class CharacterShadowType { None = 0, Blob = 1, Real = 2 };
// The enumerators are listed again for the engine, so a new one has to be added here too.
ENGINE_ENUM(CharacterShadowType, None, Blob, Real)

enum class ObjectShadowType { None = 0, Real = 1 };
ENGINE_ENUM(ObjectShadowType, None, Real)

enum class ParticleQualityType { Low = 0, High = 1 };
ENGINE_ENUM(ParticleQualityType, Low, High)

// High comes first here, unlike the other two-valued kinds.
enum class CharacterShaderQuality { High = 0, Low = 1 };
ENGINE_ENUM(CharacterShaderQuality, High, Low)

enum class CharacterQualityLevel { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };
ENGINE_ENUM(CharacterQualityLevel, VeryLow, Low, Medium, High, VeryHigh)

enum class ShaderQualityType { low = 0, high = 1 };
ENGINE_ENUM(ShaderQualityType, low, high)

enum class LODPresetType { Small = 0, Medium = 1, Large = 2, Player = 3, Ground = 4 };
ENGINE_ENUM(LODPresetType, Small, Medium, Large, Player, Ground)

}  // namespace orvane::quality
