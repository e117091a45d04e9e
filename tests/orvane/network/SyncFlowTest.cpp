/*
 * Runs player movement from end to end on three simulated phones: a player moves in its owner's
 * world, snapshots cross the link, and the copies in the other worlds play them back. One test
 * measures how far the copies lag, one checks that map cells limit who receives what, and one
 * checks that rates fall as players gather. Positions are set on the owner's own copy and read
 * from another phone's, and the harness must step in between for anything to cross.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/network/NetworkDynamicRateManager.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "orvane/network/NetworkPlayerMovement.hpp"
#include "orvane/network/PlayerGroupManager.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::network {
namespace {

using roomstest::TestClient;

// Three phones in one room over a link that loses 10 % of the unreliable
// packets and delays everything by 100 ms. Each phone holds a copy of every
// player's character; each player's own copy is the one it moves.
class SyncFlowTest : public ::testing::Test {
 protected:
  static constexpr double kLinkLatency = 0.1;
  static constexpr double kTransit = 2 * kLinkLatency;  // owner to server to phone

  SyncFlowTest() {
    rooms::FaultDef faults;
    faults.latency = kLinkLatency;
    faults.loss = 0.1;
    testing::PhonesInRoom(h_, {&a_, &b_, &c_}, faults);
    // Has to follow the joining, since view ids and owners come from the actor numbers.
    for (TestClient* phone : phones_)
      for (TestClient* owner : phones_) copies_[{phone, owner}] = MakeCopy(*phone, *owner);
    h_.StepSeconds(0.5);
  }

  NetworkPlayerMovement* MakeCopy(TestClient& phone, TestClient& owner) {
    engine::World::Scope scope(*phone.world);
    engine::Object* o = engine::Object::Create("player");
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // The same on all three phones for one player, so a batch finds the matching copy.
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    o->AddComponent<common::NetworkCharacterCache>();
    return o->AddComponent<NetworkPlayerMovement>();
  }
  NetworkPlayerMovement* Copy(TestClient& phone, TestClient& owner) { return copies_[{&phone, &owner}]; }
  void Place(TestClient& owner, const glm::vec3& p) {
    // Moves the owner's own copy, the source of the snapshots; the other phones' copies follow
    // over the link.
    engine::World::Scope scope(*owner.world);
    Copy(owner, owner)->GetTransform().SetPosition(p);
  }
  glm::vec3 Where(TestClient& phone, TestClient& owner) {
    return Copy(phone, owner)->GetTransform().Position();
  }

  // Each phone cuts the same 800 m map into cells and follows its player.
  void UseGroups(float range) {
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      NetworkGroupGrid* grid = NetworkGroupGrid::Instance();
      grid->rangePerQuality = {range};
      // The phones must cut the map alike, or a cell would mean one place to the sender and
      // another to the receiver.
      grid->SetupFromBounds({0, 0, 800, 800});
      PlayerGroupManager* groups = PlayerGroupManager::Instance();
      groups->refreshPeriod = 0.5f;
      groups->SetPlayer(Copy(*phone, *phone)->GetComponent<common::CharacterCache>());
    }
  }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient& c_ = h_.AddClient("c");
  TestClient* phones_[3] = {&a_, &b_, &c_};
  std::map<std::pair<TestClient*, TestClient*>, NetworkPlayerMovement*> copies_;
};

TEST_F(SyncFlowTest, ARemoteCopyFollowsItsOwnerAboutOneTransitBehindAndRestsOnIt) {
  constexpr float kSpeed = 3.0f;
  Place(b_, {100, 0, 100});
  h_.StepSeconds(1.0);
  double lagSum = 0;
  int lagSamples = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    const glm::vec3 p = Where(b_, b_) + glm::vec3(kSpeed * roomstest::Harness::kDt, 0, 0);
    Place(b_, p);
    h_.Step();
    if (frame < 60) continue;  // settled
    for (TestClient* phone : {&a_, &c_}) {
      const glm::vec3 copy = Where(*phone, b_);
      EXPECT_NEAR(copy.z, 100.0f, 0.02f);
      // Distance over speed turns the gap into seconds: 0.9 m at 3 m/s is 0.3 s.
      lagSum += (Where(b_, b_).x - copy.x) / kSpeed;
      ++lagSamples;
    }
  }
  // The expected delay is 0.2 + 0.05 = 0.25 s, give or take 0.03 s for a link that loses and
  // batches packets.
  for (TestClient* phone : {&a_, &c_})
    EXPECT_NEAR(Copy(*phone, b_)->SmoothedDelay(), kTransit + 0.05, 0.03)
        << "playback runs a transit and 0.05 s behind";
  const double lag = lagSum / lagSamples;
  // The lag seen on screen must lie between 0.25 and 0.45 s, averaged over both phones and the
  // last three seconds.
  EXPECT_GT(lag, kTransit + 0.05);
  EXPECT_LT(lag, kTransit + 0.05 + 0.2) << "and the samples' wait for their batch and the easing";
  // The owner stands still now, so the copies catch up and come to rest on its position.
  h_.StepSeconds(2.0);
  for (TestClient* phone : {&a_, &c_}) EXPECT_LT(glm::distance(Where(*phone, b_), Where(b_, b_)), 0.02f);
}

TEST_F(SyncFlowTest, APhoneReceivesSnapshotsOnlyFromItsVisibleCells) {
  Place(a_, {100, 0, 100});
  Place(b_, {130, 0, 110});
  // About 850 m from a, while b stands about 32 m from it.
  Place(c_, {700, 0, 700});
  UseGroups(100.0f);
  h_.StepSeconds(1.5);  // the groups are published and subscribed
  {
    engine::World::Scope scope(*a_.world);
    // Snapshots from before the groups took hold must not count, so the checks below speak for the
    // next 120 frames.
    Copy(a_, c_)->ClearQueue();
    Copy(a_, b_)->ClearQueue();
  }
  for (int frame = 0; frame < 120; ++frame) {
    // 120 steps of 0.02 m are 2.4 m, too little to bring c anywhere near a.
    Place(b_, Where(b_, b_) + glm::vec3(0.02f, 0, 0));
    Place(c_, Where(c_, c_) + glm::vec3(0.02f, 0, 0));
    h_.Step();
  }
  EXPECT_TRUE(Copy(a_, b_)->HasAppliedSnapshot());
  EXPECT_FALSE(Copy(a_, c_)->HasAppliedSnapshot()) << "c stands in a cell a does not see";
  EXPECT_EQ(Copy(a_, c_)->QueuedCount(), 0u);
  EXPECT_TRUE(Copy(b_, a_)->HasAppliedSnapshot());
}

TEST_F(SyncFlowTest, RatesFallAsPlayersGather) {
  Place(a_, {100, 0, 100});
  Place(b_, {130, 0, 110});
  Place(c_, {700, 0, 700});
  UseGroups(100.0f);
  NetworkDynamicRateManager* rates = nullptr;
  {
    engine::World::Scope scope(*a_.world);
    engine::Object* o = engine::Object::Create("rates");
    // Off until the refresh delay is set, so that the manager starts with 0.5 s.
    o->SetActive(false);
    rates = o->AddComponent<NetworkDynamicRateManager>();
    rates->refreshDelay = 0.5f;
    o->SetActive(true);
  }
  engine::World::Scope scope(*a_.world);  // the rates read a's settings
  h_.StepSeconds(2.0);
  EXPECT_EQ(rates->sendRate(), 20);
  EXPECT_EQ(rates->playerSnapshotRate(), 30);
  // About 51 m from a, so a now has two players nearby instead of one. That lowers the send rate
  // from 20 to 19 and the player snapshot rate from 30 to 27.
  Place(c_, {150, 0, 90});
  h_.StepSeconds(2.0);
  EXPECT_EQ(rates->sendRate(), 19);
  EXPECT_EQ(rates->playerSnapshotRate(), 27);
  EXPECT_EQ(rates->npcSnapshotRate(), 19);
  rates->SetEnabled(false);
  EXPECT_EQ(rates->sendRate(), 10) << "disabled, the settings' rates apply again";
}

}  // namespace
}  // namespace orvane::network
