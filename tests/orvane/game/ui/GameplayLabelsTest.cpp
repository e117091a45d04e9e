// The floating labels come with the gameplay scene, so every mode has them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/render/RenderComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"

namespace orvane::gralmok {
namespace {

// Plays the gameplay scene in a world of its own, once per mode. The world is declared before the
// scope because the scope is built from it and must end first.
class GameplayLabelsTest : public ::testing::TestWithParam<GameMode> {
 protected:
  GameplayLabelsTest() : scope_(world_) {
    EnsureGameInputComponents();
    engine::RegisterRenderComponents();
    engine::ProjectSettings::Load(world_);
  }
  void Steps(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) world_.Step(0.02f);
  }

  engine::World world_;
  engine::World::Scope scope_;
};

TEST_P(GameplayLabelsTest, ADamageLabelShowsOverThePlayerFromTheScenesStyledPool) {
  // A scene that fails to start ends the test here, before the searches below would report
  // misleading results.
  ASSERT_TRUE(testing::PlayGameplayScene(world_, GetParam()));
  Steps(0.5f);
  std::vector<common::InGameLabelFactory*> factories;
  engine::FindAll(factories);
  ASSERT_EQ(factories.size(), 1u) << "one pool, from the scenes";
  EXPECT_TRUE(factories[0]->styles) << "the shipped styles, not a made-up pool";

  engine::Object* player = engine::FindObject("Player");
  ASSERT_NE(player, nullptr);
  auto* health = player->GetComponent<common::HealthController>();
  ASSERT_NE(health, nullptr);
  // More than 30 health is required so that the hit of 30 leaves the player alive and the full
  // amount can appear as "-30".
  const float before = health->CurrentHealth();
  ASSERT_GT(before, 30.0f);
  health->Damage(30.0f);
  Steps(0.1f);
  std::vector<common::InGameLabelReusable*> shown;
  // Only labels below the player are collected, so the check also proves that the label was
  // attached to the character that was hit.
  player->GetComponentsInChildren<common::InGameLabelReusable>(shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Text(), "-30");
  EXPECT_EQ(shown[0]->Type(), common::InGameLabelType::DamageSelf);
}

// The mode picks the name of the test instance: pvp runs as "Arena" and co-op as "Hunting".
INSTANTIATE_TEST_SUITE_P(BothModes, GameplayLabelsTest, ::testing::Values(GameMode::pvp, GameMode::coop),
                         [](const auto& info) { return info.param == GameMode::pvp ? "Arena" : "Hunting"; });

}  // namespace
}  // namespace orvane::gralmok
