/*
 * Checks that the debug line shows the might of the first local player, can be switched off, and
 * goes on working when scenes change under it. Each test switches the controller first, then
 * creates the view, then a player, and steps the world so that the player registers and the view
 * can find its provider. From then on the provider's change event alone moves the text.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/tools/animals/DebugMightView.hpp"

namespace orvane::gralmok {
namespace {

class DebugMightViewTest : public ::testing::Test {
 protected:
  // Builds a view whose line starts with a marker text. A test can then tell a line the view has
  // written from one it has left alone. The field is wired before the first step, so the view has
  // it when its first frame runs.
  DebugMightView* View() {
    auto* field = engine::Object::Create("MightLine")->AddComponent<engine::ui::Text>();
    field->text = "scene text";
    auto* view = engine::Object::Create("DebugMight")->AddComponent<DebugMightView>();
    view->mightField = engine::Ref<engine::ui::Text>(field);
    return view;
  }
  // A local player's character, registered at the end of its first frame.
  engine::Object* LocalPlayer(bool withMight) {
    engine::Object* o = engine::Object::Create("player");
    if (withMight) o->AddComponent<MightProvider>();
    o->AddComponent<common::CharacterCache>();
    world_.Step(0.02f);
    return o;
  }

  engine::World world_;
  // Built from the world, so it has to be declared after it; members are destroyed in reverse,
  // which ends the scope while the world still exists.
  engine::World::Scope scope_{world_};
};

TEST_F(DebugMightViewTest, FollowsTheFirstLocalPlayersMight) {
  MightController::Instance()->showMight = true;
  DebugMightView* view = View();
  engine::Object* player = LocalPlayer(true);
  // The line is filled as soon as the provider is found, before any change has been announced.
  EXPECT_EQ(view->mightField->text, "Might: 0");
  auto* provider = player->GetComponent<MightProvider>();
  provider->OnMightChange.Invoke(152.5f);
  EXPECT_EQ(view->mightField->text, "Might: 152.5");

  // A second local player is not followed.
  engine::Object* second = LocalPlayer(true);
  // The event is raised on the second provider alone. A view that had switched over or listened to
  // both would show 7.
  second->GetComponent<MightProvider>()->OnMightChange.Invoke(7.0f);
  EXPECT_EQ(view->mightField->text, "Might: 152.5");
  world_.Step(0.02f);
}

TEST_F(DebugMightViewTest, SwitchedOffHidesTheLineAndWithoutProviderKeepsTheSceneText) {
  MightController::Instance()->showMight = false;
  DebugMightView* hidden = View();
  LocalPlayer(true);
  EXPECT_FALSE(hidden->mightField->GetObject().ActiveSelf());

  engine::World other;
  engine::World::Scope scope(other);
  // The switch is set again for the new world; the one set above belongs to the fixture's world.
  MightController::Instance()->showMight = true;
  DebugMightView* plain = View();
  engine::Object* o = engine::Object::Create("player");
  // This player registers like the others but carries no provider, so the view has nothing to read
  // and the marker text stays.
  o->AddComponent<common::CharacterCache>();
  other.Step(0.02f);
  EXPECT_EQ(plain->mightField->text, "scene text");
}

// The view lives on the developer tools' canvas, which outlives scenes; the
// registry it listens to and the player it follows belong to one scene.
TEST(DebugMightViewOnTheToolsCanvas, ShowsEachScenesLocalPlayerAcrossSceneChanges) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::RegisterComponents();
  engine::ProjectSettings::Load(world);
  engine::Scenes& scenes = engine::Scenes::Of(world);
  scenes.Load("Empty");
  world.Step(0.02f);
  ASSERT_NE(engine::InstantiateTemplate("Developer/DeveloperTools"), nullptr);
  world.Step(0.02f);
  auto* view = engine::FindFirst<DebugMightView>();
  ASSERT_NE(view, nullptr) << "the tools' canvas carries the might view";
  ASSERT_NE(view->mightField.Get(), nullptr);

  for (const char* scene : {"EmptyWorld", "Empty"}) {
    // The controller goes with its scene, so the switch has to be set in each pass.
    MightController::Instance()->showMight = true;
    engine::Object* player = engine::Object::Create("player");
    auto* provider = player->AddComponent<MightProvider>();
    player->AddComponent<common::CharacterCache>();
    world.Step(0.02f);
    EXPECT_EQ(view->mightField->text, "Might: 0");
    provider->OnMightChange.Invoke(152.5f);
    EXPECT_EQ(view->mightField->text, "Might: 152.5");

    // The load comes at the end of a pass: the first pass runs in Empty and loads EmptyWorld, and
    // the second runs there. The second pass is therefore the one that shows the view finding a
    // new registry and a new player.
    scenes.Load(scene);  // the registry, the controller and the player go
    world.Step(0.02f);
    world.Step(0.02f);
    ASSERT_EQ(engine::FindFirst<DebugMightView>(), view) << "kept across the load of " << scene;
    // Overwrites the last value, so the Might: 0 of the next pass must be written by the view
    // again.
    view->mightField->text = "Might: -";
  }
}

}  // namespace
}  // namespace orvane::gralmok
