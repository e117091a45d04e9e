// The shipped game's scenes and templates, loaded with the shipped data as
// the game loads them: each component sits where the game needs it, and what
// it is there for happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/AnimationComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/accounts/CredentialsFailedErrorHandler.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/CloudFeaturesPlug.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/common/actions/AxisInputSwitchCommand.hpp"
#include "orvane/common/actions/ChangeCameraTargetCommand.hpp"
#include "orvane/common/actions/CharacterSoundsSwitchCommand.hpp"
#include "orvane/common/actions/ClearModifiersCommand.hpp"
#include "orvane/common/actions/ColliderSwitchCommand.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/HealthMediator.hpp"
#include "orvane/common/actions/LockTakingDamageModifierEffect.hpp"
#include "orvane/common/actions/MovementSwitchCommand.hpp"
#include "orvane/common/actions/SphereCastCommand.hpp"
#include "orvane/common/audio/AudioListenerManager.hpp"
#include "orvane/common/audio/SimpleSoundPlayer.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/Localize.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/PlayerDataProcessor.hpp"
#include "orvane/game/analytics/RaterController.hpp"
#include "orvane/game/animals/NPCActivatorSwitchCommand.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/animals/NPCSpawnBrushConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/CheckForLockTargetSwitchCommand.hpp"
#include "orvane/game/fighting/FollowController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/LockTargetTypeInitializer.hpp"
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"
#include "orvane/game/fighting/SkillControllerSwitchCommand.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/flow/NextSceneLoader.hpp"
#include "orvane/game/flow/SingleSceneLoader.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/GralIAPSaveManager.hpp"
#include "orvane/game/progression/GralSaveController.hpp"
#include "orvane/game/progression/IRPGPurchasePopups.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/splittests/NPCDamageTestProcessor.hpp"
#include "orvane/game/splittests/SaveOptimisationTestProcessor.hpp"
#include "orvane/game/startup/InitSceneLoader.hpp"
#include "orvane/game/teams/TeamPortalUseSwitchCommand.hpp"
#include "orvane/game/ui/MightGUIMediator.hpp"
#include "orvane/game/ui/MightGUISpawner.hpp"
#include "orvane/game/ui/StatsTabMediator.hpp"
#include "orvane/network/NetworkSnapshotSwitchCommand.hpp"
#include "orvane/network/ServerTimeDebug.hpp"
#include "orvane/network/connection/NetworkCodesInit.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace {

using namespace orvane;
using shipped_content::CountOf;
using shipped_content::ShippedContentTest;

// Where each component must be: a scene (loaded alone) or a template
// (instantiated alone), as the game places it.
struct Placement {
  // component is there for the failure message; count does the checking. One of scene and templ is
  // set and the other is null. The test looks at scene first and uses templ when scene is null.
  const char* component;
  const char* scene;  // or
  const char* templ;
  std::function<int()> count;
};

