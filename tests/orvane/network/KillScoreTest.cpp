/*
 * Plays kills on three simulated phones in one room and checks that they agree on the killer's
 * score. A phone where a victim dies reports the kill to the master client, which raises the score
 * kept in the killer's player properties, and the room passes that on. Every phone has a world of
 * its own, so characters are created per phone, and a scope picks the world that the code inside
 * it works on. Results arrive over later steps, so the tests step until the scores match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Object.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/network/NetworkKillScores.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::network {
namespace {

using common::CharacterCache;

// Three phones in one room: the master client M, the killer K and the
// victim V, each keeping kill scores.
class KillScoreTest : public ::testing::Test {
 protected:
  KillScoreTest() {
    for (auto* c : {&m_, &k_, &v_}) {
      engine::World::Scope scope(*c->world);
      engine::Object::Create("scores")->AddComponent<NetworkKillScores>();
      EXPECT_TRUE(h_.Connect(*c));
    }
    m_.client->CreateRoom("arena", {});
    EXPECT_TRUE(h_.StepUntil([&] { return m_.client->InRoom(); }));
    for (auto* c : {&k_, &v_}) {
      c->client->JoinRoom("arena");
      EXPECT_TRUE(h_.StepUntil([&] { return c->client->InRoom(); }));
    }
    // Lets the joins reach the phones already in the room before a test looks up players.
    h_.StepSeconds(0.2);
  }

  // A player character in that phone's world, owned by `owner`.
  CharacterCache* Player(roomstest::TestClient& phone, roomstest::TestClient& owner) {
    engine::World::Scope scope(*phone.world);
    engine::Object* o = engine::Object::Create("player");
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // Copies of one player on different phones get the same view id, for example 2001 for actor 2.
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    auto* cache = o->AddComponent<common::NetworkCharacterCache>();
    o->AddComponent<common::HealthController>();
    o->AddComponent<gralmok::DamageController>();
    return cache;
  }
  static int ScoreSeenBy(roomstest::TestClient& phone, roomstest::TestClient& of) {
    return ScoreProperty::GetScore(phone->FindPlayer(of->LocalActor()));
  }

  roomstest::Harness h_;
  roomstest::TestClient& m_ = h_.AddClient("m");
  roomstest::TestClient& k_ = h_.AddClient("k");
  roomstest::TestClient& v_ = h_.AddClient("v");
};

TEST_F(KillScoreTest, AKillOnANonMasterVictimsPhoneRaisesTheKillersScoreEverywhere) {
  ASSERT_FALSE(v_->IsMasterClient());
  CharacterCache* victim = Player(v_, v_);
  CharacterCache* killer = Player(v_, k_);
  h_.Step();  // the characters register at the end of the frame
  for (int kill = 1; kill <= 2; ++kill) {
    {
      engine::World::Scope scope(*v_.world);
      // Refills the health, so that the second round is a kill again and the score has to go from
      // 1 to 2.
      victim->GetCachedComponent<common::HealthController>()->Restore();
      victim->GetCachedComponent<gralmok::DamageController>()->DealDamage(killer, 1000);
    }
    ASSERT_TRUE(h_.StepUntil([&] {
      return ScoreSeenBy(m_, k_) == kill && ScoreSeenBy(k_, k_) == kill && ScoreSeenBy(v_, k_) == kill;
    })) << "kill "
        << kill;
  }
  EXPECT_EQ(ScoreSeenBy(m_, v_), 0);
}

TEST_F(KillScoreTest, CreditsFasterThanTheRoundTripAreAllKept) {
  CharacterCache* killer = Player(m_, k_);
  {
    engine::World::Scope scope(*m_.world);
    // No step runs between the calls, so no answer from the room can arrive before the last one;
    // the three have to add up all the same.
    for (int i = 0; i < 3; ++i) gralmok::IKillScores::Current()->CreditKill(*killer);
  }
  EXPECT_TRUE(h_.StepUntil([&] { return ScoreSeenBy(k_, k_) == 3; }));
}

TEST_F(KillScoreTest, TwoVictimsOfDifferentPhonesDyingTogetherCountTwice) {
  // The damage is dealt between characters of one world, so the killer needs a copy on each phone
  // where a victim dies.
  CharacterCache* victimOnV = Player(v_, v_);
  CharacterCache* killerOnV = Player(v_, k_);
  CharacterCache* victimOnM = Player(m_, m_);
  CharacterCache* killerOnM = Player(m_, k_);
  h_.Step();
  for (auto [phone, victim, killer] :
       {std::tuple{&v_, victimOnV, killerOnV}, std::tuple{&m_, victimOnM, killerOnM}}) {
    engine::World::Scope scope(*phone->world);
    victim->GetCachedComponent<gralmok::DamageController>()->DealDamage(killer, 1000);
  }
  ASSERT_TRUE(h_.StepUntil([&] { return ScoreSeenBy(v_, k_) == 2 && ScoreSeenBy(k_, k_) == 2; }));
  // Leaves time for a credit counted twice to show up as 3.
  h_.StepSeconds(0.5);
  EXPECT_EQ(ScoreSeenBy(m_, k_), 2);
}

// The killer adds a reward of its own in the frame the master client
// credits it a kill: each write expects the value its writer saw, so the
// later one is refused and sent again on top of the other.
TEST_F(KillScoreTest, AKillAndARewardWrittenAtOnceAreBothKept) {
  CharacterCache* killer = Player(m_, k_);
  for (int start : {-1, 5}) {  // an absent score, then a present one
    // -1 skips the write, so the first round starts with no score property at all. The second
    // replaces the 13 left by the first with 5 and must end at 5 + 1 + 12 = 18.
    if (start >= 0) {
      engine::World::Scope scope(*k_.world);
      ScoreProperty::SetScore(k_->LocalPlayer(), start);
      ASSERT_TRUE(h_.StepUntil([&] { return ScoreSeenBy(m_, k_) == start; }));
    }
    const int base = std::max(start, 0);
    {
      engine::World::Scope scope(*m_.world);
      gralmok::IKillScores::Current()->CreditKill(*killer);
    }
    {
      engine::World::Scope scope(*k_.world);
      gralmok::IKillScores::Current()->AddToLocalScore(12);
    }
    ASSERT_TRUE(h_.StepUntil([&] {
      return ScoreSeenBy(m_, k_) == base + 13 && ScoreSeenBy(k_, k_) == base + 13;
    })) << "from "
        << start << ": " << ScoreSeenBy(m_, k_);
    h_.StepSeconds(0.5);
    EXPECT_EQ(ScoreSeenBy(v_, k_), base + 13);
  }
}

TEST_F(KillScoreTest, ACreditForItselfIsRefusedAndOtherKindsReadAsZero) {
  {
    engine::World::Scope scope(*k_.world);
    rooms::RaiseOptions options;
    options.receivers = rooms::Receivers::MasterClient;
    // Sent by the very player it names, so the master client must not count it.
    k_->RaiseEvent(NetworkKillScores::KILL_CREDIT_EVENT, rooms::Value(k_->LocalActor()), options, true);
    k_->SetPlayerProperties(k_->LocalActor(), {{"S", rooms::Value("7")}});
  }
  h_.StepSeconds(0.5);
  EXPECT_EQ(ScoreSeenBy(m_, k_), 0);
  // The string has arrived, so the 0 above is not just a missing property.
  EXPECT_TRUE(m_->FindPlayer(k_->LocalActor())->properties.Contains("S"));
  // The casts pick the overload; a null player or character reads as 0.
  EXPECT_EQ(ScoreProperty::GetScore(static_cast<const rooms::Player*>(nullptr)), 0);
  EXPECT_EQ(ScoreProperty::GetScore(static_cast<CharacterCache*>(nullptr)), 0);
}

}  // namespace
}  // namespace orvane::network
