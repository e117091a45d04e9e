/*
 * Holds one skill's tuning numbers as an asset: an id, a list of named parameters and two scalar
 * settings. SkillDamageCommand fetches it from the action params and picks a parameter by name.
 * The two scalars are kept in SafeFloat, so the accessors unwrap and rewrap them.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"
#include "orvane/game/fighting/SkillParameterData.hpp"

namespace orvane::gralmok {

// A skill's numbers, by parameter, with what its levels cost.
class SkillData : public engine::Asset {
 public:
  // The key under which action params carry this asset.
  static constexpr std::string_view SKILL_CONFIG = "SKILL_CONFIG";

  const std::string& SkillID() const { return skillID; }
  void SetSkillID(std::string id) { skillID = std::move(id); }
  const std::vector<SkillParameterData>& SkillParameters() const { return skillParameters; }
  // Edits through this overload reach the stored list directly; adding or removing entries can
  // invalidate pointers returned by FindParameter.
  std::vector<SkillParameterData>& SkillParameters() { return skillParameters; }
  float SkillPriceTierMultipiler() const { return skillPriceTierMultipiler.Value(); }
  void SetSkillPriceTierMultipiler(float v) { skillPriceTierMultipiler.SetValue(v); }
  float RequiredCharacterLevel() const { return requiredCharacterLevel.Value(); }
  void SetRequiredCharacterLevel(float v) { requiredCharacterLevel.SetValue(v); }

  // The first parameter of exactly that name, or null.
  const SkillParameterData* FindParameter(std::string_view name) const {
    // With duplicate names the earlier entry wins, so list order matters.
    for (const SkillParameterData& p : skillParameters)
      if (p.parameterName == name) return &p;
    return nullptr;
  }

  std::string skillID;
  std::vector<SkillParameterData> skillParameters;
  common::SafeFloat skillPriceTierMultipiler;
  common::SafeFloat requiredCharacterLevel;

  ENGINE_FIELDS(SkillData, skillID, skillParameters, skillPriceTierMultipiler, requiredCharacterLevel)
};

}  // namespace orvane::gralmok
