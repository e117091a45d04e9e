/*
 * Reads the game's settings from a JSON file and pushes them into a world. Load parses the file
 * into a temporary ProjectSettings and calls ApplyTo, which names the layers, then sets the pairs
 * that ignore each other, then defines the input axes. The world's layer table and input hold the
 * result.
 */
#include "engine/data/ProjectSettings.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/Input.hpp"
#include "log/Log.hpp"

namespace engine {

ENGINE_TYPE(LayerSetting);
ENGINE_TYPE(IgnoredCollisionSetting);
ENGINE_TYPE(AxisSetting);
ENGINE_TYPE(ProjectSettings);
namespace {
constexpr const char* kSettingsTag = "data";

// An empty name is no key; an unknown one is reported.
bool KeyOf(const std::string& name, const std::string& axis, Key& out) {
  out = Key::None;
  if (name.empty()) return true;
  if (auto k = KeyFromName(name)) {
    out = *k;
    return true;
  }
  logging::Error(kSettingsTag, "project settings: axis '{}' names the unknown key '{}'", axis, name);
  return false;
}
}  // namespace

void ProjectSettings::ApplyTo(World& world) const {
  LayerTable& table = world.Layers();
  // The tests run left to right, so SetLayerName sees only an index from 1 to kLayerCount - 1.
  // Index 0 is refused, as is the default -1 of an entry without an index.
  for (const LayerSetting& l : layers)
    if (l.index <= 0 || l.index >= kLayerCount || l.name.empty() || !table.SetLayerName(l.index, l.name))
      logging::Error(kSettingsTag, "project settings: layer {} '{}' cannot be set", l.index, l.name);
  for (const IgnoredCollisionSetting& c : ignoredCollisions) {
    // Looked up after the loop above, so a pair can use names this file has just set.
    const int a = table.NameToLayer(c.a), b = table.NameToLayer(c.b);
    if (a < 0 || b < 0) {
      logging::Error(kSettingsTag, "project settings: no layers '{}' and '{}' to keep apart", c.a, c.b);
      continue;
    }
    table.SetIgnoreCollision(a, b, true);
  }
  Input& input = Input::Of(world);
  for (const AxisSetting& a : axes) {
    InputAxis axis;
    axis.name = a.name;
    // Stops at the first unknown key, so an axis with two bad keys logs one line and is left out
    // whole.
    if (a.name.empty() || !KeyOf(a.negative, a.name, axis.negative) ||
        !KeyOf(a.positive, a.name, axis.positive) || !KeyOf(a.altNegative, a.name, axis.altNegative) ||
        !KeyOf(a.altPositive, a.name, axis.altPositive))
      continue;
    input.DefineAxis(std::move(axis));
  }
}

bool ProjectSettings::Load(World& world) {
  const auto file = Resources::Of(world).DataRoot() / kFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    logging::Error(kSettingsTag, "project settings: cannot read {}", file.string());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, broken text gives a discarded value instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    logging::Error(kSettingsTag, "project settings: {} is not a JSON object", file.string());
    return false;
  }
  ProjectSettings settings;
  ReadContext ctx;
  ctx.file = file.string();
  ReadValue(json, settings, ctx);
  settings.ApplyTo(world);
  return true;
}

}  // namespace engine
