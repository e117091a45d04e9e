#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::quality {

// Names, per quality level, the template of one object of the world; the
// scene places the template of the level in use.
class QualityObjectSpawner : public engine::Component {
 public:
  // An entry may be given as an asset path under this folder.
  static constexpr std::string_view kAssetFolder = "Assets/Enviro/Resources";
  static constexpr std::string_view kTemplateExtension = ".json";

  // The resource path for the level: its own entry, else the nearest lower
  // level's; a level outside the list uses the last entry. Nothing when no
  // entry up to there is given.
  std::optional<std::string> GetPathForQuality(int qualityLevel) const;
  // The template at that path; null (logged) when it is missing or not a
  // template.
  std::shared_ptr<engine::Template> GetTemplateForQuality(int qualityLevel) const;
  // Places the current level's template at the spawner, under it.
  void SpawnTemplate();
  void DespawnPreviewTemplate() {}

  std::vector<std::string> templatesPerQuality = std::vector<std::string>(6);
  engine::Ref<engine::Object> spawnedObject;

  ENGINE_FIELDS(QualityObjectSpawner, templatesPerQuality, spawnedObject)
};

}  // namespace orvane::quality
