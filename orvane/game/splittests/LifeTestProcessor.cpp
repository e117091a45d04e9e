/*
 * Picks a factor from the exact variant name and scales three value fields of each "MaxHealth" row
 * through loaded_.
 */
#include "orvane/game/splittests/LifeTestProcessor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/splittests/PlayerStatRows.hpp"

namespace orvane::gralmok {

void LifeTestProcessor::ApplyVariant(const std::string& variant) {
  // Any other name gives 1.0, which puts the loaded values back after an earlier variant.
  const float m = variant == "highLife" ? 2.5f : variant == "lowLife" ? 0.4f : 1.0f;
  logging::Debug("cloud", "LifeTestProcessor variant applied: {}", variant);
  PlayerStatRows::ForEach("MaxHealth", "LifeTestProcessor", [&](PlayerStatConfig& row) {
    loaded_.Scale(row.baseValue, m);
    loaded_.Scale(row.valuePerLevel, m);
    loaded_.Scale(row.valuePerAttributeLevel, m);
  });
}

ENGINE_COMPONENT(LifeTestProcessor);
ENGINE_TYPE(LifeTestProcessor);

}  // namespace orvane::gralmok
