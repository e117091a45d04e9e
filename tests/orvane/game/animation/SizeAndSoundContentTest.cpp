/*
 * Builds the shipped player and wolf from their resources and checks that the finished characters
 * have the sizes, detail levels, sounds and animator parameters the game expects. Build goes
 * through the same factory for both, so a broken template or data file shows up as a missing
 * component or a wrong figure. The other tests let the player fall onto a floor and check that the
 * sound configuration is complete. The expected numbers belong to the shipped content and have to
 * change along with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/AdjustToSlopes.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/presentation/LODGroup.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/animals/NPCSizeController.hpp"
#include "orvane/game/fighting/GralCharacterSizeController.hpp"

namespace orvane::gralmok {
namespace {

class SizeAndSoundContentTest : public ::testing::Test {
 protected:
  SizeAndSoundContentTest() : scope_(world_) { world_.Service<engine::StoredSettings>(); }
  // Loads the template and the data by name, so "Wolf" needs both Characters/Wolf and
  // Characters/WolfData. Returns null if the factory gives no object or the object has no
  // CharacterCache, which the callers check before use.
  common::CharacterCache* Build(const char* kind) {
    const std::string name(kind);
    engine::Object* o = common::CharacterFactory::CreateCharacter(
        engine::Resources::Load<engine::Template>("Characters/" + name).get(),
        engine::Resources::Load<common::SpecificCharacterData>("Characters/" + name + "Data"));
    return o ? o->GetComponent<common::CharacterCache>() : nullptr;
  }

  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(SizeAndSoundContentTest, ThePlayerAndTheWolfTakeTheirSizesSoundsAndAnimation) {
  // Opened before either character is built, so it covers the messages of both.
  logging::Capture capture;
  common::CharacterCache* player = Build("Player");
  common::CharacterCache* wolf = Build("Wolf");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(wolf, nullptr);
  // A component type named in a template but not known to the program would only be logged, so the
  // log is checked as well as the components.
  EXPECT_FALSE(capture.Contains("unknown component type"));
  EXPECT_FALSE(capture.Contains(logging::Level::Error, ""));

  ASSERT_NE(player->GetCachedComponent<GralCharacterSizeController>(), nullptr);
  const auto* body = player->GetCachedComponent<engine::CharacterController>();
  EXPECT_FLOAT_EQ(body->height, 2.0f) << "the player's controller keeps its template's size";
  EXPECT_FLOAT_EQ(body->Center().y, 1.0f);
  const engine::Transform* canvas =
      player->GetCachedComponent<common::HandleController>()->GetHandle(common::HandleType::UICanvas);
  ASSERT_NE(canvas, nullptr);
  EXPECT_FLOAT_EQ(canvas->LocalPosition().y, 0.6f + 1.0f);
  EXPECT_EQ(player->GetCachedComponent<quality::LODGroup>()->Preset(), quality::LODPresetType::Small);
  const auto* model = player->GetComponentInChildren<common::CharacterModelInfo>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(wolf->GetCachedComponent<quality::LODGroup>()->LODRenderers().size(), 3u)
      << "the detail group switches between the model's parts";
  EXPECT_EQ(player->GetCachedComponent<quality::LODGroup>()->LODRenderers().size(),
            model->lodRenderers.size());
  EXPECT_EQ(player->GetCachedComponent<common::AdjustToSlopes>()->probes.size(), 3u);

  ASSERT_NE(wolf->GetCachedComponent<NPCSizeController>(), nullptr);
  EXPECT_FLOAT_EQ(wolf->GetTransform().LocalScale().y, 1.2f);
  const auto* trigger = wolf->GetCachedComponent<NPCSizeController>()->triggerCollider.Get();
  ASSERT_NE(trigger, nullptr);
  // The radius is local and grows with the scale, so the margin is divided by it: 0.45 + 0.3 / 1.2
  // = 0.7, which at scale 1.2 is 0.84 in the world, or 0.54 plus exactly 0.3.
  EXPECT_FLOAT_EQ(trigger->Radius(), 0.45f + 0.3f / 1.2f) << "the trigger reaches a little past the body";
  // The trigger is wider than the body but no taller.
  EXPECT_FLOAT_EQ(trigger->Height(), wolf->GetCachedComponent<engine::CapsuleCollider>()->Height());
  EXPECT_EQ(wolf->GetCachedComponent<common::CharacterSounds>()->roamSounds.Path(), "Audio/Groups/WolfRoam");
  EXPECT_FLOAT_EQ(wolf->GetCachedComponent<common::CharacterSounds>()->characterAudioSource->Volume(), 0.9f);
  const auto* animator = wolf->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  // Parameters are looked up by name, so one renamed in the controller would otherwise go
  // unnoticed until the animation failed to react.
  for (const char* p :
       {"HorizontalVelocity", "AngularSpeed", "IsGrounded", "DeathVariant", "IsAlive", "ForceDeath"})
    EXPECT_TRUE(animator->HasParameter(p)) << p;
}

TEST_F(SizeAndSoundContentTest, TheShippedPlayerStandsOnTheFloor) {
  engine::Object* floor = engine::Object::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
  // The box is 1 high, so with its centre at -0.5 its top lies at height 0.
  floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
  common::CharacterCache* player = Build("Player");
  ASSERT_NE(player, nullptr);
  // Starts one unit above the floor and gets 100 steps of 0.02 s, two seconds in all, to come to
  // rest.
  player->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  for (int i = 0; i < 100; ++i) world_.Step(0.02f);
  const auto* body = player->GetCachedComponent<engine::CharacterController>();
  ASSERT_NE(body, nullptr);
  const float scale = player->GetTransform().LocalScale().y;
  // Lower end of the controller's capsule in the world. With height 2 and centre 1 the offset is
  // 0, so the root itself should be at floor level.
  const float bottom = player->GetTransform().Position().y + (body->Center().y - body->height * 0.5f) * scale;
  // The controller keeps its skin between itself and the floor.
  EXPECT_NEAR(bottom, 0.0f, body->skinWidth + 1e-3f)
      << "the root stands at " << player->GetTransform().Position().y;
}

TEST_F(SizeAndSoundContentTest, TheSoundConfigurationCoversEveryInterfaceSound) {
  // Both the configuration and the sound map are asked from the data holder by type, so each has
  // to be listed in the shipped data.
  auto* config = common::CommonDataHolder::Instance()->GetConfig<common::SoundConfig>();
  ASSERT_NE(config, nullptr);
  ASSERT_NE(common::CommonDataHolder::Instance()->GetConfig<common::SoundMap>(), nullptr);
  // A new interface sound changes this count, and the loop below then requires a clip for it too.
  EXPECT_EQ(config->guiSounds.size(), 8u);
  for (const common::GUISound& s : config->guiSounds) EXPECT_NE(s.audioClip.Get(), nullptr);
  // Fatal, because the next line looks into the music's list of clips; a group that exists but is
  // empty would also leave the game silent.
  ASSERT_NE(config->gameplayMusic.Get(), nullptr);
  EXPECT_FALSE(config->gameplayMusic->Clips.empty());
  EXPECT_NE(config->menuMusic.Get(), nullptr);
  EXPECT_NE(config->environmentAmbient.Get(), nullptr);
}

}  // namespace
}  // namespace orvane::gralmok
