#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/game/animals/ObjectSpawner.hpp"

namespace orvane::gralmok {

// Spawns a character's overhead canvas with the character and, when the
// character has no canvas handle yet, registers the canvas as its UICanvas
// handle (where its labels appear). Below the full-look quality level an
// animal's canvas is cut down to its health bar; later quality changes leave
// canvases already made alone.
class CharacterUICanvasSpawner : public ObjectSpawner {
 public:
  static constexpr int kFullLookQualityLevel = 2;

  void SpawnObject() override;

  // The character's handles; found among the parents when left unset.
  engine::Ref<common::HandleController> handleController;

  ENGINE_FIELDS_WITH_BASE(CharacterUICanvasSpawner, ObjectSpawner, handleController)
};

}  // namespace orvane::gralmok
