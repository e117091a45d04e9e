// Pieces that the shipped content carries for a single purpose: the wizard's
// world, the frozen character's ice shell, the developer's editor supports
// and the parser bench next to the parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/presentation/ParticleReusable.hpp"
#include "orvane/common/settings/CryptTester.hpp"
#include "orvane/game/flow/CustomSceneManager.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"
#include "orvane/tools/CircleGizmosDrawer.hpp"
#include "orvane/tools/DataParserDebug.hpp"
#include "orvane/tools/animals/NPCAnimationThresholdsLiveUpdater.hpp"
#include "tests/app/content/ClientWorld.hpp"
#include "tests/app/content/DevelopmentBuildSwitch.hpp"
#include "tests/app/content/ShippedActionsFixture.hpp"

namespace {

using namespace orvane;
using shipped_content::CountOf;
using shipped_content::DevelopmentBuildSwitch;
using shipped_content::ShippedActionsTest;
using shipped_content::ShippedContentTest;

// The wizard's scene loads its own world next to it and stays the active one.
TEST_F(ShippedContentTest, TheWizardSceneLoadsItsWorldNextToIt) {
  DevelopmentBuildSwitch development(true);
  LoadScene("CharacterWizard");
  Frames(3);
  ASSERT_EQ(CountOf<gralmok::CustomSceneManager>(), 1);
  auto* manager = engine::FindFirst<gralmok::CustomSceneManager>();
  EXPECT_EQ(gralmok::GameplaySceneManager::Instance(), manager) << "the scene's scene manager";
  EXPECT_TRUE(engine::Scenes::Of(world_).FindByName("EmptyWorld").IsLoaded());
  EXPECT_EQ(engine::Scenes::Of(world_).Active().Name(), "CharacterWizard");
  EXPECT_TRUE(manager->AreAllScenesLoaded());
}

// A frozen character wears the ice shell, a mesh effect that plays for its
// one second and has no particle system, next to the frost aura.
TEST_F(ShippedActionsTest, AFrozenCharacterWearsTheMeshIceShell) {
  CharacterCache* player = Player();
  CharacterCache* wolf = Wolf({4, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  Frames(2);
  Run("Actions/FrostSpit", player, wolf, "Skills/Data/FrostSpit");
  ASSERT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 1u);
  std::vector<quality::MeshParticleReusable*> shells;
  engine::FindAll(shells, false);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_FLOAT_EQ(shells[0]->Duration(), 1.0f);
  EXPECT_EQ(shells[0]->System(), nullptr) << "a mesh, not particles";
  EXPECT_GT(shells[0]->GetTransform().ChildCount(), 0u) << "its quality variant";
  EXPECT_FALSE(log_.Contains(logging::Level::Error, "Missing ParticleSystem"));
}

// The editor supports ride with the developer tools: there in a development
// build, gone in a release build.
TEST_F(ShippedContentTest, TheDeveloperToolsCarryTheEditorSupportsInADevelopmentBuildOnly) {
  for (const bool developing : {true, false}) {
    SCOPED_TRACE(developing ? "development" : "release");
    shipped_content::ClientWorld client;
    engine::World& world = client.world;
    DevelopmentBuildSwitch build(developing);
    engine::InstantiateTemplate("Developer/DeveloperTools");
    engine::InstantiateTemplate("Cloud/CloudLayer");
    world.Step(1.0f / 30.0f);
    const int expected = developing ? 1 : 0;
    EXPECT_EQ(CountOf<common::CryptTester>(), expected);
    EXPECT_EQ(CountOf<tools::CircleGizmosDrawer>(), expected);
    EXPECT_EQ(CountOf<gralmok::NPCAnimationThresholdsLiveUpdater>(), expected);
    EXPECT_EQ(CountOf<tools::DataParserDebug>(), expected);
    if (!developing) continue;

    auto* crypt = engine::FindFirst<common::CryptTester>();
    crypt->input1 = "level 7, gems 120";
    crypt->crypt = true;
    world.Step(1.0f / 30.0f);
    EXPECT_FALSE(crypt->crypt);
    EXPECT_NE(crypt->output1, crypt->input1);
    EXPECT_EQ(crypt->input2, crypt->input1);
    EXPECT_EQ(crypt->input3, crypt->input1);

    auto* thresholds = engine::FindFirst<gralmok::NPCAnimationThresholdsLiveUpdater>();
    thresholds->loadValues = true;
    world.Step(1.0f / 30.0f);
    EXPECT_FALSE(thresholds->loadValues) << "read the wolf's thresholds";

    auto* bench = engine::FindFirst<tools::DataParserDebug>();
    ASSERT_NE(bench->generated.Get(), nullptr) << "the parser next to it";
    bench->DebugExportConfig();
    EXPECT_TRUE(bench->ConfigReady());
    EXPECT_FALSE(bench->GetConfigJson().empty());
  }
}

}  // namespace