// A component has several rows when it is needed in several places, and each row is checked by
// itself. The string and the type given to CountOf have to be kept in step by hand, since nothing
// compares them.
const Placement kPlacements[] = {
    {"PlayerDataProcessor", nullptr, "Cloud/CloudLayer", CountOf<common::PlayerDataProcessor>},
    // The cloud state lives with the layer that is kept across scene loads,
    // not on an object made in whatever scene first asks for it.
    {"InnerCloudStatus", nullptr, "Cloud/CloudLayer", CountOf<cloud::InnerCloudStatus>},
    {"CloudBackendPlayerState", nullptr, "Cloud/CloudLayer", CountOf<cloud::CloudBackendPlayerState>},
    {"CloudFeaturesPlug", "Init", nullptr, CountOf<cloud::CloudFeaturesPlug>},
    {"NextSceneLoader", "Init", nullptr, CountOf<gralmok::NextSceneLoader>},
    {"InitSceneLoader", "Startup", nullptr, CountOf<gralmok::InitSceneLoader>},
    {"SingleSceneLoader", nullptr, "Developer/DeveloperTools", CountOf<gralmok::SingleSceneLoader>},
    {"ServerTimeDebug", nullptr, "Developer/DeveloperTools", CountOf<network::ServerTimeDebug>},
    {"CredentialsFailedErrorHandler", nullptr, "UI/Popups/LoginError",
     CountOf<cloud::CredentialsFailedErrorHandler>},
    {"Localize", "Menu", nullptr, CountOf<common::Localize>},
    {"Localize", "Customization", nullptr, CountOf<common::Localize>},
    {"LockTargetTypeInitializer", "Gameplay", nullptr, CountOf<gralmok::LockTargetTypeInitializer>},
    {"HealthMediator", nullptr, "Characters/Player", CountOf<common::HealthMediator>},
    {"HealthMediator", nullptr, "Characters/NPCCore", CountOf<common::HealthMediator>},
    {"FollowController", nullptr, "Characters/Player", CountOf<gralmok::FollowController>},
    {"MightGUISpawner", nullptr, "Characters/Player", CountOf<gralmok::MightGUISpawner>},
    {"MightGUIMediator", nullptr, "UI/Overhead/MightView", CountOf<gralmok::MightGUIMediator>},
    {"StatsTabMediator", nullptr, "UI/HUD/GameplayHUD", CountOf<gralmok::StatsTabMediator>},
    {"RPGPurchaseHelper", "Services", nullptr, CountOf<gralmok::RPGPurchaseHelper>},
    {"RaterDisplayController", nullptr, "UI/HUD/SkillScreen", CountOf<gralmok::RaterDisplayController>},
    {"NPCDamageTestProcessor", nullptr, "Cloud/SplitTests", CountOf<gralmok::NPCDamageTestProcessor>},
    {"SaveOptimisationTestProcessor", nullptr, "Cloud/SplitTests",
     CountOf<gralmok::SaveOptimisationTestProcessor>},
    {"GralSaveController", "Services", nullptr, CountOf<gralmok::GralSaveController>},
    {"NetworkCodesInit", "Services", nullptr, CountOf<network::NetworkCodesInit>},
    // The howl's search around its caster and the frost spit's around its
    // flying spit report each character once.
    {"TargetInSphereCommand", nullptr, "Actions/HowlCast", CountOf<common::TargetInSphereCommand>},
    {"TargetInSphereCommand", nullptr, "Actions/FrostSpitCast", CountOf<common::TargetInSphereCommand>},
    // Every jump of a character pauses and resumes its snapshot stream; a
    // pooled animal instance starts the next animal's stream afresh.
    {"NetworkSnapshotSwitchCommand", nullptr, "Actions/TeleportToDen",
     CountOf<network::NetworkSnapshotSwitchCommand>},
    {"NetworkSnapshotSwitchCommand", nullptr, "Actions/TeleportToPortal",
     CountOf<network::NetworkSnapshotSwitchCommand>},
    {"NetworkSnapshotSwitchCommand", nullptr, "Actions/SpawnPlayer",
     CountOf<network::NetworkSnapshotSwitchCommand>},
    {"NetworkSnapshotSwitchCommand", nullptr, "Actions/NPCReturnToPool",
     CountOf<network::NetworkSnapshotSwitchCommand>},
    // A trip through a portal is had once, and the camera lands with it.
    {"TeamPortalUseSwitchCommand", nullptr, "Actions/TeleportToPortal",
     CountOf<gralmok::TeamPortalUseSwitchCommand>},
    {"ChangeCameraTargetCommand", nullptr, "Actions/TeleportToPortal",
     CountOf<common::ChangeCameraTargetCommand>},
    {"ChangeCameraTargetCommand", nullptr, "Actions/SpawnPlayer", CountOf<common::ChangeCameraTargetCommand>},
    // The dash holds its caster's stick and target search for its push.
    {"CheckForLockTargetSwitchCommand", nullptr, "Actions/DashCast",
     CountOf<gralmok::CheckForLockTargetSwitchCommand>},
    {"AxisInputSwitchCommand", nullptr, "Actions/DashCast", CountOf<common::AxisInputSwitchCommand>},
    // A death takes away what a living character does; a spawn (players) or
    // the return to the pool (animals) gives it back.
    {"AxisInputSwitchCommand", nullptr, "Actions/PlayerDeath", CountOf<common::AxisInputSwitchCommand>},
    {"RestorePartialHealthCommand", nullptr, "Actions/SpawnPlayer",
     CountOf<gralmok::RestorePartialHealthCommand>},
    {"ClearModifiersCommand", nullptr, "Actions/SpawnPlayer", CountOf<common::ClearModifiersCommand>},
    {"ClearModifiersCommand", nullptr, "Actions/NPCDeath", CountOf<common::ClearModifiersCommand>},
    {"ClearModifiersCommand", nullptr, "Actions/PlayerDeath", CountOf<common::ClearModifiersCommand>},
    {"SkillControllerSwitchCommand", nullptr, "Actions/PlayerDeath",
     CountOf<gralmok::SkillControllerSwitchCommand>},
    {"SkillControllerSwitchCommand", nullptr, "Actions/SpawnPlayer",
     CountOf<gralmok::SkillControllerSwitchCommand>},
    {"MovementSwitchCommand", nullptr, "Actions/PlayerDeath", CountOf<common::MovementSwitchCommand>},
    {"MovementSwitchCommand", nullptr, "Actions/SpawnPlayer", CountOf<common::MovementSwitchCommand>},
    {"CharacterSoundsSwitchCommand", nullptr, "Actions/PlayerDeath",
     CountOf<common::CharacterSoundsSwitchCommand>},
    {"CharacterSoundsSwitchCommand", nullptr, "Actions/SpawnPlayer",
     CountOf<common::CharacterSoundsSwitchCommand>},
    {"CheckForLockTargetSwitchCommand", nullptr, "Actions/PlayerDeath",
     CountOf<gralmok::CheckForLockTargetSwitchCommand>},
    {"NPCActivatorSwitchCommand", nullptr, "Actions/NPCDeath", CountOf<gralmok::NPCActivatorSwitchCommand>},
    {"NPCActivatorSwitchCommand", nullptr, "Actions/NPCReturnToPool",
     CountOf<gralmok::NPCActivatorSwitchCommand>},
    {"CharacterSoundsSwitchCommand", nullptr, "Actions/NPCDeath",
     CountOf<common::CharacterSoundsSwitchCommand>},
    {"CharacterSoundsSwitchCommand", nullptr, "Actions/NPCReturnToPool",
     CountOf<common::CharacterSoundsSwitchCommand>},
    {"ColliderSwitchCommand", nullptr, "Actions/NPCDeath", CountOf<common::ColliderSwitchCommand>},
    {"ColliderSwitchCommand", nullptr, "Actions/NPCReturnToPool", CountOf<common::ColliderSwitchCommand>},
    // A den guards the players staying in it.
    {"LockTakingDamageModifierEffect", nullptr, "Modifiers/DenGuard",
     CountOf<common::LockTakingDamageModifierEffect>},
    // An open portal hums; the arena is heard from its camera.
    {"SimpleSoundPlayer", nullptr, "Teams/TeamPortalRed", CountOf<common::SimpleSoundPlayer>},
    {"SimpleSoundPlayer", nullptr, "Teams/TeamPortalBlue", CountOf<common::SimpleSoundPlayer>},
    {"AudioListenerManager", "Arena", nullptr, CountOf<common::AudioListenerManager>},
};

