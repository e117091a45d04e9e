/*
 * Runs one client's radar in a room of three and checks which characters get an icon, from which
 * prefab, where and at what scale. The fixture fills a_'s world with one character per player and
 * a radar that stays inactive. A test arranges positions, teams or animals, calls Start, and lets
 * time run: Pass crosses the periodic pass that adds and drops icons, while a single step only
 * moves the icons already there. Changes to a_'s objects are made inside a scope of a_'s world.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/ui/Radar.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Phone a's radar over its own character, b's and c's copies and animals,
// in a room of three; range 50 in a container 170 wide: one interface unit
// per world unit.
class RadarTest : public ::testing::Test {
 protected:
  RadarTest() {
    // EXPECT rather than ASSERT throughout, because a fatal gtest assertion returns from the
    // function and cannot be used in a constructor.
    for (TestClient* c : {&a_, &b_, &c_}) EXPECT_TRUE(h_.Connect(*c));
    a_->CreateRoom("arena", {});
    // The room has to exist before b_ and c_ try to join it by name.
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    for (TestClient* c : {&b_, &c_}) {
      c->client->JoinRoom("arena");
      EXPECT_TRUE(h_.StepUntil([&] { return c->client->InRoom(); }));
    }
    engine::World::Scope scope(*a_.world);
    // The order fixes the indices the tests use: players_[0] is a_'s own character, the radar's
    // centre, [1] is b_'s and [2] is c_'s. All three objects live in a_'s world.
    for (TestClient* owner : {&a_, &b_, &c_}) players_.push_back(Player(*owner));
    engine::Object* map = engine::Object::Create("Radar");
    // Kept inactive so that range, scale and prefabs are set before the radar first runs; Start
    // activates it.
    map->SetActive(false);
    map->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({170.0f, 170.0f});
    radar_ = map->AddComponent<Radar>();
    radar_->radarRange = 50.0f;
    radar_->playerIconScale = 1.5f;
    radar_->bluePrefab = Icon("Blue");
    radar_->redPrefab = Icon("Red");
    radar_->greenPrefab = Icon("Green");
    radar_->npcPrefab = Icon("Animal");
  }
  // Opens no scope of its own and relies on the caller's. The view gets its ID and owner before
  // the cache component is added; actor 2, for instance, gets view ID 2001.
  common::CharacterCache* Player(TestClient& owner) {
    engine::Object* o = engine::Object::Create("player");
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    return o->AddComponent<common::NetworkCharacterCache>();
  }
  // Position and tier are in place before the cache component is added. Health keeps its default,
  // which counts as alive.
  common::CharacterCache* Animal(int tier, glm::vec3 at) {
    engine::World::Scope scope(*a_.world);
    engine::Object* o = engine::Object::Create("animal");
    o->GetTransform().SetPosition(at);
    o->AddComponent<common::NPCInfo>()->tier = tier;
    o->AddComponent<common::HealthController>();
    return o->AddComponent<common::CharacterCache>();
  }
  // The prefab object is inactive itself, so it does not act as an icon in the world.
  static quality::ImageReusable* Icon(const char* name) {
    engine::Object* o = engine::Object::Create(name);
    o->SetActive(false);
    o->AddComponent<engine::ui::RectTransform>();
    o->AddComponent<engine::ui::Image>();
    return o->AddComponent<quality::ImageReusable>();
  }
  void Start() {
    engine::World::Scope scope(*a_.world);
    radar_->GetObject().SetActive(true);
  }
  void Place(int k, glm::vec3 at) {
    engine::World::Scope scope(*a_.world);
    players_[k]->GetTransform().SetPosition(at);
  }
  // Takes the phone whose own local player changes team, and opens that phone's world, not a_'s;
  // the change then has to travel to a_ through the room.
  void SetTeam(TestClient& phone, Team team) {
    engine::World::Scope scope(*phone.world);
    network::TeamProperty::SetTeam(phone->LocalPlayer(), team);
  }
  // Past the next once-a-second pass.
  void Pass() { h_.StepSeconds(1.1); }
  quality::ImageReusable* IconOf(const common::CharacterCache* character) {
    return radar_->IconOf(character);
  }
  // Dereferences the icon, so a test first asserts that the character has one. The same holds for
  // OriginOf, which gives the prefab the icon was made from.
  glm::vec2 At(const common::CharacterCache* character) {
    return IconOf(character)->RectTransform()->AnchoredPosition();
  }
  const common::Reusable* OriginOf(const common::CharacterCache* character) {
    return IconOf(character)->origin.Get();
  }

  // Declared first because the client references below are bound to what it returns.
  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient& c_ = h_.AddClient("c");
  std::vector<common::CharacterCache*> players_;
  Radar* radar_ = nullptr;
};

TEST_F(RadarTest, PlayersShowByTeamTeamMatesAtAnyDistanceOnTheRim) {
  // World z becomes the radar's up and world x its right. At one unit per world unit, 80 ahead is
  // pinned to (0, 50), while 30 to the side stays at (30, 0).
  Place(1, {0, 0, 80});
  Place(2, {30, 0, 0});
  Start();
  Pass();
  EXPECT_FLOAT_EQ(radar_->MapScale(), 1.0f);
  EXPECT_EQ(IconOf(players_[2]), nullptr) << "a player of team none never gets an icon";
  EXPECT_EQ(IconOf(players_[0]), nullptr) << "nor does the centre";

  SetTeam(a_, Team::red);
  SetTeam(b_, Team::red);
  SetTeam(c_, Team::blue);
  // Gives the teams set on the other phones time to reach a_ before the pass that reads them.
  h_.StepSeconds(0.5);
  Pass();
  ASSERT_NE(IconOf(players_[1]), nullptr) << "a team-mate beyond the range";
  EXPECT_EQ(At(players_[1]), glm::vec2(0, 50)) << "on the rim straight above";
  EXPECT_EQ(OriginOf(players_[1]), radar_->redPrefab.Get());
  EXPECT_FLOAT_EQ(IconOf(players_[1])->GetTransform().LocalScale().x, 1.5f);
  ASSERT_NE(IconOf(players_[2]), nullptr);
  EXPECT_EQ(OriginOf(players_[2]), radar_->bluePrefab.Get());
  EXPECT_EQ(At(players_[2]), glm::vec2(30, 0));
  EXPECT_EQ(&IconOf(players_[2])->GetTransform().Parent()->GetObject(), &radar_->GetObject());

  Place(2, {50, 0, 0});  // exactly at the range: placed at its true position, kept
  h_.Step(1);
  EXPECT_EQ(At(players_[2]), glm::vec2(50, 0));
  Place(2, {0, 0, -70});  // out of range, between passes: pinned to the rim at once
  h_.Step(1);
  EXPECT_EQ(At(players_[2]), glm::vec2(0, -50));
  // b_'s character at 80 keeps its icon through passes as a team-mate; the enemy at 70 does not.
  Pass();
  EXPECT_EQ(IconOf(players_[2]), nullptr) << "an enemy out of range goes at the next pass";
  // At this same distance an existing icon was drawn between passes, but a pass creates one for an
  // enemy only when it is nearer than 50.
  Place(2, {50, 0, 0});
  Pass();
  EXPECT_EQ(IconOf(players_[2]), nullptr) << "exactly at the range does not show";

  {
    engine::World::Scope scope(*a_.world);
    players_[0]->GetTransform().SetEulerAngles({0, 90, 0});
  }
  h_.Step(1);
  EXPECT_NEAR(radar_->GetTransform().EulerAngles().z, 90.0f, 1e-3f) << "the radar turns with the player";
}

TEST_F(RadarTest, InACooperativeRoomRedPlayersShowGreen) {
  {
    engine::World::Scope scope(*a_.world);
    // Set in a_'s world only, since the radar under test reads the mode there, and before Start
    // activates it.
    GameModeManager::Instance()->SetGameMode(GameMode::coop);
  }
  // The two players are on different teams, yet b_'s icon comes from the green prefab: in this
  // mode a red player does not get the red one.
  SetTeam(a_, Team::blue);
  SetTeam(b_, Team::red);
  h_.StepSeconds(0.5);
  Place(1, {10, 0, 0});
  Start();
  Pass();
  ASSERT_NE(IconOf(players_[1]), nullptr);
  EXPECT_EQ(OriginOf(players_[1]), radar_->greenPrefab.Get());
}

TEST_F(RadarTest, AnimalsShowByTierRangeVanishWhenDeadAndFreeTheirIconWhenUnregistered) {
  // The distances straddle the limits: 90 is beyond the radar's range of 50 but within what tier 3
  // allows, while 60 is already too far for tier 1. The other two are well inside, so only their
  // scale is in question.
  common::CharacterCache* far3 = Animal(3, {90, 0, 0});
  common::CharacterCache* far1 = Animal(1, {60, 0, 0});
  common::CharacterCache* near2 = Animal(2, {0, 0, 20});
  common::CharacterCache* odd = Animal(7, {-10, 0, 0});
  Start();
  Pass();
  ASSERT_NE(IconOf(far3), nullptr) << "a tier-3 animal is seen further";
  EXPECT_EQ(At(far3), glm::vec2(50, 0)) << "but shown on the radar's own rim";
  EXPECT_FLOAT_EQ(IconOf(far3)->GetTransform().LocalScale().x, 0.7f);
  EXPECT_EQ(IconOf(far1), nullptr);
  ASSERT_NE(IconOf(near2), nullptr);
  EXPECT_FLOAT_EQ(IconOf(near2)->GetTransform().LocalScale().x, 0.6f);
  ASSERT_NE(IconOf(odd), nullptr);
  EXPECT_FLOAT_EQ(IconOf(odd)->GetTransform().LocalScale().x, 0.7f)
      << "a tier past the list takes the last scale";

  {
    engine::World::Scope scope(*a_.world);
    // Only the health changes; the object stays active and registered, so nothing but the next
    // pass can notice.
    near2->GetObject().GetComponent<common::HealthController>()->currentHealth = 0.0f;
  }
  Pass();
  EXPECT_EQ(IconOf(near2), nullptr) << "a dead animal goes at the next pass";

  // Kept because IconOf returns null once the icon is freed. The pointer is read again afterwards:
  // the icon object still exists and has merely been switched off.
  quality::ImageReusable* icon = IconOf(far3);
  {
    engine::World::Scope scope(*a_.world);
    far3->GetObject().SetActive(false);
  }
  EXPECT_EQ(IconOf(far3), nullptr) << "freed at once, not at the next pass";
  EXPECT_FALSE(icon->GetObject().ActiveSelf());
}

TEST_F(RadarTest, ARangeOfZeroIsRefused) {
  // Capturing starts before the radar is activated, so the message is caught whether it comes at
  // activation or at a pass.
  logging::Capture log;
  {
    engine::World::Scope scope(*a_.world);
    radar_->radarRange = 0.0f;
  }
  // Team-mates would show at any distance, so the missing icon can only come from the refused
  // range.
  SetTeam(a_, Team::red);
  SetTeam(b_, Team::red);
  Start();
  Pass();
  EXPECT_EQ(IconOf(players_[1]), nullptr);
  // At least one, because the message may be repeated while the radar runs.
  EXPECT_GE(log.Count("radarRange must be above 0"), 1u);
}

}  // namespace
}  // namespace orvane::gralmok
