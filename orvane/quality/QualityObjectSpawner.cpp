/*
 * Picks a template entry for a quality level, trims it to a resource path, then loads and places
 * it. Each step builds on the one before, and callers that load templates another way can use the
 * path alone.
 */
#include "orvane/quality/QualityObjectSpawner.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/QualitySettings.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(QualityObjectSpawner);
ENGINE_TYPE(QualityObjectSpawner);

std::optional<std::string> QualityObjectSpawner::GetPathForQuality(int qualityLevel) const {
  if (templatesPerQuality.empty()) return std::nullopt;
  const int count = static_cast<int>(templatesPerQuality.size());
  // With six entries, level 7 or -1 starts at index 5; if 5 and 4 are blank, entry 3 is used. The
  // search only goes down, so a blank entry 0 is never replaced by a higher one.
  int index = qualityLevel < 0 || qualityLevel >= count ? count - 1 : qualityLevel;
  while (index >= 0 && templatesPerQuality[static_cast<std::size_t>(index)].empty()) --index;
  if (index < 0) return std::nullopt;
  // Trimming moves a view, so the stored entry stays as configured.
  // "Assets/Enviro/Resources/Trees/Oak.json" becomes "Trees/Oak".
  std::string_view entry = templatesPerQuality[static_cast<std::size_t>(index)];
  if (const std::size_t at = entry.find(kAssetFolder); at != std::string_view::npos)
    entry = entry.substr(at + kAssetFolder.size());
  // Only a separator left by the folder goes: an entry without the folder
  // keeps its first character.
  if (entry.starts_with('/')) entry.remove_prefix(1);
  if (entry.ends_with(kTemplateExtension)) entry.remove_suffix(kTemplateExtension.size());
  return std::string(entry);
}

std::shared_ptr<engine::Template> QualityObjectSpawner::GetTemplateForQuality(int qualityLevel) const {
  const auto path = GetPathForQuality(qualityLevel);
  // An entry naming just the folder trims to an empty path, which differs from no path but loads
  // nothing either.
  if (!path || path->empty()) return nullptr;
  return engine::Resources::Load<engine::Template>(*path);
}

void QualityObjectSpawner::SpawnTemplate() {
  const auto found = GetTemplateForQuality(engine::QualitySettings::Current().Level());
  if (!found) return;
  spawnedObject = engine::Instantiate(*found, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      &GetTransform());
}

}  // namespace orvane::quality
