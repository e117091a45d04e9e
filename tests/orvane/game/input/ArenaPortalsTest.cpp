/*
 * Loads the Arena scene into a fresh world and checks the portal content it brings: an inactive,
 * closed portal for red and for blue, an opening action of three seconds, and both portal buttons
 * hidden once gameplay is announced. Log capture starts before anything is loaded, so an error
 * mentioning a portal during loading or the first steps also fails the test at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/render/RenderComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/UseTeamPortalButton.hpp"

namespace orvane::gralmok {
namespace {

TEST(ArenaPortalsTest, ArenaShipsAPortalPerTeamTheOpeningAndTheButtons) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture capture;
  EnsureGameInputComponents();
  engine::RegisterRenderComponents();
  engine::ProjectSettings::Load(world);
  engine::Scenes::Of(world).Load("Arena");
  // Five steps of 0.02 s run the scene for 0.1 s before its objects are looked up.
  for (int i = 0; i < 5; ++i) world.Step(0.02f);

  TeamPortalController* portals = engine::FindFirst<TeamPortalController>();
  // The fatal assert ends the test here, because the lines below dereference the controller.
  ASSERT_NE(portals, nullptr);
  EXPECT_EQ(portals->ActiveTeams(), (std::vector<Team>{Team::red, Team::blue}));
  for (Team team : {Team::red, Team::blue}) {
    TeamPortal* portal = portals->PortalOf(team);
    ASSERT_NE(portal, nullptr) << engine::EnumName(team);
    EXPECT_FALSE(portal->GetObject().ActiveSelf()) << "hidden until opened";
    EXPECT_FALSE(portal->IsOpen());
  }
  common::Action* opening = common::ActionManager::Instance()->GetTemplate(portals->openPortalActionPrefab);
  ASSERT_NE(opening, nullptr);
  EXPECT_FLOAT_EQ(opening->Duration(), 3.0f);

  // The button states are read after this message, so they show the result of gameplay starting
  // and not just the state the scene was loaded with.
  common::Messenger<>::Broadcast("GameplayInitialized");
  EXPECT_EQ(engine::FindFirst<OpenTeamPortalButton>(true)->State(), PortalButtonState::hidden);
  EXPECT_EQ(engine::FindFirst<UseTeamPortalButton>(true)->State(), UsePortalButtonState::hidden);
  EXPECT_FALSE(capture.Contains(logging::Level::Error, "portal")) << "the content loads cleanly";
}

}  // namespace
}  // namespace orvane::gralmok
