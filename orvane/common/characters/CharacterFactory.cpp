/*
 * Creates a character from a template and hands its data to the initializer, returning null if
 * there is no template or no instance.
 */
#include "orvane/common/characters/CharacterFactory.hpp"

#include "orvane/common/characters/CharacterInitializer.hpp"

namespace orvane::common {

engine::Object* CharacterFactory::CreateCharacter(const engine::Template* characterTemplate,
                                                  std::shared_ptr<SpecificCharacterData> data,
                                                  engine::Transform* parent) {
  if (!characterTemplate) return nullptr;
  engine::Object* instance = engine::Instantiate(*characterTemplate, parent);
  if (!instance) return nullptr;
  // Without an initializer on the instance's own object the data is dropped, and the instance is
  // still returned.
  if (auto* initializer = instance->GetComponent<CharacterInitializer>())
    initializer->Initialize(std::move(data));
  return instance;
}

}  // namespace orvane::common
