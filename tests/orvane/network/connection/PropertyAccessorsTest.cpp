/*
 * Checks how a player's team and a room's mode and difficulty are read back from networked
 * properties. A team is written in one client's world and read in the other's, so the tests step
 * the harness until the property has arrived before they assert on it. Each client has a world of
 * its own, and a World::Scope selects the one the code works in. The difficulty is found in two
 * stages: the room's properties give a mode and an id, and the id is then looked up in the locally
 * set RoomDifficultySetup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"
#include "orvane/network/connection/RoomSettingsReader.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::network {
namespace {

using gralmok::GameMode;
using gralmok::Team;

// Two phones in one coop room whose settings name difficulty 2: the master
// M and the other participant O.
class PropertyAccessorsTest : public ::testing::Test {
 protected:
  PropertyAccessorsTest() {
    for (auto* c : {&m_, &o_}) EXPECT_TRUE(h_.Connect(*c));
    rooms::RoomOptions options;
    // "C0" carries the mode and "C1" the difficulty id, both as 32-bit ints; the last test builds
    // rooms by hand with the same two keys.
    options.customProperties.Set("C0", rooms::Value(static_cast<std::int32_t>(GameMode::coop)));
    options.customProperties.Set("C1", rooms::Value(std::int32_t{2}));
    m_->CreateRoom("arena", options);
    // M has to be inside the room before O joins, because O joins by name and the room must exist
    // by then.
    EXPECT_TRUE(h_.StepUntil([&] { return m_->InRoom(); }));
    o_->JoinRoom("arena");
    EXPECT_TRUE(h_.StepUntil([&] { return o_->InRoom(); }));
  }

  // A character in that phone's world whose networked view `owner` owns.
  common::CharacterCache* Character(roomstest::TestClient& phone, roomstest::TestClient& owner) {
    // Makes that phone's world the current one, so the character is created there and not in the
    // world of the phone that owns it.
    engine::World::Scope scope(*phone.world);
    engine::Object* o = engine::Object::Create("character");
    o->AddComponent<rooms::NetworkViewComponent>()->SetOwner(owner->LocalActor());
    return o->AddComponent<common::CharacterCache>();
  }
  // Gives the copy of `of` that `phone` holds, so a check on it shows what crossed the network and
  // not what the writer set locally.
  static const rooms::Player* SeenBy(roomstest::TestClient& phone, roomstest::TestClient& of) {
    return phone->FindPlayer(of->LocalActor());
  }

  // Has to stay above the two references, whose initialisers call AddClient on it; members are
  // initialised in the order of declaration.
  roomstest::Harness h_;
  roomstest::TestClient& m_ = h_.AddClient("m");
  roomstest::TestClient& o_ = h_.AddClient("o");
};

TEST_F(PropertyAccessorsTest, ACharactersTeamIsItsOwnersTeamOnEveryPhone) {
  common::CharacterCache* onO = Character(o_, m_);
  {
    engine::World::Scope scope(*o_.world);
    EXPECT_EQ(TeamProperty::GetTeam(onO), Team::none) << "no \"T\" yet";
    // The casts choose between the character and the player overload; a bare nullptr would fit
    // both.
    EXPECT_EQ(TeamProperty::GetTeam(static_cast<const common::CharacterCache*>(nullptr)), Team::none);
    EXPECT_EQ(TeamProperty::GetTeam(static_cast<const rooms::Player*>(nullptr)), Team::none);
  }
  {
    engine::World::Scope scope(*m_.world);
    TeamProperty::SetTeam(m_->LocalPlayer(), Team::blue);
  }
  ASSERT_TRUE(h_.StepUntil([&] { return TeamProperty::GetTeam(SeenBy(o_, m_)) == Team::blue; }));
  engine::World::Scope scope(*o_.world);
  EXPECT_EQ(TeamProperty::GetTeam(onO), Team::blue);
  // O's own player was given no team, so M's change must not show on it.
  EXPECT_EQ(TeamProperty::GetTeam(SeenBy(o_, o_)), Team::none);
}

TEST_F(PropertyAccessorsTest, SettingTheCurrentTeamSendsNothingAndOtherKindsAreNotConverted) {
  {
    engine::World::Scope scope(*m_.world);
    TeamProperty::SetTeam(m_->LocalPlayer(), Team::red);
  }
  ASSERT_TRUE(h_.StepUntil([&] { return TeamProperty::GetTeam(SeenBy(o_, m_)) == Team::red; }));
  // Lets changes still under way arrive before they are counted, so a late one is not taken for a
  // second send.
  h_.StepSeconds(0.2);
  const std::size_t changes = o_.rec.playerChanges.size();
  {
    engine::World::Scope scope(*m_.world);
    TeamProperty::SetTeam(m_->LocalPlayer(), Team::red);
  }
  // A send that should not happen offers nothing to wait for, so half a second passes in which one
  // could arrive.
  h_.StepSeconds(0.5);
  EXPECT_EQ(o_.rec.playerChanges.size(), changes);

  // A team stored as an int, not as the byte the game writes.
  m_->SetPlayerProperties(m_->LocalActor(), {{"T", rooms::Value(std::int32_t{2})}});
  // Waiting for the count to grow proves that the int has arrived; until then O would still read
  // red from the earlier byte.
  ASSERT_TRUE(h_.StepUntil([&] { return o_.rec.playerChanges.size() > changes; }));
  EXPECT_EQ(TeamProperty::GetTeam(SeenBy(o_, m_)), Team::none);
}

TEST_F(PropertyAccessorsTest, TheRoomsSettingsNameItsModeAndADifficultyOfThatMode) {
  engine::World::Scope scope(*o_.world);
  auto setup = std::make_shared<gralmok::RoomDifficultySetup>();
  // Coop rooms look in the hunting list. With "C1" at 2 the second entry is found, and as it alone
  // has a preset, "Meadow" proves the match was by id.
  setup->huntingModeRoomDifficulties.resize(2);
  setup->huntingModeRoomDifficulties[0].id = 1;
  setup->huntingModeRoomDifficulties[1].id = 2;
  setup->huntingModeRoomDifficulties[1].npcPreset = "Meadow";
  setup->pvpModeRoomDifficulties.resize(1);
  setup->pvpModeRoomDifficulties[0].id = 3;
  gralmok::GameConfigManager::Instance()->Set(setup);

  const rooms::Room* room = o_->CurrentRoom();
  EXPECT_EQ(RoomSettingsReader::GetGameMode(room), GameMode::coop);
  const gralmok::RoomDifficulty* difficulty = RoomSettingsReader::GetRoomDifficulty(room);
  ASSERT_NE(difficulty, nullptr);
  EXPECT_EQ(difficulty->NpcPreset(), "Meadow");

  EXPECT_EQ(RoomSettingsReader::GetGameMode(nullptr), GameMode::none);
  EXPECT_EQ(RoomSettingsReader::GetRoomDifficulty(nullptr), nullptr);
  // The hunting list holds ids 1 and 2, so -1, 3 and 9 all miss. Id 3 does exist, but in the pvp
  // list, which a coop room must not search.
  const struct {
    std::int32_t id;
    const char* why;
  } none[] = {{-1, "a mode without difficulties"}, {3, "an id of another mode"}, {9, "an unknown id"}};
  for (const auto& c : none) {
    rooms::Room other;
    other.properties.Set("C0", rooms::Value(static_cast<std::int32_t>(GameMode::coop)));
    other.properties.Set("C1", rooms::Value(c.id));
    EXPECT_EQ(RoomSettingsReader::GetRoomDifficulty(&other), nullptr) << c.why;
  }
}

}  // namespace
}  // namespace orvane::network
