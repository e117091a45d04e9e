// An in-game player character painted with its configuration's texture.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/ui/CharacterSkinSwapper.hpp"
#include "orvane/game/ui/SkinPainting.hpp"

namespace orvane::gralmok {
namespace {

TEST(CharacterSkinSwapperTest, EveryDetailLevelGetsTheTextureAndAMissingGroupIsLogged) {
  engine::World world;
  engine::World::Scope scope(world);
  // Opened before any skin is applied, as the last check reads the error from it.
  logging::Capture log;
  PlayerConfig arctic;
  arctic.texture = "Player/Skins/ArcticSkin";

  engine::Object* character = engine::Object::Create("Character");
  auto* lod = character->AddComponent<quality::LODGroup>();
  std::vector<engine::Ref<engine::Renderer>> models;
  for (const char* name : {"LOD0", "LOD1"}) {
    engine::Object* model = engine::Object::Create(name);
    // The detail levels hang below the character, while the group and the swapper sit on the
    // character itself.
    model->GetTransform().SetParent(&character->GetTransform());
    models.emplace_back(model->AddComponent<engine::Renderer>());
  }
  lod->LODRenderers(models);
  auto* swapper = character->AddComponent<CharacterSkinSwapper>();
  swapper->ApplySkin(arctic);
  // Read straight after ApplySkin without stepping the world, so the painting has to be finished
  // when the call returns.
  for (const engine::Ref<engine::Renderer>& r : models)
    EXPECT_EQ(r->SharedMaterial()->GetTexture(kMainTextureProperty), "Player/Skins/ArcticSkin");

  // This object has neither a group nor a renderer. ApplySkin has to come back normally and leave
  // an error that names the object, so the faulty character can be found from the log.
  auto* bare = engine::Object::Create("Bare")->AddComponent<CharacterSkinSwapper>();
  bare->ApplySkin(arctic);
  EXPECT_TRUE(log.Contains(logging::Level::Error, "Missing renderer on object Bare"));
}

}  // namespace
}  // namespace orvane::gralmok
