// The shipped actions and the characters that run them: every command they
// name exists, and what the skills, teleports, spawns, deaths and portals
// switch off they give back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"
#include "orvane/common/actions/TeleportToSourceSpawnerCommand.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/game/animals/NPCActivator.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/network/ISnapshotController.hpp"
#include "orvane/network/NetworkPlayerMovement.hpp"
#include "orvane/network/NetworkSnapshotSwitchCommand.hpp"
#include "tests/app/content/ShippedActionsFixture.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace {

using namespace orvane;
using common::CharacterCache;
using shipped_content::ShippedActionsTest;
using shipped_content::ShippedContentTest;

// Asking for the base class collects components of all kinds on this one object, children not
// included.
std::vector<engine::Component*> ComponentsOf(engine::Object& o) {
  std::vector<engine::Component*> all;
  o.GetComponents<engine::Component>(all);
  return all;
}

// A missing or malformed file gives a discarded value here instead of an exception from the
// parser.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// Every component type an object tree of a template or a scene names.
void CollectTypes(const nlohmann::json& object, std::set<std::string>& types) {
  // Stray values that are no objects end the walk of their branch without a failure.
  if (!object.is_object()) return;
  for (const nlohmann::json& c : object.value("components", nlohmann::json::array()))
    if (c.is_object() && c.contains("type")) types.insert(c.value("type", ""));
  // Children have the same shape as their parent, so the walk goes down to any depth and adds to
  // the one set.
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
    CollectTypes(child, types);
}

// The names go into a set first, so a type used in hundreds of places is looked up and reported
// once.
TEST_F(ShippedContentTest, EveryTypeTheShippedTemplatesAndScenesNameIsRegistered) {
  std::set<std::string> types;
  int documents = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataRoot() / "Scenes")) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json scene = ReadJson(entry.path());
    for (const nlohmann::json& object : scene.value("objects", nlohmann::json::array()))
      CollectTypes(object, types);
    ++documents;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataRoot() / "Resources")) {
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json document = ReadJson(entry.path());
    // Resources holds documents of other kinds as well; those without the Template mark have no
    // object tree to walk.
    if (!document.is_object() || document.value("$type", "") != "Template") continue;
    CollectTypes(document, types);
    ++documents;
  }
  // These floors keep the test from passing on nothing: with an empty or wrongly filtered walk the
  // loop below would have no names to check.
  ASSERT_GT(documents, 100);
  ASSERT_GT(types.size(), 150u);
  for (const std::string& type : types) {
    const engine::ComponentType* found = engine::ComponentType::Find(type);
    // Being known is not enough. A type that is registered but cannot be created would still fail
    // when a template names it.
    EXPECT_TRUE(found && found->CanCreate()) << type;
  }
}

// An action is made of commands only: a component of any other kind would
// never run, and a name that is not registered is left out of the action.
TEST_F(ShippedContentTest, EveryShippedActionIsMadeOfRegisteredCommands) {
  int actions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataRoot() / "Resources" / "Actions")) {
    // The resource name is the path below Resources without its extension, so DashCast.json
    // becomes "Actions/DashCast".
    const std::string name = "Actions/" + entry.path().stem().string();
    // Cleared for each action, so that an unknown type found in the log belongs to the one just
    // instantiated.
    log_.Clear();
    engine::Object* action = engine::InstantiateTemplate(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_FALSE(log_.Contains("unknown component type")) << name;
    ASSERT_NE(action->GetComponent<common::Action>(), nullptr) << name;
    // The action component itself sits on the same object as its commands, so it is the one other
    // kind allowed.
    for (engine::Component* c : ComponentsOf(*action))
      EXPECT_TRUE(dynamic_cast<common::Action*>(c) || dynamic_cast<common::Command*>(c))
          << name << " carries " << c->Type().Name();
    ++actions;
  }
  // Guards against an almost empty folder, for which the loop would prove little.
  EXPECT_GT(actions, 25);
}

// --- a character's sizes

struct SizeCase {
  const char* templ;
  std::function<std::shared_ptr<common::SpecificCharacterData>()> data;
};