TEST_F(ShippedContentTest, EveryComponentIsPlacedWhereTheGameNeedsIt) {
  for (const Placement& p : kPlacements) {
    // A fresh world for each row keeps components made for earlier rows out of the count.
    // InstantiateTemplate and CountOf take no world argument, so they rely on the scope set up
    // here. The settings steps repeat what the fixture does for its own world; the component types
    // were registered by the fixture already.
    engine::World world;
    engine::World::Scope scope(world);
    engine::ProjectSettings::Load(world);
    world.Service<engine::StoredSettings>();
    const std::string where = p.scene ? std::string("scene ") + p.scene : std::string("template ") + p.templ;
    if (p.scene) {
      engine::Scenes::Of(world).Load(p.scene);
      world.Step(0.0f);
      // Stops at a scene that did not load, so that a count of zero below means a missing
      // component and not a missing scene.
      ASSERT_TRUE(engine::Scenes::Of(world).FindByName(p.scene).IsLoaded()) << where;
    } else {
      ASSERT_NE(engine::InstantiateTemplate(p.templ), nullptr) << where;
    }
    // At least one, not exactly one: a scene such as Menu may hold many Localize components.
    EXPECT_GE(p.count(), 1) << p.component << " in " << where;
  }
}

TEST_F(ShippedContentTest, TheGameplayRatingPromptChecksTheGameplayRules) {
  ASSERT_NE(engine::InstantiateTemplate("UI/HUD/SkillScreen"), nullptr);
  std::vector<gralmok::RaterDisplayController*> raters;
  engine::FindAll(raters, true);
  // Asserted, not expected, because the lines below index the first element.
  ASSERT_EQ(raters.size(), 1u);
  EXPECT_EQ(raters[0]->currentLocation, gralmok::RaterLocation::Gameplay);
  EXPECT_TRUE(raters[0]->checkOnStart) << "the first opening of the skill screen asks";
}

