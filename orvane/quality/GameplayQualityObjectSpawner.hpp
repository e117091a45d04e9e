#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/quality/QualityObjectSpawner.hpp"

namespace orvane::quality {

// Places its spawner's template of the current level when the scene
// starts, through the shared template cache.
class GameplayQualityObjectSpawner : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<QualityObjectSpawner> qualityObjectSpawner;

  ENGINE_FIELDS(GameplayQualityObjectSpawner, qualityObjectSpawner)
};

}  // namespace orvane::quality
