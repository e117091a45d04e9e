/*
 * Follows a player's progress from the owner's phone to the copy on another phone by way of room
 * player properties. Both characters belong to a's actor and share a view id, but each lives in
 * its own world. Changes applied to the owner's model are published and, after some harness steps,
 * show up in the copy's model. A separate test checks the short attribute keys in both directions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/network/NetworkPlayerInfo.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// a's player on a (its own records) and b's copy of it.
class NetworkPlayerInfoTest : public ::testing::Test {
 protected:
  NetworkPlayerInfoTest() {
    for (TestClient* c : {&a_, &b_}) {
      engine::World::Scope scope(*c->world);
      // Both worlds get the same list, since skills travel as codes: a code written by one phone
      // must lead back to the same skill id on the other.
      network::SkillCodeTable::SetSkillIds({"BasicAttack", "Heal", "Dash"});
      network::NetworkCallbacks::Instance();
      EXPECT_TRUE(h_.Connect(*c));
    }
    a_->CreateRoom("arena", {});
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    b_->JoinRoom("arena");
    EXPECT_TRUE(h_.StepUntil([&] { return b_->InRoom(); }));
  }
  // Builds a's character in the given phone's world. View id and owner come from a whichever phone
  // is passed, so Player(a_) is the owner's character and Player(b_) its copy.
  NetworkPlayerInfo* Player(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    engine::Object* o = engine::Object::Create("player");
    // The object stays inactive while it is put together, so that the view's id and owner and the
    // player data are all in place when it is switched on.
    o->SetActive(false);
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    view->viewId = a_->LocalActor() * 1000 + 1;
    view->SetOwner(a_->LocalActor());
    o->AddComponent<common::NetworkCharacterCache>();
    auto* info = o->AddComponent<NetworkPlayerInfo>();
    info->InitializeRemote("fox", 0, "");
    o->SetActive(true);
    return info;
  }
  // Valid only after InitializeRemote has given the info its controller, which Player does before
  // returning.
  PlayerRPGController& Model(NetworkPlayerInfo* info) { return *info->playerRPGController(); }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
};

TEST_F(NetworkPlayerInfoTest, ACopyStartsAtLevelZeroThenTakesWhatTheOwnerPublishes) {
  // The copy is made before a publishes anything, so its later values must arrive as changes and
  // cannot be picked up at creation.
  NetworkPlayerInfo* copy = Player(b_);
  EXPECT_EQ(Model(copy).GetPlayerProgress()->experienceStorage.experienceLevel.Value(), 0)
      << "nothing published yet: level 0 counts as a change (reads clamp it to 1)";
  NetworkPlayerInfo* mine = nullptr;
  {
    engine::World::Scope scope(*a_.world);
    mine = Player(a_);
    // Applied to the owner's own model, these calls also publish the values; nothing else in the
    // test sends them to b.
    Model(mine).ApplyRemoteLevel(4);
    Model(mine).ApplyRemoteExperience(120);
    Model(mine).ApplyRemoteAttribute(AttributeType::Damage, 3);
    Model(mine).ApplyRemoteActiveSkill(1, "Heal");
  }
  // Only the level is waited for. The experience, attribute and skill are read right after it, so
  // they must have arrived by the same step.
  ASSERT_TRUE(h_.StepUntil([&] { return Model(copy).Level() == 4; }, 2.0));
  EXPECT_EQ(Model(copy).ExpPoints(), 120);
  EXPECT_EQ(Model(copy).GetAttributeLevel(AttributeType::Damage), 3);
  EXPECT_EQ(Model(copy).GetActiveSkill(1), "Heal");
  {
    engine::World::Scope scope(*a_.world);
    // Writes the property directly, going around a's model, so the key alone must lead the copy to
    // slot 7. The value sent is the one byte skill code.
    network::PlayerPropertyAccess<std::uint8_t>::SetProperty(a_->LocalPlayer(), "O7",
                                                             network::SkillCodeTable::GetSkillCode("Dash"));
  }
  EXPECT_TRUE(h_.StepUntil([&] { return Model(copy).GetActiveSkill(7) == "Dash"; }, 2.0))
      << "a slot beyond 3 too";
  // The property belongs to a's own player, yet a's model keeps its slot unchanged, so published
  // values flow from the model outwards and do not come back into it.
  EXPECT_EQ(Model(mine).GetActiveSkill(7), "") << "the owner's own notice changes nothing there";
}

TEST(NetworkPlayerInfoKeysTest, AttributeKeysBothWays) {
  const std::pair<AttributeType, std::string_view> table[] = {{AttributeType::Health, "Hl"},
                                                              {AttributeType::Damage, "Dm"},
                                                              {AttributeType::Defence, "Df"},
                                                              {AttributeType::Speed, "Sp"}};
  // Each pair is tested in both directions, so a key changed on just the writing or the reading
  // side is caught.
  for (const auto& [attribute, key] : table) {
    EXPECT_EQ(NetworkPlayerInfo::AttributeKey(attribute), key);
    EXPECT_EQ(NetworkPlayerInfo::AttributeFromKey(key), attribute);
  }
  // Null has a key of its own and survives the round trip like the real attributes.
  EXPECT_EQ(NetworkPlayerInfo::AttributeKey(AttributeType::Null), "Nl");
  EXPECT_EQ(NetworkPlayerInfo::AttributeFromKey("Nl"), AttributeType::Null);
  EXPECT_EQ(NetworkPlayerInfo::AttributeFromKey(""), AttributeType::Null);
}

}  // namespace
}  // namespace orvane::gralmok