// The first scene asks for the feature switches and only then goes on to
// the scene whose loader starts the backend connection.
TEST_F(ShippedContentTest, TheFirstSceneFetchesTheFeatureSwitchesBeforeTheStartupScene) {
  auto* features = common::CommonDataHolder::Instance()->GetConfig<cloud::CloudFeaturesConfig>();
  ASSERT_NE(features, nullptr);
  // The switches start out off, so finding them on later means that something turned them on
  // during the start, whatever their defaults are.
  features->enableCloudConnect = features->enableCloudGlobalConfig = false;
  features->enableCloudABTestConfig = features->enableCloudPlayerData = false;
  bool startupLoaded = false;
  bool switchesSetBeforeStartup = false;
  // Subscribed before Init is loaded, so the arrival of Startup cannot be missed. The switches are
  // sampled inside the callback, at the moment Startup is reported: reading them after the wait
  // would also accept an answer that came too late.
  engine::Scenes::Of(world_).SceneLoaded().Add([&](engine::Scene scene, engine::LoadMode) {
    if (scene.Name() != "Startup") return;
    startupLoaded = true;
    switchesSetBeforeStartup = features->enableCloudConnect && features->enableCloudGlobalConfig &&
                               features->enableCloudABTestConfig && features->enableCloudPlayerData;
  });
  LoadScene("Init");
  // The wait is bounded by the real clock, not by a number of frames, because the answer may take
  // real time. The sleep gives other threads room to work. Each pass advances the world by about
  // 33 ms for at least 5 ms of real time, so game time can run several times faster than the
  // clock.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!startupLoaded && std::chrono::steady_clock::now() < deadline) {
    world_.Step(1.0f / 30.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Without Startup the callback has not sampled anything, and the next check would report a
  // misleading failure.
  ASSERT_TRUE(startupLoaded);
  EXPECT_TRUE(switchesSetBeforeStartup) << "the answer of the shipped feature service";
  EXPECT_FALSE(log_.Contains(logging::Level::Error, "CloudFeaturesPlug"));
  EXPECT_FALSE(log_.Contains(logging::Level::Error, "TIMEOUT"));
}

TEST_F(ShippedContentTest, TheStartScenesFillTheSkillAndAnimalCodeTables) {
  LoadScene("Services");
  EXPECT_NE(network::SkillCodeTable::GetSkillCode("BasicAttack"), 255);
  // Going from name to code and back shows that both lookups agree, without pinning the number
  // itself. Codes may be renumbered and this still holds, while a name absent from the table would
  // not come back as "FrostSpit".
  EXPECT_EQ(network::SkillCodeTable::GetSkillId(network::SkillCodeTable::GetSkillCode("FrostSpit")),
            "FrostSpit");
  EXPECT_NE(network::NpcTypeCodeTable::GetNpcTypeCode("Wolf"), 255);
  EXPECT_EQ(network::NpcTypeCodeTable::GetNpcType(network::NpcTypeCodeTable::GetNpcTypeCode("Bear")), "Bear");
  // The tables can be filled and still draw a warning from the component that fills them, so the
  // log is checked as well.
  EXPECT_FALSE(log_.Contains(logging::Level::Warn, "NetworkCodesInit"));
}

TEST_F(ShippedContentTest, ASuccessfulCloudSaveStoresTheSuccessMarkerOfTheProcessor) {
  LoadScene("Services");
  // Checked before Instance() is used, so that the services scene has to have brought the
  // processor and the call below is not what provides it.
  ASSERT_TRUE(common::PlayerDataProcessor::hasInstance());
  common::PlayerDataProcessor* processor = common::PlayerDataProcessor::Instance();
  ASSERT_FALSE(processor->GetVersionKey().empty());
  EXPECT_NE(processor->Parser(), nullptr);
  // The key has to be absent before the save; otherwise the marker read below could be left from
  // earlier and would prove nothing about SuccessfulSaveMade.
  ASSERT_FALSE(common::CryptPrefs::HasKey(processor->GetVersionKey()));
  cloud::InnerCloudStatus::Instance()->SuccessfulSaveMade();
  // No frame is run between the save and this check, so the marker has to be written during the
  // call itself.
  EXPECT_EQ(common::CryptPrefs::GetString(processor->GetVersionKey()), "success");
  EXPECT_FALSE(log_.Contains("no player data processor"));
  // Checks that Decrypt undoes Encrypt, without fixing what the text in between looks like.
  const std::string plain = "level 7";
  EXPECT_EQ(processor->Decrypt(processor->Encrypt(plain)), plain);
}

// A purchase that falls short has its popups from the start on, whatever
// scene the player is in.
TEST_F(ShippedContentTest, ThePurchasePopupsOutliveSceneLoads) {
  LoadScene("Services");
  // Makes sure the popups are there at first. If they were missing from the start, the check after
  // the scene change would say nothing about outliving it.
  ASSERT_NE(gralmok::IRPGPurchasePopups::Current(), nullptr);
  // The load happens at the end of the first of these two frames, and the second one runs with
  // Menu in place.
  engine::Scenes::Of(world_).Load("Menu");
  Frames(2);
  EXPECT_NE(gralmok::IRPGPurchasePopups::Current(), nullptr);
  // Exactly one: zero would mean that the helper went with the old scene, two that the change of
  // scene made another.
  EXPECT_EQ(CountOf<gralmok::RPGPurchaseHelper>(), 1);
}

// The purchase flow is in the services scene once, before the services that
// ask for it, and outlives scene loads: a payment the store hands over at
// start, or answers during a scene change, reaches the flow that grants it.
TEST_F(ShippedContentTest, ThePurchaseFlowIsInTheServicesSceneOnceAndOutlivesSceneLoads) {
  LoadScene("Services");
  // The same checks run twice: on the first pass against the services scene loaded above, on the
  // second after the change to Menu.
  for (const char* scene : {"Services", "Menu"}) {
    SCOPED_TRACE(scene);
    // Compared as a string_view so that the characters count; comparing two const char* values
    // would compare addresses.
    if (std::string_view(scene) != "Services") {
      engine::Scenes::Of(world_).Load(scene);
      Frames(2);
    }
    // Exact counts catch both ways to go wrong: a part lost in the scene change gives 0, a part
    // made a second time gives 2.
    EXPECT_EQ(CountOf<common::IAPWrapper>(), 1);
    EXPECT_EQ(CountOf<gralmok::GralIAPMediator>(), 1);
    EXPECT_EQ(CountOf<gralmok::GralIAPSaveManager>(), 1);
    // The next line goes through the instance, so its presence is asserted first. An instance
    // without listeners would satisfy this check, which is why the subscription is tested too.
    ASSERT_TRUE(common::IAPWrapper::hasInstance());
    EXPECT_FALSE(common::IAPWrapper::Instance()->PurchaseRecovered.Empty())
        << "the flow listens to the wrapper the store answers";
  }
}

// The gameplay scene applies the configured automatic-attack mode to the
// local player; the mode defaults to one hit per press.
TEST_F(ShippedContentTest, TheGameplaySceneAppliesTheAutoAttackModeToTheLocalPlayer) {
  // Read before the cases below set a mode, in the fixture's own world, so this is the default and
  // not a value left by a case.
  EXPECT_EQ(gralmok::GameplayConfig().GetAutoAttackMode(), gralmok::AutoAttackMode::SingleHit);
  // What a mode should leave on the player: jumps is compared with JumpToNextTarget of the target
  // controller, releases with releaseTargetAfterCast of the skill controller. Continuous is the
  // row where both are false, which tells it apart from the other two modes.
  struct Case {
    gralmok::AutoAttackMode mode;
    bool jumps;
    bool releases;
  };
  const Case cases[] = {{gralmok::AutoAttackMode::SingleHit, false, true},
                        {gralmok::AutoAttackMode::Continuous, false, false},
                        {gralmok::AutoAttackMode::ContinuousWithTargetSwitch, true, false}};
  for (const Case& c : cases) {
    // Each mode gets its own world, so neither the configuration nor the player of the previous
    // case carries over.
    engine::World world;
    engine::World::Scope scope(world);
    engine::ProjectSettings::Load(world);
    world.Service<engine::StoredSettings>();
    // Set before the scene is loaded, so the scene finds the mode in place at whatever point it
    // reads it.
    gralmok::GameConfigManager::Instance()->Get<gralmok::GameplayConfig>().autoAttackMode = c.mode;
    engine::Scenes::Of(world).Load("Gameplay");
    world.Step(0.0f);
    // The player is made after the scene, so the mode has to reach a player who arrives once
    // Gameplay is already running.
    engine::Object* player = engine::InstantiateTemplate("Characters/Player");
    ASSERT_NE(player, nullptr);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 30.0f);  // registered at the end of its first frame
    auto* targets = player->GetComponent<gralmok::TargetController>();
    auto* skills = player->GetComponent<gralmok::GralSkillController>();
    ASSERT_TRUE(targets && skills);
    // The mode is printed as a number because a scoped enum has no stream output of its own.
    EXPECT_EQ(targets->JumpToNextTarget, c.jumps) << static_cast<int>(c.mode);
    EXPECT_EQ(skills->releaseTargetAfterCast, c.releases) << static_cast<int>(c.mode);
  }
}

