#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"

namespace engine {

class World;

struct LayerSetting {
  int index = -1;
  std::string name;
  ENGINE_FIELDS(LayerSetting, index, name)
};
// Two layers whose objects pass through each other.
struct IgnoredCollisionSetting {
  std::string a;
  std::string b;
  ENGINE_FIELDS(IgnoredCollisionSetting, a, b)
};
struct AxisSetting {
  std::string name;
  std::string negative;
  std::string positive;
  std::string altNegative;
  std::string altPositive;
  ENGINE_FIELDS(AxisSetting, name, negative, positive, altNegative, altPositive)
};

// The game's project settings, read from "ProjectSettings.json" in the data
// folder when a world starts: the named layers, the pairs of layers that do
// not collide, and input axes beyond the built-in ones (keys by name, as
// KeyFromName reads them).
struct ProjectSettings {
  static constexpr const char* kFileName = "ProjectSettings.json";

  std::vector<LayerSetting> layers;
  std::vector<IgnoredCollisionSetting> ignoredCollisions;
  std::vector<AxisSetting> axes;

  // Puts the settings into the world's layer table and input. A bad entry
  // (a layer out of range, an unknown layer or key name) is logged and
  // skipped; the rest still applies.
  void ApplyTo(World& world) const;

  // Reads the file from the world's data folder and applies it; false (with
  // a log line) when it is missing or unreadable, leaving the defaults.
  static bool Load(World& world);

  ENGINE_FIELDS(ProjectSettings, layers, ignoredCollisions, axes)
};

}  // namespace engine
