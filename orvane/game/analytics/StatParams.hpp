#pragma once
#include <string>
#include <utility>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// One counter of the game statistics: its stored name, whether it is counted
// at all, and whether it is also broken down per game mode and per map.
struct StatParams {
  StatParams() = default;
  StatParams(std::string statName, bool count, bool perMode, bool perMap)
      : name(std::move(statName)), countThisStat(count), modeSpecific(perMode), levelSpecific(perMap) {}

  const std::string& Name() const { return name; }
  bool CountThisStat() const { return countThisStat; }
  bool ModeSpecific() const { return modeSpecific; }
  bool LevelSpecific() const { return levelSpecific; }

  std::string name;
  bool countThisStat = false;
  bool modeSpecific = false;
  bool levelSpecific = false;

  ENGINE_FIELDS(StatParams, name, countThisStat, modeSpecific, levelSpecific)
};

}  // namespace orvane::gralmok