TEST_F(ShippedContentTest, ADyingPlayerDropsItsLockedTarget) {
  engine::Object* player = engine::InstantiateTemplate("Characters/Player");
  // A second player serves as the target, because the lock takes a CharacterCache and this
  // template has one. It is moved three units along z so that the two do not stand on the same
  // spot.
  engine::Object* other = engine::InstantiateTemplate("Characters/Player");
  ASSERT_TRUE(player && other);
  other->GetTransform().SetPosition({0, 0, 3});
  Frames(2);
  auto* targets = player->GetComponent<gralmok::TargetController>();
  auto* health = player->GetComponent<common::HealthController>();
  auto* target = other->GetComponent<common::CharacterCache>();
  ASSERT_TRUE(targets && health && target);
  targets->SetTarget(target);
  // The lock has to be in place first; a target that was never taken would also read as null after
  // the death.
  ASSERT_EQ(targets->LockedTarget(), target);
  // Twice the maximum is meant to kill from full health: with a maximum of 100 the hit is 200,
  // which is still enough if something halves it.
  health->Damage(health->MaxHealth() * 2);
  ASSERT_FALSE(health->IsAlive());
  // No frame is run after the damage, so the lock has to go as part of the death itself and not in
  // a later update.
  EXPECT_EQ(targets->LockedTarget(), nullptr) << "a dead character keeps no lock";
  // The other player still stands where it was. The two frames give a search that runs per frame
  // the chance to pick it again, which is what must not happen.
  health->Restore();
  Frames(2);
  EXPECT_EQ(targets->LockedTarget(), nullptr) << "nor finds the old one again by itself after reviving";
}

