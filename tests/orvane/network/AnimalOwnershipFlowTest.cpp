#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/network/GroupProperty.hpp"
#include "orvane/network/NPCGroupController.hpp"
#include "orvane/network/NPCOwnershipManager.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVNPCSync.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::network {
namespace {

using roomstest::TestClient;

// Four phones in one room over a link that loses 20 % of the unreliable
// packets and delays everything by 200 ms. Every phone holds the same four
// animals; which of them are active on a phone (have an instance there) is
// the test's choice. Each second a phone runs the refresh step over its
// active animals, as the refresh routine does, and every owner's state
// reaches the others the way the low-rate sync carries it.
class AnimalOwnershipFlowTest : public ::testing::Test {
 protected:
  static constexpr int kPhones = 4;
  static constexpr int kAnimals = 4;

  AnimalOwnershipFlowTest() {
    rooms::FaultDef faults;
    faults.latency = 0.2;
    faults.loss = 0.2;
    testing::PhonesInRoom(h_, {&a_, &b_, &c_, &d_}, faults);
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      NetworkCallbacks::Instance();
      Phone& p = state_[phone];
      for (int k = 0; k < kAnimals; ++k)
        p.animals[k] =
            std::make_shared<NetworkVirtualNPC>("Wolf", false, 0.5f, static_cast<std::int16_t>(101 + k));
      engine::Object* instance = engine::Object::Create("instance");
      p.instance = instance->AddComponent<common::NetworkCharacterCache>();
      p.agent = instance->AddComponent<common::NavMeshAgentController>();
      engine::Object* o = engine::Object::Create("ownership");
      o->SetActive(false);
      p.manager = o->AddComponent<NPCOwnershipManager>();
    }
    // The master first, so its set-up request reaches the room before any claim.
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      state_[phone].manager->GetObject().SetActive(true);
    }
    h_.StepSeconds(1.0);
  }

  struct Phone {
    std::array<NetworkVirtualNPCPtr, kAnimals> animals;
    std::array<bool, kAnimals> active{};
    common::CharacterCache* instance = nullptr;
    common::NavMeshAgentController* agent = nullptr;
    NPCOwnershipManager* manager = nullptr;
  };

  void SetActive(TestClient& phone, int animal, bool active) {
    Phone& p = state_[&phone];
    p.active[animal] = active;
    p.animals[animal]->Instance = active ? p.instance : nullptr;
  }
  // One refresh step on one phone over its active animals.
  void Refresh(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    Phone& p = state_[&phone];
    for (int k = 0; k < kAnimals; ++k)
      if (p.active[k]) p.manager->RefreshOwnership(p.animals[k].get());
  }
  // An owner's instance controller keeps its animals' state time current.
  void Stamp(TestClient& phone) {
    Phone& p = state_[&phone];
    for (int k = 0; k < kAnimals; ++k)
      if (p.active[k] && p.animals[k]->IsMine())
        p.animals[k]->StateTime = NetworkTime::ServerTime(*phone.world);
  }
  // What each owner's low-rate send carries to the others.
  void SyncState() {
    for (TestClient* from : phones_) {
      rooms::Bytes bytes;
      std::vector<gralmok::VirtualNPC*> active;
      {
        engine::World::Scope scope(*from->world);
        Stamp(*from);
        for (int k = 0; k < kAnimals; ++k)
          if (state_[from].active[k]) active.push_back(state_[from].animals[k].get());
        NetworkVNPCSync::WriteOwned(active, bytes, NetworkTime::GameToServerTime(*from->world));
      }
      for (TestClient* to : phones_) {
        if (to == from) continue;
        engine::World::Scope scope(*to->world);
        NetworkVNPCSync::ReadAll(bytes, NetworkTime::GameToServerTime(*to->world));
      }
    }
  }
  // A second of play: the phones refresh a quarter of a second apart.
  void PlaySecond() {
    for (TestClient* phone : phones_) {
      Refresh(*phone);
      h_.StepSeconds(0.25);
    }
    SyncState();
  }
  // The phones that believe they own the animal.
  int Owners(int animal) {
    int n = 0;
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      n += state_[phone].animals[animal]->IsMine() ? 1 : 0;
    }
    return n;
  }
  std::int16_t RoomOwner(TestClient& phone, int animal) {
    const rooms::Room* room = phone->CurrentRoom();
    return room->properties.Get<std::int16_t>(NPCOwnershipManager::OwnerPropertyKey(101 + animal), -2);
  }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  TestClient& c_ = h_.AddClient("c");
  TestClient& d_ = h_.AddClient("d");
  std::array<TestClient*, kPhones> phones_{&a_, &b_, &c_, &d_};
  std::map<TestClient*, Phone> state_;
};

TEST_F(AnimalOwnershipFlowTest, TheMasterSetsEveryKeyToNobodyOnce) {
  for (TestClient* phone : phones_) {
    EXPECT_EQ(RoomOwner(*phone, 0), -1);
    EXPECT_EQ((*phone)->CurrentRoom()->properties.Get<std::int16_t>("v999", -2), -1);
  }
}