// The wolf is 0.9 tall at a scale of 1.2: its overhead anchor sits 0.6 units
// over its scaled height (0.9 + 0.6 / 1.2 in its own units), and its body is
// never less than 1.7 tall in those units.
TEST_F(ShippedContentTest, TheWolfsLabelAnchorSitsOverItsHeadAndItsBodyIsTallEnough) {
  // The wolf exists as generated NPC data on the general template and as a template with data of
  // its own; both must come out at the same sizes.
  const SizeCase cases[] = {
      {"Characters/NPCCore",
       [] {
         return engine::Resources::Load<gralmok::GralSpecificNPCData>("NPC/Generated/Specific/Data/Wolf");
       }},
      {"Characters/Wolf",
       [] { return engine::Resources::Load<common::SpecificCharacterData>("Characters/WolfData"); }},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.templ);
    auto data = c.data();
    ASSERT_NE(data, nullptr);
    engine::Object* wolf = common::CharacterFactory::CreateCharacter(
        engine::Resources::Load<engine::Template>(c.templ).get(), data);
    ASSERT_NE(wolf, nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(wolf->GetTransform().LocalScale().x, 1.2f);
    auto* handles = wolf->GetComponent<common::HandleController>();
    ASSERT_NE(handles, nullptr);
    engine::Transform* anchor = handles->GetHandle(common::HandleType::UICanvas);
    ASSERT_NE(anchor, nullptr);
    // In its own units the anchor is at 0.9 + 0.6 / 1.2 = 1.4. In the world that is 1.4 * 1.2 =
    // 1.68, the same as the scaled body of 1.08 plus 0.6, which the next check measures.
    EXPECT_NEAR(anchor->LocalPosition().y, 1.4f, 1e-4f);
    EXPECT_NEAR(anchor->Position().y - wolf->GetTransform().Position().y, 0.9f * 1.2f + 0.6f, 1e-4f);

    std::vector<engine::CapsuleCollider*> capsules;
    wolf->GetComponentsInChildren<engine::CapsuleCollider>(capsules, true);
    // The exact count matters: with a capsule missing, the loop below would check less and still
    // pass.
    ASSERT_EQ(capsules.size(), 2u) << "the body and the trigger";
    for (engine::CapsuleCollider* capsule : capsules) {
      // 1.7 itself, not 1.7 / 1.2: twice the radius of 0.45 added.
      EXPECT_NEAR(capsule->Height(), 0.9f + 1.7f, 1e-4f) << capsule->GetObject().Name();
      // The centre is half of 1.7. With a height of 2.6 the capsule reaches from -0.45 to 2.15,
      // one radius past the body at either end.
      EXPECT_NEAR(capsule->Center().y, 0.85f, 1e-4f) << capsule->GetObject().Name();
    }
  }
}

// --- actions run on shipped characters