TEST_F(ShippedContentTest, TheAnimalDamageSplitTestScalesTheAnimalsDamage) {
  // This template carries the component that reacts to the split test, so it has to exist before
  // the broadcast; an event sent earlier would find nobody listening.
  ASSERT_NE(engine::InstantiateTemplate("Cloud/SplitTests"), nullptr);
  gralmok::NPCGlobalConfig* npcs = gralmok::GameConfigManager::Instance()->Find<gralmok::NPCGlobalConfig>();
  ASSERT_NE(npcs, nullptr);
  // A known starting point: from 1.0 the scaled result is 2.5 whatever multiplier the shipped
  // configuration holds.
  npcs->SetNPCGlobalDamageMultiplier(1.0f);
  // Lives on the stack of the test and is passed by address, so it has to stay in scope through
  // both broadcasts.
  cloud::ABtest test;
  test.id = "NPCDamageTest1";
  // The test sends the event itself, so no split-test manager or player number takes part. The
  // template arguments are part of the contract: they have to match the types the receiver listens
  // with.
  common::Messenger<cloud::ABtest*, std::string>::Broadcast("cloudEvent_processABTest", &test,
                                                            std::string("highNPCDamage"));
  EXPECT_FLOAT_EQ(npcs->NPCGlobalDamageMultiplier(), 2.5f);
  // A second scaling would show here as 2.5 times 2.5, which is 6.25.
  common::Messenger<cloud::ABtest*, std::string>::Broadcast("cloudEvent_processABTest", &test,
                                                            std::string("highNPCDamage"));
  EXPECT_FLOAT_EQ(npcs->NPCGlobalDamageMultiplier(), 2.5f) << "announced again, applied once";
}

