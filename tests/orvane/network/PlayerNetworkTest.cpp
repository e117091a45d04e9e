/*
 * Checks what a networked player shares between devices: health, the table of who dealt damage,
 * the share paid for a kill, and the position of players out of view. The record tests use one
 * world and hand a written stream straight to a reader, so the format is tested without a link.
 * The flow tests put two phones in a room, each with a copy of both players under the same view
 * ids. They act in one phone's world, step the harness, and compare what the other phone shows.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/IExpMediator.hpp"
#include "orvane/network/DamageDealerShareCodec.hpp"
#include "orvane/network/NetworkDamageController.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "orvane/network/NetworkHealthController.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"
#include "orvane/network/NetworkPlayerActivator.hpp"
#include "orvane/network/NetworkPlayerLowRateSync.hpp"
#include "orvane/network/NetworkPlayerMovement.hpp"
#include "orvane/network/PlayerGroupManager.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/Stream.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::network {
namespace {

using roomstest::TestClient;

// The shares a character's experience side received.
struct ExpProbe : engine::Component, gralmok::IExpMediator {
  // Keeps the victim beside the share, so a test can tell whose death was paid and on which
  // character's copy the pay arrived.
  void OnCharacterDeath(const gralmok::DamageEvent& e) override { events.push_back({e.Victim(), e.Share()}); }
  std::vector<std::pair<common::CharacterCache*, float>> events;
};

// A networked player character as the templates make it.
common::CharacterCache* MakePlayer(int viewId, int owner, float maxHealth = 100.0f, bool moving = false) {
  engine::Object* o = engine::Object::Create("player" + std::to_string(viewId));
  // Off until the view id, owner, health and the activator's list are set, so that activation
  // meets a complete character.
  o->SetActive(false);
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(viewId);
  view->SetOwner(owner);
  auto* cache = o->AddComponent<common::NetworkCharacterCache>();
  auto* health = o->AddComponent<common::HealthController>();
  health->SetMaxHealth(maxHealth);
  health->SetCurrentHealth(maxHealth);
  o->AddComponent<gralmok::DamageController>();
  o->AddComponent<ExpProbe>();
  o->AddComponent<NetworkHealthController>();
  o->AddComponent<NetworkDamageController>()->lowRateSync = true;
  auto* activator = o->AddComponent<NetworkPlayerActivator>();
  activator->delay = 0.25f;
  // Switched off with the character, so that the low-rate record moves it.
  if (moving) activator->affectedObjects = {engine::AnyRef(o->AddComponent<NetworkPlayerMovement>())};
  o->SetActive(true);
  return cache;
}

class PlayerNetworkRecordsTest : public ::testing::Test {
 protected:
  PlayerNetworkRecordsTest() : scope_(world_) {}
  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(PlayerNetworkRecordsTest, HealthTravelsMaximumFirstAndLandsExactly) {
  // The view ids differ because both characters live in one world, where they stand for the
  // owner's device and another one.
  common::CharacterCache* owner = MakePlayer(1001, 0, 40000.0f);
  // Starts at 100, so both figures checked below must have come from the stream.
  common::CharacterCache* copy = MakePlayer(2001, 0, 100.0f);
  // 39995 is 3999.5 tens, which rounds up to 4000 tens and reads back as 40000.
  owner->GetCachedComponent<common::HealthController>()->SetCurrentHealth(39995.0f);
  rooms::Stream out(true);
  owner->GetComponent<NetworkHealthController>()->OnSerializeView(out, {});
  rooms::Stream in = rooms::Stream::ForReading(out.Values());
  copy->GetComponent<NetworkHealthController>()->OnSerializeView(in, {});
  auto* health = copy->GetCachedComponent<common::HealthController>();
  EXPECT_FLOAT_EQ(health->MaxHealth(), 40000.0f);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 40000.0f) << "above 32767 in tens, rounded up";

  rooms::Stream bad = rooms::Stream::ForReading({rooms::Value(std::int32_t{5})});
  copy->GetComponent<NetworkHealthController>()->OnSerializeView(bad, {});
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 40000.0f) << "a stream of other kinds changes nothing";
}

TEST_F(PlayerNetworkRecordsTest, TheDealerTableSkipsGoneAttackersAndReadsOnlyWholeRecords) {
  common::CharacterCache* victim = MakePlayer(1001, 0);
  common::CharacterCache* a = MakePlayer(1002, 0);
  common::CharacterCache* b = MakePlayer(1003, 0);
  common::CharacterCache* gone = MakePlayer(1004, 0);
  // Runs a frame without moving the clock on which the hit times are kept.
  world_.Step(0.0f);
  auto table = std::make_shared<common::DamageDealerTable>();
  table->push_back({engine::Ref<common::CharacterCache>(a), {1002, 10.2f, 3.0f, false}});
  table->push_back({engine::Ref<common::CharacterCache>(gone), {1004, 5.0f, 3.0f, false}});
  table->push_back({engine::Ref<common::CharacterCache>(b), {1003, 7.0f, 4.0f, true}});
  auto* holder = victim->GetCachedComponent<common::IDamageDealersHolder>();
  holder->SetDamageDealers(table);
  // The table entry for this attacker outlives its character, and the write below has to leave it
  // out.
  engine::DestroyImmediate(&gone->GetObject());
  world_.Step(0.0f);

  rooms::Stream out(true);
  victim->GetComponent<NetworkDamageController>()->OnNetworkSerialize(out);
  ASSERT_EQ(out.Count(), 1u);
  const rooms::Bytes bytes = *out.Values()[0].As<rooms::Bytes>();
  // The 22 bytes hold the two entries that are left, 11 for each.
  EXPECT_EQ(bytes.size(), 22u) << "three entries, one without its character";

  // Cleared first, so the table found afterwards can only be the one read from the stream.
  holder->SetDamageDealers(nullptr);
  rooms::Stream in = rooms::Stream::ForReading(out.Values());
  victim->GetComponent<NetworkDamageController>()->OnNetworkSerialize(in);
  const common::DamageDealerTable& read = *holder->GetDamageDealers();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].dealer.Get(), a);
  EXPECT_FLOAT_EQ(read[0].share.Damage, 11.0f) << "whole numbers, rounded up";
  EXPECT_NEAR(read[0].share.LastHitTime, 3.0f, 1e-4f) << "back on this phone's clock";
  EXPECT_TRUE(read[1].share.WholeHealth);

  // Twelve bytes are one record of 11 and the first byte of the next.
  rooms::Bytes cut(bytes.begin(), bytes.begin() + 12);
  rooms::Stream short_ = rooms::Stream::ForReading({rooms::Value(cut)});
  victim->GetComponent<NetworkDamageController>()->OnNetworkSerialize(short_);
  EXPECT_EQ(holder->GetDamageDealers()->size(), 1u) << "the part record at the end is dropped";
}

TEST_F(PlayerNetworkRecordsTest, TheLastHitTimeTravelsOnTheServerClock) {
  const common::DamageDealerShare share(7, 3.0f, 12.5f, false);
  rooms::Bytes bytes(DamageDealerShareCodec::kSize);
  // 12.5 s on the sender's game clock is 1012.5 s on the server's, and less the receiver's offset
  // of 990 s that is 22.5 s.
  DamageDealerShareCodec::Write(share, bytes, 0, 1000.0);  // the sender's game time is 1000 s behind
  const common::DamageDealerShare read = DamageDealerShareCodec::Read(bytes, 0, 990.0);
  EXPECT_NEAR(read.LastHitTime, 22.5f, 1e-3f) << "the same moment on the receiver's game clock";
  EXPECT_EQ(read.AttackerViewId, 7);
}

// Two phones in one room over a link with 100 ms latency; each holds a copy
// of both players.
class PlayerNetworkFlowTest : public ::testing::Test {
 protected:
  PlayerNetworkFlowTest() {
    rooms::FaultDef faults;
    faults.latency = 0.1;
    testing::PhonesInRoom(h_, {&a_, &b_}, faults);
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      engine::Object* sync = engine::Object::Create("sync");
      // Off until the manager's list names the low-rate record, so that switching it on finds the
      // list filled.
      sync->SetActive(false);
      auto* lowRate = sync->AddComponent<NetworkPlayerLowRateSync>();
      sync->AddComponent<NetworkLowRateSyncManager>()->registeredBehaviours = {
          INetworkSerializableContainer(lowRate)};
      sync->SetActive(true);
      for (TestClient* owner : phones_) {
        const int actor = owner->client->LocalActor();
        // The view id follows from the owner's actor number, for example 2001 for actor 2. Both
        // phones thus give a player the same id, and a message reaches its counterpart.
        common::CharacterCache* copy = MakePlayer(actor * 1000 + 1, actor, 100.0f, true);
        copies_[{phone, owner}] = copy;
      }
      // Needs the phone's own copy, so it has to follow the loop that makes the copies.
      lowRate->SetLocalPlayer(Copy(*phone, *phone));
    }
    // Outlasts the activators' delay of 0.25 s, so the tests begin with that behind them.
    h_.StepSeconds(0.5);
  }
  common::CharacterCache* Copy(TestClient& phone, TestClient& owner) { return copies_[{&phone, &owner}]; }

  // Comes before the phones, because their initializers call it and members are built in the order
  // of declaration.
  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient* phones_[2] = {&a_, &b_};
  std::map<std::pair<TestClient*, TestClient*>, common::CharacterCache*> copies_;
};

TEST_F(PlayerNetworkFlowTest, AKillOnTheVictimsPhonePaysTheKillersPhoneItsShare) {
  {
    engine::World::Scope scope(*a_.world);
    auto* damage = Copy(a_, a_)->GetCachedComponent<gralmok::DamageController>();
    // On a's phone b takes 33.33 of a's 100 health. The hit that kills is a's own, so b is owed a
    // third although it did not land the last blow.
    damage->DealDamage(Copy(a_, b_), 100.0f / 3.0f);
    damage->DealDamage(Copy(a_, a_), 100.0f);  // a's own hit finishes it
  }
  h_.StepSeconds(0.5);
  // A reference and not a copy, so the last check would see an event added after this point.
  const auto& paid = Copy(b_, b_)->GetComponent<ExpProbe>()->events;
  ASSERT_EQ(paid.size(), 1u) << "by \"ApplyDamageShare\"";
  EXPECT_EQ(paid[0].first, Copy(b_, a_)) << "the victim as b knows it";
  // A third arrives as 0.3334, rounded up at the fourth decimal.
  EXPECT_FLOAT_EQ(paid[0].second, 0.3334f);
  // On b's phone the pay belongs to b's own character, so the copy of a must have received
  // nothing.
  EXPECT_TRUE(Copy(b_, a_)->GetComponent<ExpProbe>()->events.empty());
  {
    engine::World::Scope scope(*b_.world);
    // The full share of 10000 is offered for a view id that no character here has, so there is no
    // victim to report.
    Copy(b_, b_)->GetComponent<NetworkDamageController>()->ApplyDamageShare(10000, 424242);
  }
  EXPECT_EQ(paid.size(), 1u) << "a victim already gone changes nothing";
}

TEST_F(PlayerNetworkFlowTest, AFarPlayerIsSwitchedOffAndStillMovedOnceASecond) {
  for (TestClient* phone : phones_) {
    engine::World::Scope scope(*phone->world);
    NetworkGroupGrid* grid = NetworkGroupGrid::Instance();
    grid->rangePerQuality = {100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    // The players are placed near opposite corners of this 600 m square, far beyond the range of
    // 100 m.
    grid->SetupFromBounds({0, 0, 600, 600});
    PlayerGroupManager* groups = PlayerGroupManager::Instance();
    groups->refreshPeriod = 0.5f;
    Copy(*phone, *phone)
        ->GetTransform()
        .SetPosition(phone == &a_ ? glm::vec3(50, 0, 50) : glm::vec3(550, 0, 550));
    groups->SetPlayer(Copy(*phone, *phone));
  }
  h_.StepSeconds(2.0);
  EXPECT_TRUE(Copy(a_, a_)->GetComponent<NetworkPlayerActivator>()->isActive()) << "the own player";
  EXPECT_FALSE(Copy(a_, b_)->GetComponent<NetworkPlayerActivator>()->isActive()) << "outside a's groups";
  {
    engine::World::Scope scope(*b_.world);
    // Still far from a, so the movement stays switched off there and the low-rate record alone can
    // carry the new position.
    Copy(b_, b_)->GetTransform().SetPosition({560, 0, 540});
  }
  // Longer than one low-rate period of a second and the link's delay together.
  h_.StepSeconds(1.5);
  const glm::vec3 seen = Copy(a_, b_)->GetTransform().Position();
  EXPECT_NEAR(seen.x, 560.0f, 0.02f) << "by the low-rate record";
  EXPECT_NEAR(seen.z, 540.0f, 0.02f);

  {
    engine::World::Scope scope(*b_.world);
    // About 36 m from a's player, well within the range.
    Copy(b_, b_)->GetTransform().SetPosition({80, 0, 70});
  }
  // Leaves time for the groups to refresh, the news to cross the link and the activator's delay to
  // pass.
  h_.StepSeconds(5.0);
  EXPECT_TRUE(Copy(a_, b_)->GetComponent<NetworkPlayerActivator>()->isActive()) << "back in view";
}

}  // namespace
}  // namespace orvane::network