// A switch undoes nothing when its action stops early, so a teleport pauses
// the snapshots only at the jump itself: a teleport interrupted while it
// waits (a step, a hit) leaves nothing paused. The receivers' buffers empty
// at the jump, so they do not play it back as a slide across the map.
TEST_F(ShippedActionsTest, TeleportsPauseTheSnapshotsAcrossTheJumpOnly) {
  for (const char* path : {"Actions/TeleportToDen", "Actions/TeleportToPortal", "Actions/SpawnPlayer"}) {
    SCOPED_TRACE(path);
    const std::vector<common::Command*> commands = Commands(path);
    // The three actions jump by one of two commands, so the search accepts either and the checks
    // after it are the same for all.
    const auto jump = std::find_if(commands.begin(), commands.end(), [](common::Command* c) {
      return dynamic_cast<common::TeleportToSourceSpawnerCommand*>(c) ||
             dynamic_cast<common::TeleportTargetToSourceCommand*>(c);
    });
    ASSERT_NE(jump, commands.end());
    // The jump needs a neighbour on both sides before the two lines below may step to them; at
    // either end of the list they would read outside it.
    ASSERT_TRUE(jump != commands.begin() && jump + 1 != commands.end());
    auto* before = dynamic_cast<network::NetworkSnapshotSwitchCommand*>(*(jump - 1));
    auto* after = dynamic_cast<network::NetworkSnapshotSwitchCommand*>(*(jump + 1));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->mode, network::SnapshotSwitchMode::Disable);
    EXPECT_EQ(after->mode, network::SnapshotSwitchMode::Enable);
    // The order alone is not enough: a pause with a shorter delay than the jump's would already
    // hold during the wait. Equal delays tie both switches to the jump's own moment.
    EXPECT_EQ(before->delay, (*jump)->delay);
    EXPECT_EQ(after->delay, (*jump)->delay);
  }

  engine::Object* den = engine::Object::Create("Den");
  // About 42 units from the player's start, so neither the 0.5 nor the 3.0 tolerance below can
  // mistake one place for the other.
  den->GetTransform().SetPosition({30, 0, 30});
  den->AddComponent<engine::SphereCollider>();
  den->AddComponent<gralmok::SpawnController>();
  auto* teleports = engine::Object::Create("Teleports")->AddComponent<gralmok::TeleportController>();
  teleports->denTeleportAction = "Actions/TeleportToDen";
  CharacterCache* player = Player();
  ASSERT_NE(player, nullptr);
  // Time for the movement to gather samples. There must be some in the queue, or the later check
  // that the jump drops them would have nothing to compare.
  Frames(10);
  ASSERT_NE(Snapshots(player), nullptr);
  ASSERT_GT(Queued(player), 1u) << "the owner samples its movement";

  // The first teleport is broken off after one second, while it still waits. The two seconds after
  // that give a jump that was not really cancelled time to show itself.
  ASSERT_TRUE(
      teleports->Teleport(gralmok::TeleportDestinationType::Den, &den->GetTransform(), &player->GetObject()));
  RunFor(1.0f);
  teleports->InterruptTeleport(&player->GetObject());
  RunFor(2.0f);
  EXPECT_FALSE(Snapshots(player)->Paused()) << "interrupted before the jump";
  EXPECT_LT(FlatDistance(player->GetTransform(), {0, 0, 0}), 0.5f) << "and not moved";

  ASSERT_TRUE(
      teleports->Teleport(gralmok::TeleportDestinationType::Den, &den->GetTransform(), &player->GetObject()));
  // Counted after the start but before the jump. The loop then goes frame by frame and stops as
  // soon as the player is at the den, before new samples can fill the queue again; world time 10
  // ends it if the jump never comes.
  const std::size_t queuedBefore = Queued(player);
  while (FlatDistance(player->GetTransform(), {30, 0, 30}) > 3.0f && world_.GetTime().time < 10.0) Frames(1);
  // The loop may also have ended on its time limit, so the arrival is checked on its own.
  EXPECT_LT(FlatDistance(player->GetTransform(), {30, 0, 30}), 3.0f) << "at the den";
  EXPECT_LT(Queued(player), queuedBefore) << "the samples from before the jump are dropped";
  EXPECT_FALSE(Snapshots(player)->Paused());
}

// The dash runs straight at what it started toward: the stick and the target
// search are held for the push and given back when it ends.
TEST_F(ShippedActionsTest, TheDashHoldsTheStickAndTheTargetSearchForItsPush) {
  auto* input = engine::Object::Create("Input")->AddComponent<gralmok::CharacterInputController>();
  CharacterCache* player = Player();
  ASSERT_NE(player, nullptr);
  Frames(2);
  auto* targets = player->GetCachedComponent<gralmok::TargetController>();
  ASSERT_NE(targets, nullptr);
  // The player is both source and target. The checks that follow come before any frame is stepped,
  // so the holds must be in place when Run returns.
  Run("Actions/DashCast", player, player, "Skills/Data/Dash");
  EXPECT_TRUE(input->LockAxis());
  EXPECT_FALSE(targets->checkEnabled);
  // The two steps bracket the end of the push: still held at 0.3 seconds, given back by 0.6.
  RunFor(0.3f);
  EXPECT_TRUE(input->LockAxis()) << "still pushing";
  RunFor(0.3f);
  EXPECT_FALSE(input->LockAxis());
  EXPECT_TRUE(targets->checkEnabled);
}

