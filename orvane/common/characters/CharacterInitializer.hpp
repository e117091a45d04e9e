#pragma once
#include <memory>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

// Turns a generic character into one kind: builds the data's model under it
// and tells the components that configure themselves from the data.
class CharacterInitializer : public engine::Component {
 public:
  CharacterInitializer() = default;
  CharacterInitializer(const CharacterInitializer& o) : Component(o) {}
  CharacterInitializer& operator=(const CharacterInitializer&) { return *this; }

  void Initialize(std::shared_ptr<SpecificCharacterData> data);
  engine::Transform* ModelRoot() const { return modelRoot_.Get(); }
  const std::shared_ptr<SpecificCharacterData>& CharacterData() const { return characterData_; }

  void OnCreate() override { characterTransform_ = &GetTransform(); }

  engine::Callbacks<const std::shared_ptr<SpecificCharacterData>&> OnCharacterInitialized;

 private:
  engine::Ref<engine::Transform> characterTransform_;
  engine::Ref<engine::Transform> modelRoot_;
  std::shared_ptr<SpecificCharacterData> characterData_;

  ENGINE_FIELDS(CharacterInitializer)
};

}  // namespace orvane::common
