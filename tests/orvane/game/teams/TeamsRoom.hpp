/*
 * Sets up whole rooms for the team tests. Entering connects a phone, creates or joins the room,
 * fills the phone's own world with characters and team components, and then gives the phones
 * already there a character for the newcomer. Singletons are looked up in the current world, so
 * the helpers open a scope on the phone they ask. Calls that change the room also run the clock
 * for half a second, so the change has reached the other phones when they return.
 */
#pragma once
// Phones in one room over the in-process network, each with the scene's team
// singletons and a character for every participant, on the virtual clock.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/teams/ScoreManager.hpp"
#include "orvane/game/teams/TeamController.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok::teamstest {

using roomstest::TestClient;

class TeamsRoom {
 public:
  explicit TeamsRoom(GameMode mode = GameMode::pvp, int maxPlayers = 10)
      : mode_(mode), maxPlayers_(maxPlayers) {}

  // A new phone enters the room (the first creates it) with the scene set up.
  // `beforeEnabled` sees the scene's teams object before it is switched on.
  TestClient& Enter(const std::string& name, const std::function<void(engine::Object&)>& beforeEnabled = {}) {
    TestClient& phone = h.AddClient(name);
    EXPECT_TRUE(h.Connect(phone));
    if (inRoom.empty())
      phone->CreateRoom("arena", {});
    else
      phone->JoinRoom("arena");
    EXPECT_TRUE(h.StepUntil([&] { return phone->InRoom(); }));
    {
      engine::World::Scope scope(*phone.world);
      phone.world->Layers().SetLayerName(12, "Player");
      phone.world->Layers().SetLayerName(13, "Ally");
      phone.world->Layers().SetLayerName(14, "Enemy");
      network::NetworkConfig::Instance()->maxPlayersPerRoom = maxPlayers_;
      // The result is not used; the call makes sure that the callbacks exist in this world before
      // the team components are switched on.
      network::NetworkCallbacks::Instance();
      GameModeManager::Instance()->SetGameMode(mode_);
      // The new phone is not in the list yet, so its own character is made separately on the next
      // line.
      for (TestClient* owner : inRoom) Character(phone, *owner);
      Character(phone, phone);
      engine::Object* o = engine::Object::Create("Teams");
      // Kept off while components are added, so that they start together and find one another, and
      // so that beforeEnabled can attach handlers that miss nothing.
      o->SetActive(false);
      o->AddComponent<TeamManager>();
      o->AddComponent<ScoreManager>();
      o->AddComponent<TeamController>();
      o->AddComponent<TeamLeaderController>();
      if (beforeEnabled) beforeEnabled(*o);
      o->SetActive(true);
    }
    for (TestClient* other : inRoom) {
      engine::World::Scope scope(*other->world);
      Character(*other, phone);
    }
    // Added last, because the loops above must see just the phones that were there before.
    inRoom.push_back(&phone);
    h.StepSeconds(0.5);
    return phone;
  }
  void Leave(TestClient& phone) {
    for (auto it = inRoom.begin(); it != inRoom.end(); ++it)
      if (*it == &phone) {
        // The leaver goes off the list first, so the loop below touches the remaining phones and
        // the leaver's own world keeps its characters.
        inRoom.erase(it);
        break;
      }
    for (TestClient* other : inRoom) {
      engine::World::Scope scope(*other->world);
      // Looking up a missing pair adds an empty entry, which the erase below removes again
      // together with the pointer to the destroyed character.
      if (common::CharacterCache* c = characters[{other, &phone}]) engine::DestroyImmediate(&c->GetObject());
      characters.erase({other, &phone});
    }
    phone->LeaveRoom();
    h.StepSeconds(0.5);
  }

  // Reads the team as the phone itself sees it, so a test also learns that the assignment has
  // arrived there.
  Team TeamOf(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    return network::TeamProperty::GetTeam(phone->LocalPlayer());
  }
  void SetScore(TestClient& phone, int score) {
    {
      engine::World::Scope scope(*phone.world);
      network::ScoreProperty::SetScore(phone->LocalPlayer(), score);
    }
    h.StepSeconds(0.5);
  }
  int LeaderOf(TestClient& phone, Team team) {
    engine::World::Scope scope(*phone.world);
    return TeamLeaderController::Instance()->GetLeaderID(team);
  }
  // Both phones must have a character under this pair, as the entry is used without a check.
  std::string LayerOf(TestClient& phone, TestClient& owner) {
    engine::World::Scope scope(*phone.world);
    return std::string(phone.world->Layers().LayerToName(characters[{&phone, &owner}]->GetObject().Layer()));
  }

  roomstest::Harness h;
  // Runs on every character made, on every phone, before it is used.
  std::function<void(engine::Object&)> characterSetUp;
  // In order of entry without those who left through Leave, so the first is the longest present.
  std::vector<TestClient*> inRoom;
  // The key is the phone whose world holds the object, then the player it stands for. The pointers
  // do not own the characters.
  std::map<std::pair<TestClient*, TestClient*>, common::CharacterCache*> characters;

 private:
  void Character(TestClient& phone, TestClient& owner) {
    engine::Object* c = engine::Object::Create("player");
    auto* view = c->AddComponent<rooms::NetworkViewComponent>();
    // Derived from the actor number alone, so phones agree on it: actor 3 has view 3001 in every
    // world.
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    characters[{&phone, &owner}] = c->AddComponent<common::NetworkCharacterCache>();
    if (characterSetUp) characterSetUp(*c);
  }

  GameMode mode_;
  int maxPlayers_;
};

}  // namespace orvane::gralmok::teamstest