// A dead player neither walks nor casts, hunts no target and keeps none of
// its effects; whatever a skill held of its stick is given back.
TEST_F(ShippedActionsTest, ADeadPlayerNeitherWalksNorCasts) {
  auto* input = engine::Object::Create("Input")->AddComponent<gralmok::CharacterInputController>();
  CharacterCache* player = Player();
  CharacterCache* wolf = Wolf({3, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  Frames(2);
  // The howl leaves one modifier on the player. It must be there before the death, or the count of
  // 0 afterwards would show nothing.
  Run("Actions/Howl", wolf, player, "Skills/Data/Howl");
  auto* modifiers = player->GetCachedComponent<common::ModifierController>();
  ASSERT_EQ(modifiers->ModifierCount(), 1u);
  // Set by hand in place of a skill that was holding the stick when the player died.
  input->SetLockAxis(true);
  auto* health = player->GetCachedComponent<common::HealthController>();
  // Twice the maximum is more than the player can have left, so this one hit kills.
  health->Damage(health->MaxHealth() * 2);
  ASSERT_FALSE(health->IsAlive());
  EXPECT_EQ(modifiers->ModifierCount(), 0u);
  auto* skills = player->GetCachedComponent<gralmok::SkillController>();
  // Death removes the stun as well, and a stun that ends gives skills back. They must still be off
  // once both have happened.
  EXPECT_FALSE(skills->skillsEnabled) << "not given back by the stun";
  EXPECT_FALSE(skills->UseSkill(0));
  EXPECT_FALSE(player->GetCachedComponent<common::IMovementController>()->MovementEnabled());
  EXPECT_FALSE(player->GetCachedComponent<common::CharacterSounds>()->Enabled());
  EXPECT_FALSE(player->GetCachedComponent<gralmok::TargetController>()->checkEnabled);
  EXPECT_FALSE(input->LockAxis());
  // Taken after the death, so that the distance below measures only what the stick does to the
  // body.
  const glm::vec3 fell = player->GetTransform().Position();
  player->GetCachedComponent<common::IMovementController>()->SetInput(1.0f, 0.0f);
  RunFor(1.0f);
  EXPECT_LT(FlatDistance(player->GetTransform(), fell), 0.01f) << "the stick moves no corpse";
}

// A spawn brings a dead character back as new: the share of its health the
// game configures, none of the effects it died with, all it lost on dying,
// and the camera at once where it stands.
TEST_F(ShippedActionsTest, ASpawnRevivesWithTheRespawnShareWhatItLostAndTheCameraOnIt) {
  // The camera rig starts without a target; the spawn has to point it at the player.
  engine::Object* rig = engine::Object::Create("Camera Rig");
  auto* camera = rig->AddComponent<common::ThirdPersonCameraController>();
  engine::Object* den = engine::Object::Create("Den");
  den->GetTransform().SetPosition({30, 0, 30});
  den->AddComponent<engine::SphereCollider>();
  auto* spawner = den->AddComponent<gralmok::SpawnController>();
  spawner->spawnAction = "Actions/SpawnPlayer";
  CharacterCache* player = Player();
  ASSERT_NE(player, nullptr);
  Frames(2);
  auto* health = player->GetCachedComponent<common::HealthController>();
  // The player dies near the origin, far from the den, so being close to the den afterwards can
  // only come from the spawn.
  health->Damage(health->MaxHealth() * 2);
  ASSERT_FALSE(health->IsAlive());

  // No frame is stepped from here to the end of the test: health, switches, position and camera
  // must all be right when Spawn returns.
  spawner->Spawn(player);
  EXPECT_TRUE(health->IsAlive());
  EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth() * 0.5f) << "the configured 50 %";
  EXPECT_TRUE(player->GetCachedComponent<gralmok::SkillController>()->skillsEnabled);
  EXPECT_TRUE(player->GetCachedComponent<common::IMovementController>()->MovementEnabled());
  EXPECT_TRUE(player->GetCachedComponent<common::CharacterSounds>()->Enabled());
  EXPECT_TRUE(player->GetCachedComponent<gralmok::TargetController>()->checkEnabled);
  EXPECT_LT(FlatDistance(player->GetTransform(), {30, 0, 30}), 3.0f) << "at its den";
  // The camera follows this handle and not the character's root, so both the target and the rig's
  // position are compared with it.
  engine::Transform* view =
      player->GetCachedComponent<common::HandleController>()->GetHandle(common::HandleType::Camera);
  EXPECT_EQ(camera->target.Get(), view);
  // A camera that eased toward its target would still be far off at this point, as no time has
  // passed.
  EXPECT_LT(glm::length(rig->GetTransform().Position() - view->Position()), 1e-3f)
      << "snapped, not flown there";
}

// Standing in its den a player takes no damage; leaving the den ends that.
TEST_F(ShippedActionsTest, ThePlayersDenGuardsItWhileItStaysInside) {
  engine::Object* den = engine::Object::Create("Den");
  den->AddComponent<engine::SphereCollider>();
  auto* spawner = den->AddComponent<gralmok::SpawnController>();
  // The action under test, which the den runs on a player that stays inside it.
  spawner->stayAction = "Actions/RestAtSpawnPoint";
  CharacterCache* player = Player();
  ASSERT_NE(player, nullptr);
  Frames(2);
  // Makes the player known to this den before the trigger calls below are made by hand.
  spawner->RegisterPlayer(player);
  // The trigger callbacks receive a collider, from which the den has to find the character.
  auto* body = player->GetObject().GetComponent<engine::Collider>();
  ASSERT_NE(body, nullptr);
  auto* health = player->GetCachedComponent<common::HealthController>();
  // The player is hurt first, so that full health after the stay shows healing and not just the
  // lack of damage.
  health->Damage(10.0f);
  spawner->OnTriggerStay(*body);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth()) << "rested";
  Frames(1);
  // Two hits, one soon after the stay and one five seconds later, so a guard that ran out while
  // the player was still inside would show up in the check after them.
  health->Damage(10.0f);
  RunFor(5.0f);
  health->Damage(10.0f);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth()) << "guarded for as long as it stays";
  // The guard has to end within this call: the next hit lands without a frame between and must
  // take its full 10.
  spawner->OnTriggerExit(*body);
  health->Damage(10.0f);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth() - 10.0f);
  // Nothing the den gave the player may be left on it after it has gone.
  EXPECT_EQ(player->GetCachedComponent<common::ModifierController>()->ModifierCount(), 0u);
}

