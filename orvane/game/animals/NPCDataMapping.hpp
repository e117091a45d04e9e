#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// An animal type and the resource path of its data.
struct NPCDataMapping {
  NPCDataMapping() = default;
  NPCDataMapping(std::string type, std::string path) : NpcType(std::move(type)), DataPath(std::move(path)) {}

  std::string NpcType;
  std::string DataPath;

  ENGINE_FIELDS(NPCDataMapping, NpcType, DataPath)
};

}  // namespace orvane::gralmok
