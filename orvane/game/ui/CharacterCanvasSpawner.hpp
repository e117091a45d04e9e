#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/game/animals/ObjectSpawner.hpp"

namespace orvane::gralmok {

// Spawns a character's overhead canvas with the character. On the two lowest
// graphics quality levels an animal's canvas is cut down to its health bar.
class CharacterCanvasSpawner : public ObjectSpawner {
 public:
  static constexpr int kHighestLowQualityLevel = 1;

  void SpawnObject() override;

  ENGINE_FIELDS_WITH_BASE(CharacterCanvasSpawner, ObjectSpawner)
};

}  // namespace orvane::gralmok