// A dead animal neither hunts nor bites, is heard no more and blocks no one;
// going back to the pool makes its instance whole for the next animal.
TEST_F(ShippedActionsTest, ADeadAnimalStopsAndItsPooledInstanceComesBackWhole) {
  CharacterCache* wolf = Wolf({0, 1.01f, 0});
  CharacterCache* player = Player({4, 1.01f, 0});
  ASSERT_TRUE(wolf && player);
  Frames(2);
  auto* activator = wolf->GetObject().GetComponent<gralmok::NPCActivator>();
  ASSERT_NE(activator, nullptr);
  ASSERT_TRUE(activator->isActive());
  // Puts one modifier on the living wolf, so that its removal by death can be seen.
  Run("Actions/FrostSpit", player, wolf, "Skills/Data/FrostSpit");
  ASSERT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 1u);
  // Collected while the wolf is alive and kept, so the same colliders are checked after its death
  // and again after its return.
  std::vector<engine::Collider*> colliders;
  wolf->GetObject().GetComponentsInChildren<engine::Collider>(colliders);
  ASSERT_EQ(colliders.size(), 2u);

  auto* health = wolf->GetCachedComponent<common::HealthController>();
  health->Damage(health->MaxHealth() * 2);
  // The switching off is checked one frame after the deadly hit, not in the same call.
  Frames(1);
  EXPECT_FALSE(activator->isActive());
  // The activator lists the behaviours it switches, so one added to that list later is covered
  // here without a change.
  for (const auto& behaviour : activator->SwitchedBehaviours()) EXPECT_FALSE(behaviour->Enabled());
  EXPECT_FALSE(wolf->GetCachedComponent<common::CharacterSounds>()->Enabled());
  for (engine::Collider* c : colliders) EXPECT_FALSE(c->Enabled()) << c->GetObject().Name();
  EXPECT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 0u)
      << "no frozen corpse";
  // The activator goes on refreshing itself. The second that passes gives it the chance to switch
  // a corpse back on by mistake.
  RunFor(1.0f);
  EXPECT_FALSE(activator->isActive()) << "its own refresh keeps it off";

  // Paused by hand, as if the animal had gone while its stream was held. Without this the last
  // check would pass even if the return reset nothing.
  Snapshots(wolf)->SetPaused(true);
  // The wolf is its own source and target, and no skill takes part.
  Run("Actions/NPCReturnToPool", wolf, wolf);
  Frames(1);
  // Returning undoes the death on this same instance: alive, active, heard and solid again,
  // through the pointers taken before it died.
  EXPECT_TRUE(health->IsAlive());
  EXPECT_TRUE(activator->isActive());
  EXPECT_TRUE(wolf->GetCachedComponent<common::CharacterSounds>()->Enabled());
  for (engine::Collider* c : colliders) EXPECT_TRUE(c->Enabled()) << c->GetObject().Name();
  EXPECT_FALSE(Snapshots(wolf)->Paused()) << "the next animal's stream starts afresh";
}

