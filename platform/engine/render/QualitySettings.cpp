/*
 * Keeps the current level a valid index into a names list that is never empty.
 */
#include "engine/render/QualitySettings.hpp"

#include <algorithm>

namespace engine {

QualitySettings::QualitySettings() : names_{"Very Low", "Low", "Medium", "High", "Very High"} {}

void QualitySettings::SetNames(std::vector<std::string> names) {
  // One name at least keeps the clamp's upper bound from falling below 0.
  if (names.empty()) names.push_back("Default");
  names_ = std::move(names);
  // A shorter list pulls the level down: level 4 with three names becomes 2.
  level_ = std::clamp(level_, 0, LevelCount() - 1);
}

void QualitySettings::SetLevel(int level) { level_ = std::clamp(level, 0, LevelCount() - 1); }

}  // namespace engine
