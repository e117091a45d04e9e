#pragma once
#include <memory>
#include <string_view>

#include "orvane/common/characters/SpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/NPCPreset.hpp"

namespace orvane::gralmok {

// Answers for animal data from the game's data holder.
class GralSpecificCharacterDataProvider : public common::SpecificCharacterDataProvider {
 public:
  std::shared_ptr<common::SpecificCharacterData> GetNpcData(std::string_view type) override;
  void Preload(const NPCPreset& preset);
};

}  // namespace orvane::gralmok
