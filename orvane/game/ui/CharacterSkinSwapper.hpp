#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/presentation/LODGroup.hpp"

namespace orvane::gralmok {

class PlayerConfig;

// Paints an in-game player character with the texture of its player
// configuration, on every model of its level-of-detail group.
class CharacterSkinSwapper : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  void ApplySkin(const PlayerConfig& config);

  engine::Ref<common::CharacterCache> mCharacterCache;
  engine::Ref<quality::LODGroup> lodGroup;

  ENGINE_FIELDS(CharacterSkinSwapper, mCharacterCache, lodGroup)
};

}  // namespace orvane::gralmok