// The services scene asks for the cloud start as soon as it is loaded, which
// may be before the save controller's first frame; the split tests are
// decided once per start.
TEST_F(ShippedContentTest, AStartInTheOptimisedSaveHalfEndsFullSavingInTheServices) {
  // The frames and the number are the inputs, fullSaveMode the expected outcome. Number 80 falls
  // in the optimised half and 10 in the control half; where the line between them lies is decided
  // by the shipped split-test setup, not here.
  struct Case {
    const char* name;
    int framesBeforeStart;
    int number;  // the player's split-test number
    bool fullSaveMode;
  } const cases[] = {
      {"optimised, before the first frame", 0, 80, false},
      {"optimised, after some frames", 3, 80, false},
      {"control", 3, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    engine::World::Scope scope(world);
    engine::ProjectSettings::Load(world);
    world.Service<engine::StoredSettings>();
    engine::Scenes::Of(world).Load("Services");
    // A step of zero length completes the load without letting game time pass, so the first case
    // really starts with no further frame behind it.
    world.Step(0.0f);
    ASSERT_TRUE(engine::Scenes::Of(world).FindByName("Services").IsLoaded());
    for (int i = 0; i < c.framesBeforeStart; ++i) world.Step(1.0f / 30.0f);
    cloud::ABtestManager* manager = engine::FindFirst<cloud::ABtestManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(gralmok::GralSaveController::hasInstance());
    // The number has to be set before the tests are processed, since it decides which half the
    // player falls into.
    cloud::CloudBackendPlayerState::Instance()->abTestingId = c.number;
    manager->processABtests(cloud::ABTestSetupManager::Instance()->AbTestSetup());
    // One more frame before the mode is read. In the first case this is the first frame after the
    // load, so a save controller that sets itself up there must not undo the decision already
    // made.
    world.Step(1.0f / 30.0f);
    EXPECT_EQ(gralmok::GralSaveController::Instance()->FullSaveMode(), c.fullSaveMode);
  }
}

TEST_F(ShippedContentTest, TheSpawnBrushTiersShipWithTheAnimalTools) {
  gralmok::NPCSpawnBrushConfig* brush = gralmok::NPCSpawnBrushConfig::Instance();
  ASSERT_NE(brush, nullptr);
  // With an empty list the loop below would pass without looking at a tier.
  ASSERT_FALSE(brush->TierSettings().empty());
  for (const gralmok::NPCTierSetting& tier : brush->TierSettings()) {
    EXPECT_FALSE(tier.settingName.empty());
    // Strictly less, so a tier whose range is empty or reversed fails. Two neighbouring tiers may
    // share a boundary or overlap; that is not checked here.
    EXPECT_LT(tier.minRange, tier.maxRange) << tier.settingName;
    EXPECT_GE(tier.tier, 1) << tier.settingName;
  }
}

// Labels of the shipped content: a caption with a letter (one-letter
// keyboard keys aside) outside the developer tools. Every caption can show
// as written, a text that components refer to (it has an id) too: their
// code fills it only on some paths, and until then the player reads the
// caption.
struct Label {
  // where is the file followed by the names of the objects down to the caption, joined by slashes.
  // localised belongs to the object that holds the text: it is true when a Localize component sits
  // beside it, so one on a parent or child does not count.
  std::string where;
  std::string caption;
  bool localised = false;
};

// Goes down an object tree, adding captions to labels and the keys of Localize components to keys.
// developer is passed by value: once an object turns it on, it holds for that object and the
// objects below it, while siblings keep the value of their parent.
void CollectLabels(const nlohmann::json& object, const std::string& where, bool developer,
                   std::vector<Label>& labels, std::set<std::string>& keys) {
  if (!object.is_object()) return;
  // An object placed from a template may have no name of its own; it is then listed under the
  // template, and under "?" when it has neither.
  const std::string name = object.value("name", object.value("template", std::string("?")));
  // One branch is a temporary, so the conditional yields a new value, and the const reference
  // keeps it alive until the function returns.
  const nlohmann::json& components =
      object.contains("components") ? object["components"] : nlohmann::json::array();
  // Two passes over the components: Localize or DevelopmentBuildOnly may stand after the text in
  // the list, so both flags have to be settled before a caption is judged.
  bool localised = false;
  for (const nlohmann::json& c : components) {
    if (c.value("type", "") == "DevelopmentBuildOnly") developer = true;
    if (c.value("type", "") == "Localize") {
      localised = true;
      // A Localize without a key adds the empty string, which the test removes before it looks the
      // keys up.
      keys.insert(c.contains("fields") ? c["fields"].value("key", "") : "");
    }
  }
  for (const nlohmann::json& c : components) {
    const std::string type = c.value("type", "");
    const nlohmann::json fields = c.contains("fields") ? c["fields"] : nlohmann::json::object();
    std::string caption;
    if (type == "Text") caption = fields.value("text", "");
    // The labelText of a StatView counts when its label flag is on; with the flag off, caption
    // stays empty and is skipped below.
    if (type == "StatView" && fields.value("label", false)) caption = fields.value("labelText", "");
    // "E" is dropped for its length and "10/20" for having no letter, while "Max" is kept. The
    // lambda takes an unsigned char because isalpha is undefined for negative values, which the
    // bytes of accented letters can be where char is signed.
    if (developer || caption.size() < 2 ||
        std::none_of(caption.begin(), caption.end(), [](unsigned char ch) { return std::isalpha(ch) != 0; }))
      continue;
    labels.push_back({where + "/" + name, caption, localised});
  }
  // The recursion passes developer as it stands after the first pass, so a switch found on this
  // object covers its children.
  if (object.contains("children"))
    for (const nlohmann::json& child : object["children"])
      CollectLabels(child, where + "/" + name, developer, labels, keys);
}

TEST_F(ShippedContentTest, EveryLabelIsLocalisedInEveryShippedLanguage) {
  std::vector<Label> labels;
  std::set<std::string> keys;
  const std::filesystem::path root = DataRoot();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The generic form uses forward slashes on every platform, which the prefix tests below depend
    // on.
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    const bool inScene = relative.starts_with("Scenes/");
    std::ifstream in(entry.path());
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) continue;
    // A scene keeps its objects in a list, while a template document is itself the root object, so
    // the two enter the collector differently. JSON of other kinds, such as configuration data,
    // holds no labels to collect and is passed over.
    if (inScene) {
      for (const nlohmann::json& object : document.value("objects", nlohmann::json::array()))
        CollectLabels(object, relative, false, labels, keys);
    } else if (document.value("$type", "") == "Template") {
      // A template in the developer folder starts with the flag on, so its captions are skipped
      // even without a DevelopmentBuildOnly component. Its keys are still collected and have to be
      // translated.
      CollectLabels(document, relative, relative.starts_with("Resources/Developer/"), labels, keys);
    }
  }
  // Keeps the loop below from passing on an empty list, for instance if the captions moved to
  // another field.
  ASSERT_GT(labels.size(), 40u);
  for (const Label& label : labels)
    EXPECT_TRUE(label.localised) << label.where << ": \"" << label.caption << "\"";

  // Removed before the count, so that the number below stands for real keys. The count also comes
  // before the texts written by code are added, so those cannot make up for keys missing from the
  // content.
  keys.erase("");
  ASSERT_GT(keys.size(), 30u);
  // And the texts the code writes: the quit question and its answers, the
  // might line, the level captions.
  for (const char* written :
       {"Quit question", "Quit yes", "Quit no", "Might line", "LVL", "Level", "Max Level!"})
    keys.insert(written);
  for (const char* language : {"English", "German", "French", "Spanish"}) {
    common::LocalizationController::SetLanguage(language);
    // Reading the language back shows that it was accepted. Were it not, the lookups below would
    // test some other column under this name.
    ASSERT_EQ(common::LocalizationController::Language(), language) << "a column of the table";
    for (const std::string& key : keys) {
      // Cleared for each key, so a "not found" line belongs to the key just looked up and the
      // failure names the right one.
      log_.Clear();
      const std::string text =
          common::LocalizationController::SearchForKey(key, common::LocalizationController::LanguageIndex());
      EXPECT_FALSE(text.empty()) << language << ": " << key;
      // A text can come back for a missing key as well, so the log is checked besides the result.
      EXPECT_FALSE(log_.Contains("not found")) << language << ": " << key;
    }
  }
}

