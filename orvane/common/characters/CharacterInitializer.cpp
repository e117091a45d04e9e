/*
 * Instantiates the model template named in the character data, hangs it under the character and
 * gives its renderers to the detail group. The data is stored next, and the listeners of
 * OnCharacterInitialized run last. They can therefore already reach the new model through
 * ModelRoot.
 */
#include "orvane/common/characters/CharacterInitializer.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/presentation/LODGroup.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterInitializer);
ENGINE_TYPE(CharacterInitializer);

void CharacterInitializer::Initialize(std::shared_ptr<SpecificCharacterData> data) {
  if (!data) {
    logging::Error("characters", "character data null");
    return;
  }
  if (const engine::Template* model = data->CharacterModel().Get()) {
    if (engine::Object* built = engine::Instantiate(*model)) {
      // Falls back to this component's own transform while OnCreate has not set the reference.
      engine::Transform* root = characterTransform_.Get() ? characterTransform_.Get() : &GetTransform();
      built->GetTransform().SetParent(root, true);
      modelRoot_ = &built->GetTransform();
      // The detail group switches between the parts of the new model.
      auto* lod = GetComponent<quality::LODGroup>();
      if (const auto* info = built->GetComponent<CharacterModelInfo>(); lod && info)
        lod->LODRenderers(info->lodRenderers);
    }
  } else if (!data->CharacterModel().Path().empty()) {
    logging::Warn("characters", "The model '{}' of '{}' could not be built.", data->CharacterModel().Path(),
                  data->DisplayName());
  }
  // Reached even if no model was built, so listeners still get the data and must check ModelRoot
  // for null.
  characterData_ = data;
  if (!OnCharacterInitialized.Empty()) OnCharacterInitialized.Invoke(characterData_);
}

}  // namespace orvane::common
