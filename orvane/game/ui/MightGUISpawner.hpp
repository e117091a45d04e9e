#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Holds the template of a character's might view for scene data; the view
// itself comes with the character's canvas, so nothing here spawns it.
class MightGUISpawner : public engine::Component {
 public:
  std::string objectToBeSpawned;  // resource path of the template

  ENGINE_FIELDS(MightGUISpawner, objectToBeSpawned)
};

}  // namespace orvane::gralmok
