#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/utils/Decal.hpp"

namespace orvane::utils {

// The decals of one biome and its colour in the biome map.
class DecalsContainer : public engine::Asset {
 public:
  const std::vector<Decal>& Decals() const { return decals; }
  const std::string& DecalsContainerName() const { return decalsContainerName; }
  const engine::Color& GetColor() const { return decalsColor; }

  std::vector<Decal> decals;
  std::string decalsContainerName;
  engine::Color decalsColor;

  ENGINE_FIELDS(DecalsContainer, decals, decalsContainerName, decalsColor)
};

}  // namespace orvane::utils
