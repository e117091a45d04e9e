/*
 * Resolves the spawner reference at creation, then at start asks it for the current level's path,
 * fetches the template through the shared cache and places it. A missing spawner, path or template
 * ends this quietly with nothing placed.
 */
#include "orvane/quality/GameplayQualityObjectSpawner.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/quality/QualityObjectsToSpawnCacheManager.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(GameplayQualityObjectSpawner);
ENGINE_TYPE(GameplayQualityObjectSpawner);

void GameplayQualityObjectSpawner::OnCreate() {
  if (!qualityObjectSpawner) qualityObjectSpawner = GetComponent<QualityObjectSpawner>();
}

void GameplayQualityObjectSpawner::OnStart() {
  const QualityObjectSpawner* spawner = qualityObjectSpawner.Get();
  if (!spawner) return;
  const auto path = spawner->GetPathForQuality(engine::QualitySettings::Current().Level());
  if (!path || path->empty()) return;
  const auto found = QualityObjectsToSpawnCacheManager::Instance()->GetObjectAtPath(*path);
  if (!found) return;
  // glm takes w first, so this is the identity rotation; the new object is parented to this one.
  engine::Instantiate(*found, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
}

}  // namespace orvane::quality
