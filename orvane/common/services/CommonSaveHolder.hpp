#pragma once
#include <cstdint>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// The common part of the player save (applied split tests, purchase data,
// statistics, save creation time). Its fields come with the cloud layer;
// the framework only hands it out.
class CommonSaveHolder : public engine::Asset {
 public:
  std::int64_t saveCreationTime = 0;  // milliseconds since 1970, local clock

  ENGINE_FIELDS(CommonSaveHolder, saveCreationTime)
};

}  // namespace orvane::common