TEST_F(AnimalOwnershipFlowTest, EveryActiveAnimalSettlesOnExactlyOneOwnerAlsoWhenTwoClaimInOneFrame) {
  // Animal 0 is active on a and b, which claim it in the same frame; the
  // others are spread over the phones, some on several.
  SetActive(a_, 0, true);
  SetActive(b_, 0, true);
  SetActive(b_, 1, true);
  SetActive(c_, 1, true);
  SetActive(c_, 2, true);
  SetActive(d_, 3, true);
  SetActive(a_, 3, true);
  Refresh(a_);
  Refresh(b_);
  h_.StepSeconds(1.0);
  for (int second = 0; second < 4; ++second) PlaySecond();  // settling
  std::array<std::int16_t, kAnimals> settled{};
  for (int k = 0; k < kAnimals; ++k) settled[k] = RoomOwner(a_, k);
  for (int second = 0; second < 10; ++second) {
    PlaySecond();
    for (int k = 0; k < kAnimals; ++k) {
      EXPECT_EQ(Owners(k), 1) << "animal " << k << " at second " << second;
      EXPECT_EQ(RoomOwner(a_, k), settled[k]) << "and it stays where it settled";
    }
  }
  for (TestClient* phone : phones_)
    for (int k = 0; k < kAnimals; ++k) EXPECT_EQ(RoomOwner(*phone, k), settled[k]) << "every phone agrees";
}

TEST_F(AnimalOwnershipFlowTest, AnAnimalChasingARemotePlayerMovesToThatPlayersPhone) {
  SetActive(a_, 0, true);
  SetActive(b_, 0, true);
  for (int second = 0; second < 3; ++second) PlaySecond();
  TestClient& owner = RoomOwner(a_, 0) == a_->LocalActor() ? a_ : b_;
  TestClient& chased = &owner == &a_ ? b_ : a_;
  {
    engine::World::Scope scope(*owner.world);
    // The owner's copy of its own player first: chasing it keeps the animal.
    engine::Object* mine = engine::Object::Create("own player");
    auto* view = mine->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(owner->LocalActor() * 1000 + 1);
    view->SetOwner(owner->LocalActor());
    state_[&owner].agent->SetTarget(mine->AddComponent<common::NetworkCharacterCache>());
  }
  PlaySecond();
  h_.StepSeconds(1.0);
  ASSERT_EQ(RoomOwner(a_, 0), owner->LocalActor()) << "it chases a character of its own phone";
  {
    engine::World::Scope scope(*owner.world);
    engine::Object* remote = engine::Object::Create("remote player");
    auto* view = remote->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(chased->LocalActor() * 1000 + 1);
    view->SetOwner(chased->LocalActor());
    state_[&owner].agent->SetTarget(remote->AddComponent<common::NetworkCharacterCache>());
  }
  PlaySecond();
  h_.StepSeconds(1.0);
  EXPECT_EQ(RoomOwner(a_, 0), chased->LocalActor());
  EXPECT_EQ(Owners(0), 1);
}

TEST_F(AnimalOwnershipFlowTest, AnAnimalWhoseOwnerLeftIsClaimedAtTheNextStep) {
  SetActive(b_, 0, true);
  for (int second = 0; second < 3; ++second) PlaySecond();
  ASSERT_EQ(RoomOwner(a_, 0), b_->LocalActor());
  SetActive(c_, 0, true);
  b_->LeaveRoom();
  h_.StepSeconds(1.0);  // c learns b is gone; the animal's state is still fresh
  Refresh(c_);
  h_.StepSeconds(1.0);
  EXPECT_EQ(RoomOwner(a_, 0), c_->LocalActor()) << "without waiting for the state to grow old";
}

TEST_F(AnimalOwnershipFlowTest, AnOwnerWithoutInstanceGivesItUpAndAStaleOwnerLosesIt) {
  SetActive(a_, 0, true);
  for (int second = 0; second < 3; ++second) PlaySecond();
  ASSERT_EQ(RoomOwner(b_, 0), a_->LocalActor());
  SetActive(a_, 0, false);
  {
    engine::World::Scope scope(*a_.world);
    state_[&a_].manager->AdoptRoomOwner(*state_[&a_].animals[0]);
  }
  h_.StepSeconds(1.0);
  EXPECT_EQ(RoomOwner(b_, 0), -1);
  // d takes it; then d stops updating (its sends stop) while b sees it.
  SetActive(d_, 0, true);
  PlaySecond();
  h_.StepSeconds(1.0);
  ASSERT_EQ(RoomOwner(b_, 0), d_->LocalActor());
  SetActive(b_, 0, true);
  {
    engine::World::Scope scope(*b_.world);
    state_[&b_].animals[0]->StateTime = NetworkTime::ServerTime(*b_.world) - 5.5;
  }
  Refresh(b_);
  h_.StepSeconds(1.0);
  EXPECT_EQ(RoomOwner(a_, 0), b_->LocalActor());
}

TEST_F(AnimalOwnershipFlowTest, AnInstanceViewJoinsItsOwnersGroupAndLeavesItForAnotherOwner) {
  engine::World::Scope scope(*a_.world);
  GroupProperty::SetGroup(a_->LocalPlayer(), 5);
  engine::Object* o = engine::Object::Create("wolf");
  o->SetActive(false);
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(101);
  view->SetOwner(a_->LocalActor());
  o->AddComponent<NPCGroupController>()->refreshPeriod = 0.5f;
  o->SetActive(true);
  h_.StepSeconds(1.0);
  EXPECT_EQ(view->Group(), 5);
  view->SetOwner(b_->LocalActor());
  h_.StepSeconds(0.6);
  EXPECT_EQ(view->Group(), 0) << "at the next refresh";
  view->SetOwner(a_->LocalActor());
  h_.StepSeconds(0.6);
  o->GetComponent<NPCGroupController>()->SetEnabled(false);
  EXPECT_EQ(view->Group(), 0) << "disabled, it leaves the group";
}

}  // namespace
}  // namespace orvane::network
