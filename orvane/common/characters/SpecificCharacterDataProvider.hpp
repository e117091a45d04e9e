#pragma once
#include <memory>
#include <string_view>

#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// Where game code asks for an animal kind's data by name. The base knows
// none; the game's provider supplies them.
class SpecificCharacterDataProvider : public SingletonBehaviour<SpecificCharacterDataProvider> {
 public:
  virtual std::shared_ptr<SpecificCharacterData> GetNpcData(std::string_view /*npcName*/) { return nullptr; }
};

}  // namespace orvane::common