TEST_F(ShippedContentTest, TheMenuReadsInTheDevicesLanguage) {
  // Both the device's language and the chosen one are set before the menu is loaded, so captions
  // that are filled in during the load already come out in German.
  common::LocalizationController::SetSystemLanguage("German");
  common::LocalizationController::SetLanguage("German");
  LoadScene("Menu");
  std::vector<engine::ui::Text*> texts;
  engine::FindAll(texts, true);
  // The texts of the whole menu are gathered into one set, so the checks ask whether a word is
  // shown somewhere and do not depend on where it stands or how often.
  std::set<std::string> shown;
  for (const engine::ui::Text* t : texts) shown.insert(t->text);
  for (const char* german : {"Ton", "Musik", "Konto"}) EXPECT_TRUE(shown.contains(german)) << german;
  // The German words alone would not be enough: one translated "Ton" could hide a second text that
  // still reads "Sound". The English words therefore have to be gone too.
  for (const char* english : {"Sound", "Music", "Account"}) EXPECT_FALSE(shown.contains(english)) << english;
  // The language is set through static calls, not on the fixture's world, so it is put back by
  // hand. The checks above are EXPECTs, which let the test go on, so a wrong caption does not keep
  // this line from running.
  common::LocalizationController::SetLanguage("English");
}

}  // namespace
