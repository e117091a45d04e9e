#pragma once
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

// Builds characters: the template of the core object, then its data.
struct CharacterFactory {
  static engine::Object* CreateCharacter(const engine::Template* characterTemplate,
                                         std::shared_ptr<SpecificCharacterData> data,
                                         engine::Transform* parent = nullptr);
};

}  // namespace orvane::common
