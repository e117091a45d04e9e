/*
 * Picks one factor from the variant name and scales the "MovementSpeed" and "AttackSpeed" rows of
 * the player configurations through loaded_, so a repeated application does not compound.
 */
#include "orvane/game/splittests/SpeedTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/splittests/PlayerStatRows.hpp"

namespace orvane::gralmok {
namespace {
constexpr std::string_view kName = "SpeedTestProcessor";
}

void SpeedTestProcessor::ApplyVariant(const std::string& variant) {
  const float m = variant == "fastSpeed"   ? fastSpeedMultiplier
                  : variant == "slowSpeed" ? slowSpeedMultiplier
                                           : 1.0f;
  logging::Debug("cloud", "SpeedTestProcessor variant applied: {}", variant);
  PlayerStatRows::ForEach("MovementSpeed", kName, [&](PlayerStatConfig& row) {
    loaded_.Scale(row.baseValue, m);
    loaded_.Scale(row.valuePerLevel, m);
    // The movement cap moves half as far as the speed: 1.3 gives (1.3 + 1) * 0.5 = 1.15, and 0.7
    // gives 0.85.
    loaded_.Scale(row.valueCap, (m + 1.0f) * 0.5f);
  });
  PlayerStatRows::ForEach("AttackSpeed", kName, [&](PlayerStatConfig& row) {
    loaded_.Scale(row.baseValue, m);
    loaded_.Scale(row.valuePerLevel, m);
    loaded_.Scale(row.valueCap, m);
  });
}

ENGINE_COMPONENT(SpeedTestProcessor);
ENGINE_TYPE(SpeedTestProcessor);

}  // namespace orvane::gralmok
