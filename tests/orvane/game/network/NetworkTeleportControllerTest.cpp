/*
 * Checks that a teleport started for a character its phone owns is replayed on the other phone,
 * along with its break-off, and that one started for a foreign copy stays local. The fixture joins
 * both clients first, because the view ids need both actor numbers, then builds the teleport
 * object and two characters in each world. Tests act in one phone's scope, step the harness and
 * look at the other phone's copy.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/network/NetworkTeleportController.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Two phones, each with the scene's teleports (view 2) and a copy of a's
// and of b's character.
class NetworkTeleportControllerTest : public ::testing::Test {
 protected:
  NetworkTeleportControllerTest() {
    for (TestClient* c : {&a_, &b_}) EXPECT_TRUE(h_.Connect(*c));
    a_->CreateRoom("arena", {});
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    b_->JoinRoom("arena");
    EXPECT_TRUE(h_.StepUntil([&] { return b_->InRoom(); }));
    for (TestClient* phone : {&a_, &b_}) {
      engine::World::Scope scope(*phone->world);
      engine::Object* o = engine::Object::Create("Teleports");
      // Kept inactive until the view id and the action are set, so the components start with both
      // in place.
      o->SetActive(false);
      o->AddComponent<rooms::NetworkViewComponent>()->viewId = 2;
      o->AddComponent<TeleportController>()->denTeleportAction = "Actions/TeleportToSpawnArea";
      o->AddComponent<NetworkTeleportController>();
      o->SetActive(true);
      for (TestClient* owner : {&a_, &b_}) {
        engine::Object* c = engine::Object::Create("player");
        auto* view = c->AddComponent<rooms::NetworkViewComponent>();
        view->SetViewID(owner->client->LocalActor() * 1000 + 1);
        view->SetOwner(owner->client->LocalActor());
        c->AddComponent<common::NetworkCharacterCache>();
        // Phone first, owner second: {&b_, &a_} is a's character as b shows it.
        characters_[{phone, owner}] = c;
      }
    }
    h_.StepSeconds(0.2);
  }
  TeleportController& Teleports(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    return *TeleportController::Instance();
  }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  std::map<std::pair<TestClient*, TestClient*>, engine::Object*> characters_;
};

TEST_F(NetworkTeleportControllerTest, AnOwnedTeleportAndItsBreakOffReplayOnTheOtherPhone) {
  {
    engine::World::Scope scope(*a_.world);
    Teleports(a_).Teleport(TeleportDestinationType::Den, nullptr, characters_[{&a_, &a_}]);
  }
  // The trip takes about a second, so two waits of at most half a second each show the break-off
  // and not a trip that ended by itself.
  EXPECT_TRUE(h_.StepUntil([&] { return Teleports(b_).IsTeleporting(characters_[{&b_, &a_}]); }, 0.5));
  {
    engine::World::Scope scope(*a_.world);
    Teleports(a_).InterruptTeleport(characters_[{&a_, &a_}]);
  }
  EXPECT_TRUE(h_.StepUntil([&] { return !Teleports(b_).IsTeleporting(characters_[{&b_, &a_}]); }, 0.5));
}

TEST_F(NetworkTeleportControllerTest, ACopysTeleportSendsNothing) {
  {
    engine::World::Scope scope(*a_.world);
    // a moves its copy of b's character. Its view belongs to b, so b's own character must not
    // react.
    Teleports(a_).Teleport(TeleportDestinationType::Den, nullptr, characters_[{&a_, &b_}]);
  }
  h_.StepSeconds(0.3);
  EXPECT_FALSE(Teleports(b_).IsTeleporting(characters_[{&b_, &b_}]));
}

TEST_F(NetworkTeleportControllerTest, AReplayRunsWithoutASourceAndReplacesARunningOne) {
  std::vector<std::string> seenOnB;
  {
    engine::World::Scope scope(*b_.world);
    TeleportController& teleports = Teleports(b_);
    // Records the order of events on b, since the final state alone would not show that the first
    // replay was interrupted before the second began.
    teleports.TeleportStarted.Add([&](TeleportDestinationType type, engine::Object*) {
      seenOnB.push_back(type == TeleportDestinationType::Den ? "den" : "alpha");
    });
    teleports.TeleportInterrupted.Add([&](engine::Object*) { seenOnB.push_back("interrupted"); });
  }
  engine::Object* den = nullptr;
  {
    engine::World::Scope scope(*a_.world);
    // The den exists in a's world only, so b has no object that could serve as the destination.
    den = engine::Object::Create("den");
    den->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    den->AddComponent<SpawnController>()->spawnRadius = 1.0f;
    Teleports(a_).Teleport(TeleportDestinationType::Den, &den->GetTransform(), characters_[{&a_, &a_}]);
  }
  h_.StepSeconds(0.3);
  {
    engine::World::Scope scope(*a_.world);
    // Starts 0.3 seconds into the first trip, while that one still runs. On b this has to appear
    // as an interruption followed by a new start.
    Teleports(a_).Teleport(TeleportDestinationType::Den, &den->GetTransform(), characters_[{&a_, &a_}]);
  }
  // Long enough for the second trip to finish.
  h_.StepSeconds(1.5);
  EXPECT_EQ(seenOnB, (std::vector<std::string>{"den", "interrupted", "den"}));
  // The den is 20 from the origin with a spawn radius of 1, so a landing is at least 19 away,
  // which leaves a margin over 18.
  EXPECT_GT(glm::length(characters_[{&a_, &a_}]->GetTransform().Position()), 18.0f)
      << "the owner's copy lands";
  EXPECT_LT(glm::length(characters_[{&b_, &a_}]->GetTransform().Position()), 0.1f)
      << "the replay has no destination: the copy's place follows its movement sync";
}

}  // namespace
}  // namespace orvane::gralmok
