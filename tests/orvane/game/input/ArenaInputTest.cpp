/*
 * Plays the gameplay scene with scripted input and checks what comes of it: walking, camera turns,
 * skills, teleports and the automatic attack. The base fixture starts the scene in pvp, places a
 * wolf and looks up the player and its input controller; derived fixtures add helpers for skills
 * and teleports. A test puts characters in place, presses keys or calls controllers, then runs
 * frames of 0.02 seconds, 50 to a second. The frame counts have to outlast the cast or effect
 * being checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/StatsController.hpp"
#include "orvane/common/cameras/FirstPersonCameraController.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"
#include "orvane/common/presentation/ParticleReusable.hpp"
#include "orvane/game/animals/SpawnerObject.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeleportButtonController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "tests/orvane/common/characters/PlacedCharacter.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"

namespace orvane::gralmok {
namespace {

// The shipped gameplay scene in the arena, played through its input object,
// with a wolf where the arena's tests have always met one.
class ArenaInputTest : public ::testing::Test {
 protected:
  // The component types and project settings come before the scene, whose layer masks and axes
  // rely on them. An ASSERT cannot be used in a constructor, so a scene that fails to load is only
  // recorded here, and many tests check the pointers before using them.
  ArenaInputTest() : scope_(world_), script_(world_) {
    EnsureGameInputComponents();
    engine::RegisterRenderComponents();
    engine::ProjectSettings::Load(world_);
    EXPECT_TRUE(testing::PlayGameplayScene(world_, GameMode::pvp));
    orvane::testing::PlaceCharacter("Wolf", {0, 0.05f, 6});
    // Five frames, 0.1 seconds, let the scene's components start before the player and its
    // controller are looked up.
    Frames(5);
    player_ = engine::FindObject("Player");
    input_ = engine::FindFirst<CharacterInputController>();
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  common::ThirdPersonCameraController* Camera() {
    return engine::FindFirst<common::ThirdPersonCameraController>();
  }
  float Yaw(const engine::Object* o) { return o->GetTransform().EulerAngles().y; }
  // The smaller angle between two headings, from 0 to 180 degrees. For 350 and 10 the difference
  // is 340, and 360 - 340 gives 20; fmod first removes whole turns.
  static float Apart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }

  // Members are built in this order and destroyed in reverse. The scope and the scripted input
  // both refer to the world, so it has to outlive them.
  engine::World world_;
  engine::World::Scope scope_;
  engine::ScriptedInput script_;
  engine::Object* player_ = nullptr;
  CharacterInputController* input_ = nullptr;
};

TEST_F(ArenaInputTest, TheSceneIsWiredAndItsLayersAndAxesComeFromTheProjectSettings) {
  ASSERT_NE(player_, nullptr);
  ASSERT_NE(input_, nullptr);
  ASSERT_NE(Camera(), nullptr);
  ASSERT_NE(input_->CharacterCache(), nullptr) << "the player set-up handed it over";
  EXPECT_EQ(&input_->CharacterCache()->GetObject(), player_);
  ASSERT_NE(Camera()->target.Get(), nullptr);
  EXPECT_EQ(Camera()->target->GetObject().Name(), "Camera Handle");
  EXPECT_EQ(Camera()->target->Parent(), &player_->GetTransform());
  // Two masks built from unknown layer names could both be empty and still compare equal, which is
  // why the next check asks for a mask other than 0.
  EXPECT_EQ(Camera()->obstacleLayers.bits, world_.Layers().GetMask({"Obstacles", "Ground"}));
  EXPECT_NE(Camera()->obstacleLayers.bits, 0u);
  EXPECT_EQ(engine::FindObject("Floor")->Layer(), world_.Layers().NameToLayer("Ground"));
  EXPECT_EQ(engine::Camera::Main()->GetTransform().Parent(), &Camera()->GetTransform());
  auto* firstPerson = engine::FindFirst<common::FirstPersonCameraController>();
  ASSERT_NE(firstPerson, nullptr);
  EXPECT_FALSE(firstPerson->Enabled());
  EXPECT_TRUE(engine::Input::Of(world_).HasAxis("Skill4"));
}

TEST_F(ArenaInputTest, HoldingVerticalWalksThePlayerForwardWithTheCameraBehind) {
  engine::FindObject("Wolf")->GetTransform().SetPosition({5.0f, 0.05f, 6.0f});  // out of the way
  const glm::vec3 start = player_->GetTransform().Position();
  script_.HoldAxis("Vertical", 1.0f);
  // Two seconds of walking, then one second for the player to stop and the camera to settle before
  // the positions are compared.
  Frames(100);
  script_.ReleaseAxis("Vertical");
  Frames(50);
  const glm::vec3 end = player_->GetTransform().Position();
  EXPECT_GT(end.z - start.z, 3.0f);
  EXPECT_NEAR(end.x, start.x, 0.1f);
  const glm::vec3 camera = engine::Camera::Main()->GetTransform().Position();
  EXPECT_LT(camera.z, end.z - 3.0f) << "behind";
  EXPECT_GT(camera.y, end.y + 1.0f) << "above";
}

TEST_F(ArenaInputTest, ASwipeTurnsTheCameraUntilTheNextStickMove) {
  auto* bindings = engine::FindFirst<common::InputBindings>();
  ASSERT_NE(bindings, nullptr);
  bindings->SwipeStart();
  // 20 frames of 0.02 seconds at 50 degrees per second turn the camera by 20 degrees. The 20
  // frames without input after the swipe show that it does not drift back.
  for (int i = 0; i < 20; ++i) {
    bindings->Swipe({10, 0});  // 50 degrees per second of yaw
    Frame();
  }
  bindings->SwipeEnd();
  Frames(20);
  EXPECT_NEAR(Apart(Yaw(&Camera()->GetObject()), Yaw(player_)), 20.0f, 0.5f) << "it stays turned";
  script_.HoldAxis("Vertical", 1.0f);
  Frames(100);
  EXPECT_LT(Apart(Yaw(&Camera()->GetObject()), Yaw(player_)), 0.5f) << "it swings back behind";
}

TEST_F(ArenaInputTest, KeyTwoHealsTheDamagedPlayerUnlessSkillsAreOff) {
  auto* health = player_->GetComponent<common::HealthController>();
  auto* skills = player_->GetComponent<SkillController>();
  ASSERT_TRUE(health && skills);
  int used = 0;
  // Key two is slot 1. Another slot would add 100, so a final value of 1 proves both the count and
  // the slot.
  skills->SkillActivated.Add([&](SkillController*, Skill*, int slot) { used += slot == 1 ? 1 : 100; });
  health->Damage(50.0f);
  // A press made while skills are off must be lost, not stored: the later press brings exactly one
  // heal, 50 + 0.3 * 100 = 80.
  skills->skillsEnabled = false;
  script_.Press(engine::Key::Alpha2);
  Frames(10);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 50.0f);
  EXPECT_EQ(used, 0);
  skills->skillsEnabled = true;
  script_.Press(engine::Key::Alpha2);
  Frames(10);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 80.0f) << "30% of the maximum at level 1";
  EXPECT_EQ(used, 1);
}

TEST_F(ArenaInputTest, KeyOneHitsTheWolfBesideThePlayer) {
  engine::Object* wolf = engine::FindObject("Wolf");
  ASSERT_NE(wolf, nullptr);
  auto* health = wolf->GetComponent<common::HealthController>();
  wolf->GetTransform().SetPosition(player_->GetTransform().Position() + glm::vec3(0, 0, 1.5f));
  Frames(2);
  // Read after the wolf has been moved and right before the key press, so only damage from here on
  // counts.
  const float before = health->CurrentHealth();
  script_.Press(engine::Key::Alpha1);
  Frames(30);
  EXPECT_LT(health->CurrentHealth(), before) << "the sphere found it and the hit landed";
}

// The effect skills of the shipped skill trees, each chosen into its tree's
// slot (tree t fills slot t + 1) as the skill choice does and cast with its
// key in the Arena.
class ArenaSkillsTest : public ArenaInputTest {
 protected:
  ArenaSkillsTest() {
    wolf_ = engine::FindObject("Wolf");
    // The base constructor has already looked up the player. A missing one leaves skills_ null
    // instead of crashing here, and the tests assert on it.
    skills_ = player_ ? player_->GetComponent<SkillController>() : nullptr;
  }
  // The slot the skill went into; -1 when no tree holds it.
  int Choose(const char* skillID) {
    const auto& trees = SkillTreeController::Instance()->SkillTrees();
    for (std::size_t t = 0; t < trees.size(); ++t) {
      // Null tree entries are skipped but still count in t, so the slots of later trees do not
      // shift. The first tree that knows the skill wins.
      const SkillTreeNode* node = trees[t].Get() ? trees[t]->FindSkillNode(skillID) : nullptr;
      if (!node) continue;
      const int slot = static_cast<int>(t) + 1;
      skills_->SetActiveSkill(slot, node->Template());
      return slot;
    }
    return -1;
  }
  // The slot must be 0 to 3, since it indexes the key table directly; the tests reject the -1 of
  // Choose before they call this. Slot 1 is key two.
  void PressSlot(int slot) {
    static constexpr engine::Key kKeys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,
                                            engine::Key::Alpha4};
    script_.Press(kKeys[slot]);
  }
  common::CharacterCache* Cache(engine::Object* o) { return o->GetComponent<common::CharacterCache>(); }
  // The value includes the modifiers active at the time of the call, so a test has to take its
  // reference value before the cast.
  float Stat(engine::Object* o, const char* name) {
    return Cache(o)->GetCachedComponent<common::IStatsProvider>()->GetStats()->GetStat(name)->Value();
  }
  std::size_t Modifiers(engine::Object* o) {
    return o->GetComponent<common::ModifierController>()->ModifierCount();
  }
  // The wolf stands still ahead of the player, the player facing it.
  void WolfAhead(float distance) {
    wolf_->GetTransform().SetPosition(player_->GetTransform().Position() + glm::vec3(0, 0, distance));
    // The identity rotation faces along positive z, the side on which the wolf was put.
    player_->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Frames(2);
  }

  engine::Object* wolf_ = nullptr;
  SkillController* skills_ = nullptr;
};

TEST_F(ArenaSkillsTest, EveryEffectSkillSitsInASkillTree) {
  ASSERT_TRUE(player_ && skills_);
  for (const char* id : {"Howl", "FrostSpit", "Regeneration", "StoneSkin"}) {
    const int slot = Choose(id);
    ASSERT_GE(slot, 1) << id;
    ASSERT_NE(skills_->SkillAt(slot), nullptr) << id;
    EXPECT_EQ(skills_->SkillAt(slot)->SkillID(), id);
    EXPECT_NE(skills_->SkillAt(slot)->GetSkillData(), nullptr) << id << " has its numbers";
  }
}

TEST_F(ArenaSkillsTest, TheHowlStunsTheWolfAroundThePlayerButNotThePlayer) {
  ASSERT_TRUE(player_ && wolf_ && skills_);
  WolfAhead(3.0f);
  const int slot = Choose("Howl");
  ASSERT_GE(slot, 1);
  PressSlot(slot);
  // Half a second covers the cast, and a stun of 2 seconds is still active when it is checked.
  Frames(25);
  EXPECT_EQ(Modifiers(wolf_), 1u) << "the sphere found the wolf 3 m away";
  EXPECT_EQ(Modifiers(player_), 0u) << "the caster is not in its own search";
  EXPECT_FALSE(Cache(wolf_)->GetCachedComponent<common::IMovementController>()->MovementEnabled());
  EXPECT_FALSE(wolf_->GetComponent<SkillController>()->skillsEnabled);
  auto* head =
      Cache(wolf_)->GetCachedComponent<common::HandleController>()->GetHandle(common::HandleType::Head);
  std::vector<common::InGameLabelReusable*> labels;
  // The stun shows its label under the head handle, and one howl must leave exactly one there.
  head->GetObject().GetComponentsInChildren<common::InGameLabelReusable>(labels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text(), "Stunned!");
  // Another 2.5 seconds, so the stun has run out even if it began late in the first half second.
  Frames(125);  // the stun's 2 s at level 1
  EXPECT_EQ(Modifiers(wolf_), 0u);
  EXPECT_TRUE(wolf_->GetComponent<SkillController>()->skillsEnabled);
}

TEST_F(ArenaSkillsTest, TheFrostSpitFliesToTheWolfWithItsTrailAndFreezesIt) {
  ASSERT_TRUE(player_ && wolf_ && skills_);
  WolfAhead(5.0f);
  const float speed = Stat(wolf_, "MovementSpeed");
  const int slot = Choose("FrostSpit");
  ASSERT_GE(slot, 1);
  PressSlot(slot);
  bool trailSeen = false;
  // Runs for at most 1.2 seconds and stops at the first modifier. The trail has to be looked for
  // during the flight and remembered, because the cast object may be gone once it has hit.
  for (int i = 0; i < 60 && Modifiers(wolf_) == 0; ++i) {
    Frame();
    if (engine::Object* spit = engine::FindObject("CastableObject")) {
      std::vector<quality::ParticleReusable*> trail;
      spit->GetComponentsInChildren<quality::ParticleReusable>(trail);
      trailSeen = trailSeen || !trail.empty();
    }
  }
  EXPECT_TRUE(trailSeen) << "the trail rides on the cast object";
  EXPECT_EQ(Modifiers(wolf_), 1u) << "the spit reached the wolf";
  EXPECT_FLOAT_EQ(Stat(wolf_, "MovementSpeed"), speed * 0.5f);
  // The freeze is counted on the caster, not on the wolf it slows.
  EXPECT_EQ(player_->GetComponent<common::StatsController>()->FreezeEffectCount(), 1u);
  // 3.5 seconds outlast the freeze, after which the speed must be back at the value read before
  // the cast.
  Frames(175);  // the freeze's 3 s at level 1
  EXPECT_FLOAT_EQ(Stat(wolf_, "MovementSpeed"), speed);
}

TEST_F(ArenaSkillsTest, RegenerationHealsThePlayerWellBeyondItsOwnRate) {
  ASSERT_TRUE(player_ && skills_);
  auto* health = player_->GetComponent<common::HealthController>();
  // Leaves 40 of 100 points. In two seconds the player's own rate alone would reach about 42, and
  // the skill adds up to 10, so the bound of 45 is passed only with the skill's help.
  health->Damage(60.0f);
  const int slot = Choose("Regeneration");
  ASSERT_GE(slot, 1);
  PressSlot(slot);
  Frames(100);
  // Two seconds of half a point a second per point of Attack (10), over the
  // template's own point a second.
  EXPECT_GT(health->CurrentHealth(), 40.0f + 5.0f);
  EXPECT_EQ(Modifiers(player_), 1u);
}

TEST_F(ArenaSkillsTest, StoneSkinHardensThePlayerItself) {
  ASSERT_TRUE(player_ && skills_);
  const float defence = Stat(player_, "Defence");
  const int slot = Choose("StoneSkin");
  ASSERT_GE(slot, 1);
  PressSlot(slot);
  Frames(25);
  // The skill doubles Defence on its own caster; the reference value was read before the key
  // press.
  EXPECT_NEAR(Stat(player_, "Defence"), defence * 2.0f, 1e-4f);
  EXPECT_EQ(Modifiers(player_), 1u);
}

class ArenaTeleportTest : public ArenaInputTest {
 protected:
  SpawnerObject* Area() { return engine::FindFirst<SpawnerObject>(); }
  void Teleport() {
    engine::FindFirst<TeleportController>()->Teleport(TeleportDestinationType::Den, &Area()->GetTransform(),
                                                      player_);
  }
  // Height is left out because the spawn radius is compared as a distance on the ground.
  float FlatDistanceToArea() {
    glm::vec3 d = player_->GetTransform().Position() - Area()->GetTransform().Position();
    d.y = 0.0f;
    return glm::length(d);
  }
};

TEST_F(ArenaTeleportTest, ATeleportLandsInTheSpawnAreaUnlessThePlayerMoves) {
  ASSERT_NE(Area(), nullptr);
  Teleport();
  // 2.2 seconds cover the wait before the player is moved. The 0.3 added to the radius below
  // leaves room for a small shift on landing.
  Frames(110);
  EXPECT_LE(FlatDistanceToArea(), Area()->spawnRadius + 0.3f);

  const glm::vec3 here = player_->GetTransform().Position();
  Teleport();
  Frames(10);
  // Even a stick report of zero counts as a move and breaks off the waiting teleport. It comes 0.2
  // seconds after the start, before the player has been taken.
  input_->OnJoystickMove({0.0f, 0.0f});
  Frames(110);
  EXPECT_LT(glm::length(player_->GetTransform().Position() - here), 0.5f) << "moving broke it off";
}

TEST_F(ArenaTeleportTest, TheDenButtonAndAPortalTripTakeThePlayer) {
  auto* button = engine::FindFirst<TeleportButtonController>();
  auto* teleports = engine::FindFirst<TeleportController>();
  auto* portals = engine::FindFirst<TeamPortalController>();
  ASSERT_TRUE(button && teleports && portals && button->teleportButton.Get());
  EXPECT_EQ(button->PlayerCache(), player_->GetComponent<common::CharacterCache>());
  std::vector<TeleportDestinationType> started;
  teleports->TeleportStarted.Add(
      [&](TeleportDestinationType type, engine::Object*) { started.push_back(type); });
  button->teleportButton.Get()->Press();
  EXPECT_EQ(started, std::vector<TeleportDestinationType>{TeleportDestinationType::Den});

  // A trip through the red portal goes to where the portal stands.
  portals->OpenActualPortal(Team::red, {6.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 1.0f}, nullptr, 0.0f);
  TeamPortal* redPortal = portals->PortalOf(Team::red);
  ASSERT_NE(redPortal, nullptr);  // placed at once; open once its own opening action ran
  engine::Transform* portal = redPortal->Placement();
  // No frame has run since the button press, so this trip starts on top of the pending one. It is
  // accepted, and its goal is where the player ends up.
  ASSERT_TRUE(teleports->Teleport(TeleportDestinationType::Alpha, portal, player_));
  Frames(160);
  glm::vec3 d = player_->GetTransform().Position() - portal->Position();
  d.y = 0.0f;
  EXPECT_LT(glm::length(d), 0.3f);
}

TEST_F(ArenaTeleportTest, AFullSpawnAreaUsesItsRaisedPosition) {
  engine::Object* crowd = engine::Object::Create("Crowd");
  crowd->SetLayer(world_.Layers().NameToLayer("Obstacles"));
  crowd->GetTransform().SetPosition(Area()->GetTransform().Position());
  // The box covers 12 by 12 units around the area's centre on the Obstacles layer, so the search
  // finds no free spot. The result is then the area's own position raised by spawnBaseYOffset,
  // with no random part, which is why exact equality can be asked.
  crowd->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 0.4f, 12.0f});
  Frames(2);
  const glm::vec3 raised = Area()->GetTransform().Position() + glm::vec3(0, Area()->spawnBaseYOffset, 0);
  EXPECT_EQ(Area()->GetSpawnPosition(0.6f), raised);
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

TEST_F(ArenaInputTest, TheAutomaticAttackKillsTheLockedWolf) {
  engine::Object* wolf = engine::FindObject("Wolf");
  ASSERT_TRUE(player_ && wolf);
  auto* skills = player_->GetComponent<GralSkillController>();
  auto* targets = player_->GetComponent<TargetController>();
  auto* health = wolf->GetComponent<common::HealthController>();
  ASSERT_TRUE(skills && targets && health);
  // Face the wolf from a step away; with a reach of 0 only contact would do.
  const glm::vec3 at = wolf->GetTransform().Position();
  player_->GetTransform().SetPosition(at - glm::vec3(0.0f, 0.0f, 1.6f));
  player_->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  skills->attackRange = 1.0f;
  // Continuous attack (a mode the configuration or a split test chooses;
  // the shipped default lets go of the target after one hit).
  skills->releaseTargetAfterCast = false;
  // No key is pressed in this test: with a locked target in reach, the controller attacks by
  // itself.
  targets->SetTarget(wolf->GetComponent<common::CharacterCache>());
  // At most 3000 frames, a minute of game time. The wolf is put back every frame, since its own
  // movement could otherwise carry it out of reach.
  for (int i = 0; i < 3000 && health->IsAlive(); ++i) {
    wolf->GetTransform().SetPosition(at);
    Frame();
  }
  EXPECT_FALSE(health->IsAlive());
  EXPECT_EQ(targets->LockedTarget(), nullptr) << "the dead wolf is let go";
}

}  // namespace
}  // namespace orvane::gralmok
