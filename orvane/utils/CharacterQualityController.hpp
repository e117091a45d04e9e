#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/presentation/LODGroup.hpp"
#include "orvane/common/presentation/QualityEnums.hpp"
#include "orvane/utils/BlobShadowController.hpp"

namespace orvane::utils {

// Applies the current quality level to one character when it starts: the
// cheap shader where the level asks for it, and real shadows, a blob shadow
// or none by whose character it is.
class CharacterQualityController : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  // The local player's, other players' (allies too) or an animal's.
  quality::CharacterShadowType ShadowTypeFor(common::CharacterCache& cache) const;

  std::string defaultShader;
  engine::Ref<BlobShadowController> blobShadowController;
  engine::Ref<quality::LODGroup> characterLodGroup;

 private:
  void SetRealShadows(bool on);
  void DestroyBlob();

  engine::Ref<common::CharacterCache> characterCache_;

  ENGINE_FIELDS(CharacterQualityController, defaultShader, blobShadowController, characterLodGroup)
};

}  // namespace orvane::utils