// An open portal hums; closed it is silent; opened again it hums again.
TEST_F(ShippedActionsTest, ATeamPortalHumsWhileItIsOpen) {
  // Called for its effect alone: the sound manager is there before the portal is made.
  common::SoundManager::Instance();
  engine::Object* portalObject = engine::InstantiateTemplate("Teams/TeamPortalRed");
  ASSERT_NE(portalObject, nullptr);
  auto* portal = portalObject->GetComponent<gralmok::TeamPortal>();
  auto* hum = portalObject->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(portal && hum);
  Frames(2);
  engine::AudioSystem& audio = engine::AudioSystem::Of(world_);
  // The starting count; the loop below relies on it being 0.
  EXPECT_EQ(audio.TimesPlayed("PortalHum"), 0) << "not before it opens";
  // The count runs on over both rounds, so it must be 1 and then 2. Opening the portal a second
  // time has to start the hum again, and no opening may start it twice.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    portal->Open({5, 0, 5}, {0, 0, 1});
    Frames(1);
    EXPECT_TRUE(hum->IsPlaying());
    // Without the loop flag the hum would end with its clip while the portal is still open.
    EXPECT_TRUE(hum->loop);
    EXPECT_EQ(audio.TimesPlayed("PortalHum"), opening);
    portal->Close();
    // Closing takes some time, so the portal is given 1.5 seconds before it must be inactive and
    // silent.
    RunFor(1.5f);
    EXPECT_FALSE(portalObject->ActiveSelf());
    EXPECT_FALSE(hum->IsPlaying());
  }
}

// The arena is heard from its camera, which follows the player, not from
// the sound manager's fixed place.
TEST_F(ShippedContentTest, TheArenaIsHeardFromItsCamera) {
  LoadScene("Arena");
  Frames(2);
  // A second sound manager would bring another listener with it, and the check of the one below
  // would not cover that.
  EXPECT_EQ(shipped_content::CountOf<common::SoundManager>(), 1);
  // Asked before Instance() is used, so that the manager looked at is the one the scene brought
  // along.
  ASSERT_TRUE(common::SoundManager::hasInstance());
  engine::AudioListener* own = common::SoundManager::Instance()->audioListener.Get();
  ASSERT_NE(own, nullptr);
  // The manager keeps its listener but has to leave it switched off, since the camera's is the one
  // to hear with.
  EXPECT_FALSE(own->Enabled());
  engine::Object* camera = engine::FindObject("Main Camera");
  ASSERT_NE(camera, nullptr);
  auto* heard = camera->GetComponent<engine::AudioListener>();
  ASSERT_NE(heard, nullptr);
  // Stricter than Enabled(): the camera object has to be active as well, or the arena would be
  // left with no working listener.
  EXPECT_TRUE(heard->IsActiveAndEnabled());
}

}  // namespace
