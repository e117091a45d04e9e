/*
 * Builds small characters in the fixture's world and checks which shadow each kind gets, which
 * shader its body ends up with, and when the blob under it is visible. Settings for level 2 are
 * written first, then the level is selected, and characters are made last, so they start under the
 * settings being tested. Make() returns pointers to the parts, through which the tests change
 * health or the blob switch and read the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/render/Projector.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/presentation/LODGroup.hpp"
#include "orvane/utils/BlobShadowController.hpp"
#include "orvane/utils/CharacterQualityController.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::utils {
namespace {

// Another player's character, seen here.
class RemoteCharacterCache : public common::CharacterCache {
 public:
  bool IsMine() const override { return false; }
  ENGINE_FIELDS_WITH_BASE(RemoteCharacterCache, CharacterCache)
};
ENGINE_TYPE(RemoteCharacterCache);
ENGINE_COMPONENT(RemoteCharacterCache);

enum class Kind { Mine, Remote, Animal };

class CharacterQualityTest : public quality::testing::QualityFixture {
 protected:
  // Plain pointers that own nothing. A Real or None shadow takes the blob away, so after such a
  // run ask root for the component instead of reading blob.
  struct Character {
    engine::Object* root = nullptr;
    engine::Renderer* body = nullptr;
    BlobShadowController* blob = nullptr;
    engine::Projector* projector = nullptr;
    common::HealthController* health = nullptr;
  };
  Character Make(Kind kind) {
    Character c;
    c.root = engine::Object::Create("character");
    // Kept inactive while it is put together, so that the health link, LOD models and default
    // shader are set by the time SetActive(true) is called.
    c.root->SetActive(false);
    if (kind == Kind::Animal) c.root->AddComponent<common::NPCInfo>();
    c.health = c.root->AddComponent<common::HealthController>();
    engine::Object* model = engine::Object::Create("model", &c.root->GetTransform());
    c.body = model->AddComponent<engine::Renderer>();
    // A new material per character: with a shared one, a shader changed on one body would show on
    // the others and hide a kind that was missed.
    c.body->SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
    auto* lod = c.root->AddComponent<quality::LODGroup>();
    lod->lodModels = {engine::Ref<engine::Renderer>(c.body)};
    engine::Object* shadow = engine::Object::Create("blob", &c.root->GetTransform());
    c.projector = shadow->AddComponent<engine::Projector>();
    c.blob = shadow->AddComponent<BlobShadowController>();
    c.blob->characterHealthController = c.health;
    // An Animal gets the same cache as Mine, so its NPCInfo is what sets it apart.
    if (kind == Kind::Remote)
      c.root->AddComponent<RemoteCharacterCache>();
    else
      c.root->AddComponent<common::CharacterCache>();
    auto* quality = c.root->AddComponent<CharacterQualityController>();
    quality->defaultShader = "Mobile/Unlit";
    c.root->SetActive(true);
    world_.Step(0.0f);
    return c;
  }
};

// The three settings differ, so a kind that read another's setting would fail: Mine gets Real (no
// blob), Remote gets Blob (real shadows off), Animal gets None.
TEST_F(CharacterQualityTest, EachKindOfCharacterGetsItsShadowAndLowQualityTheCheapShader) {
  quality::ShadowsQualityData& shadows = Level(2).ShadowsQuality;
  shadows.PlayerShadowType = quality::CharacterShadowType::Real;
  shadows.EnemyShadowType = quality::CharacterShadowType::Blob;
  shadows.NpcShadowType = quality::CharacterShadowType::None;
  Level(2).CharacterQuality.ShaderQuality = quality::CharacterShaderQuality::Low;
  SetLevel(2);
  Character mine = Make(Kind::Mine);
  Character remote = Make(Kind::Remote);
  Character animal = Make(Kind::Animal);
  world_.Step(0.0f);

  EXPECT_TRUE(mine.body->receiveShadows);
  EXPECT_EQ(mine.body->shadowCastingMode, engine::ShadowCastingMode::On);
  EXPECT_EQ(engine::FindObject("blob") != nullptr, true) << "the others' blobs stay";
  EXPECT_EQ(mine.root->GetComponentInChildren<BlobShadowController>(true), nullptr) << "real: the blob goes";
  EXPECT_NE(remote.root->GetComponentInChildren<BlobShadowController>(true), nullptr)
      << "another player, ally or not, gets the enemy shadow";
  EXPECT_FALSE(remote.body->receiveShadows);
  EXPECT_EQ(remote.body->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(animal.root->GetComponentInChildren<BlobShadowController>(true), nullptr);
  for (const Character* c : {&mine, &remote, &animal})
    EXPECT_EQ(c->body->SharedMaterial()->shader, "Mobile/Unlit");
}

// Visibility needs both life and the switch. Health 0 hides the blob and SetBlob(true) at 0 does
// not show it, but health 50 does. SetBlob(false) during the second death is remembered, so 50 no
// longer brings it back.
TEST_F(CharacterQualityTest, TheBlobHidesAtDeathAndComesBackAtRevivalUnlessSwitchedOff) {
  Level(2).ShadowsQuality.PlayerShadowType = quality::CharacterShadowType::Blob;
  SetLevel(2);
  Character c = Make(Kind::Mine);
  c.health->SetMaxHealth(100.0f);
  c.health->SetCurrentHealth(100.0f);
  ASSERT_TRUE(c.blob->Shown());
  c.health->SetCurrentHealth(0.0f);
  EXPECT_FALSE(c.blob->Shown());
  c.blob->SetBlob(true);
  EXPECT_FALSE(c.blob->Shown()) << "still dead";
  c.health->SetCurrentHealth(50.0f);
  EXPECT_TRUE(c.blob->Shown());
  c.health->SetCurrentHealth(0.0f);
  c.blob->SetBlob(false);
  c.health->SetCurrentHealth(50.0f);
  EXPECT_FALSE(c.blob->Shown()) << "switched off meanwhile";
}

}  // namespace
}  // namespace orvane::utils
