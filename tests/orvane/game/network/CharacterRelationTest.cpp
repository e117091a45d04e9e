/*
 * Checks which layer a character gets from its relation to the local player, seen from one phone
 * in a room of three. The fixture connects the clients, then builds in a's world a character for
 * each owner, and the test compares layers before and after teams are chosen. Teams are set on
 * each player's own phone and travel through the room, so the harness must step before a can see
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/network/CharacterRelation.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Three phones; a looks at its own character and at b's and c's copies.
class CharacterRelationTest : public ::testing::Test {
 protected:
  CharacterRelationTest() {
    for (TestClient* c : {&a_, &b_, &c_}) EXPECT_TRUE(h_.Connect(*c));
    a_->CreateRoom("arena", {});
    // The room must exist before the others can join it by name, so each entry is waited for
    // before the next begins.
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    for (TestClient* c : {&b_, &c_}) {
      c->client->JoinRoom("arena");
      EXPECT_TRUE(h_.StepUntil([&] { return c->client->InRoom(); }));
    }
    // From here on everything is created in a's world; the characters of b and c are a's copies of
    // them.
    engine::World::Scope scope(*a_.world);
    a_.world->Layers().SetLayerName(12, "Player");
    a_.world->Layers().SetLayerName(13, "Ally");
    a_.world->Layers().SetLayerName(14, "Enemy");
    for (TestClient* owner : {&a_, &b_, &c_}) {
      engine::Object* o = engine::Object::Create("player");
      // The child exists only so the test can see whether a layer change spreads down the
      // hierarchy.
      engine::Object::Create("model", &o->GetTransform());
      auto* view = o->AddComponent<rooms::NetworkViewComponent>();
      view->SetViewID(owner->client->LocalActor() * 1000 + 1);
      view->SetOwner(owner->client->LocalActor());
      characters_.push_back(o->AddComponent<common::NetworkCharacterCache>());
    }
  }
  // Applies the relation anew on each call, so the answer follows the teams known at that moment.
  // Index 0 is a's own character, 1 is b's and 2 is c's.
  std::string LayerOf(int k) {
    engine::World::Scope scope(*a_.world);
    CharacterRelation::ApplyRelationLayer(characters_[k]);
    return std::string(a_.world->Layers().LayerToName(characters_[k]->GetObject().Layer()));
  }
  void Join(TestClient& phone, Team team) {
    engine::World::Scope scope(*phone.world);
    network::TeamProperty::SetTeam(phone->LocalPlayer(), team);
  }

  // Must be declared before the client references, whose initializers call it.
  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient& c_ = h_.AddClient("c");
  std::vector<common::CharacterCache*> characters_;
};

TEST_F(CharacterRelationTest, OwnPlayerAlliesAndEnemiesByTeam) {
  EXPECT_EQ(LayerOf(0), "Player");
  EXPECT_EQ(LayerOf(1), "Ally") << "with no teams formed everyone is an ally";
  EXPECT_EQ(LayerOf(2), "Ally");
  Join(a_, Team::red);
  Join(b_, Team::red);
  Join(c_, Team::blue);
  // Half a second of stepping lets the teams of b and c reach a.
  h_.StepSeconds(0.5);
  EXPECT_EQ(LayerOf(1), "Ally");
  EXPECT_EQ(LayerOf(2), "Enemy");
  // The root of c's character has just moved to Enemy, layer 14, while its model child stays on
  // layer 0.
  EXPECT_EQ(characters_[2]->GetTransform().Child(0)->GetObject().Layer(), 0) << "children keep their layers";
}

}  // namespace
}  // namespace orvane::gralmok
