#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The gameplay scenes' settings. The data holder lists it; its settings come with the scene flow.
class GameplayScenesGlobalConfig : public engine::Asset {
 public:
  ENGINE_FIELDS(GameplayScenesGlobalConfig)
};

}  // namespace orvane::gralmok
