/*
 * Checks that three things agree: the id a networked animal record holds, the registry that finds
 * records by id, and the factory's list of free ids. The factory hands out a pooled record with
 * either the next free id or one named by a sender, and takes both back on release. Records built
 * directly on the stack test the registry alone, since they enter it when built and leave it when
 * destroyed. The last tests follow the ids into packs and into the view of a bound instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/NetworkNPCInstanceActivator.hpp"
#include "orvane/network/NetworkNPCPackFactory.hpp"
#include "orvane/network/NetworkVNPCFactory.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::network {
namespace {

// A scene with the networked record and pack factories, outside any room.
class NetworkVirtualNPCTest : public ::testing::Test {
 protected:
  // The scope must be open before the object is created, so that it and both factories land in
  // this test's world.
  NetworkVirtualNPCTest() : scope_(world_) {
    engine::Object* o = engine::Object::Create("Animals");
    factory_ = o->AddComponent<NetworkVNPCFactory>();
    packs_ = o->AddComponent<NetworkNPCPackFactory>();
  }
  // The cast of a null result is null too, so a refused animal still comes back as null.
  NetworkVirtualNPCPtr Take() {
    return std::dynamic_pointer_cast<NetworkVirtualNPC>(factory_->Acquire("Wolf", false, 0.5f));
  }
  NetworkVirtualNPCPtr Claim(std::int16_t id) { return factory_->Acquire("Wolf", {id, 0.25f, false}); }
  NetworkVNPCList& List() { return *NetworkVNPCList::Instance(); }

  // Declared before the scope that refers to it, so it is built before the scope and destroyed
  // after it.
  engine::World world_;
  engine::World::Scope scope_;
  NetworkVNPCFactory* factory_ = nullptr;
  NetworkNPCPackFactory* packs_ = nullptr;
};

TEST_F(NetworkVirtualNPCTest, TheMastersRecordsTakeTheFirstFreeIdsAndReleasedIdsComeLast) {
  NetworkVirtualNPCPtr a = Take();
  NetworkVirtualNPCPtr b = Take();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->NetworkId(), 101);
  EXPECT_EQ(b->NetworkId(), 102);
  EXPECT_EQ(List().GetVNPC(101), a.get());
  EXPECT_EQ(a->Owner(), -1);
  EXPECT_TRUE(a->IsUnowned());

  factory_->Release(a);
  EXPECT_EQ(a->NetworkId(), -1) << "a released record names no animal";
  EXPECT_EQ(List().GetVNPC(101), nullptr);
  EXPECT_EQ(factory_->FreeIds().back(), 101);
  factory_->Release(a);  // twice by mistake
  EXPECT_EQ(std::count(factory_->FreeIds().begin(), factory_->FreeIds().end(), 101), 1);

  // The pool returns the same record, but 101 went to the back of the free list, so the id at the
  // front is now 103.
  NetworkVirtualNPCPtr again = Take();
  EXPECT_EQ(again.get(), a.get()) << "the pooled record";
  EXPECT_EQ(again->NetworkId(), 103) << "not the id just released";
  EXPECT_EQ(List().GetVNPC(103), a.get());
}

TEST_F(NetworkVirtualNPCTest, NoIdIsHeldTwiceOverManyReleasesAndClaims) {
  std::vector<NetworkVirtualNPCPtr> live;
  // Of each three rounds two acquire and one releases, so the list is never empty when its front
  // is released, and 100 of the 200 acquired records are live at the end.
  for (int round = 0; round < 300; ++round) {
    if (round % 3 == 2) {
      factory_->Release(live.front());
      live.erase(live.begin());
    } else if (round % 5 == 0) {
      // Stays within 101 to 999 and may hit an id that is in use: round 30 gives 1110 % 899 = 211,
      // so id 312.
      live.push_back(Claim(static_cast<std::int16_t>(101 + (round * 37) % 899)));
    } else {
      live.push_back(Take());
    }
  }
  std::set<int> held;
  for (const auto& npc : live) {
    if (List().GetVNPC(npc->NetworkId()) != npc.get()) continue;  // a duplicate claim stays out
    EXPECT_TRUE(held.insert(npc->NetworkId()).second) << npc->NetworkId();
    EXPECT_EQ(std::count(factory_->FreeIds().begin(), factory_->FreeIds().end(), npc->NetworkId()), 0);
  }
  // Equal counts mean that the registry keeps no entry for a record already released.
  EXPECT_EQ(held.size(), List().Count());
  std::set<int> free(factory_->FreeIds().begin(), factory_->FreeIds().end());
  EXPECT_EQ(free.size(), factory_->FreeIds().size()) << "the free list lists each id once";
}

TEST_F(NetworkVirtualNPCTest, ReacquiringAPooledRecordLeavesTheAnimalHoldingItsOldIdRegistered) {
  NetworkVirtualNPCPtr a = Claim(101);
  NetworkVirtualNPCPtr c = Claim(102);
  factory_->Release(a);
  factory_->Release(c);
  NetworkVirtualNPCPtr first = Claim(102);   // record a, once 101
  NetworkVirtualNPCPtr second = Claim(101);  // record c, once 102
  ASSERT_EQ(first.get(), a.get());
  ASSERT_EQ(second.get(), c.get());
  // Record c once held 102, which a had taken over by the time c was claimed for 101. Reacquiring
  // c must not remove that entry on account of its former id.
  EXPECT_EQ(List().GetVNPC(102), a.get());
  EXPECT_EQ(List().GetVNPC(101), c.get());
}

TEST_F(NetworkVirtualNPCTest, RegistryKeepsIdsPastTheAnimalsRangeBesideThoseInIt) {
  // Registered by its constructor. The two records in the block below leave the registry when
  // their destructors run at its end.
  NetworkVirtualNPC inRange("Wolf", false, 0.0f, 101);
  {
    NetworkVirtualNPC far("Wolf", false, 0.0f, 5000);
    NetworkVirtualNPC last("Wolf", false, 0.0f, 32767);
    EXPECT_EQ(List().GetVNPC(5000), &far);
    EXPECT_EQ(List().GetVNPC(32767), &last);
    EXPECT_EQ(List().GetVNPC(101), &inRange) << "still found after the registry grew";
    EXPECT_EQ(List().GetVNPC(4999), nullptr);
    EXPECT_EQ(List().Count(), 3u);
  }
  EXPECT_EQ(List().GetVNPC(5000), nullptr);
  EXPECT_EQ(List().GetVNPC(32767), nullptr);
  EXPECT_EQ(List().Count(), 1u);
}

TEST_F(NetworkVirtualNPCTest, RegistryRefusesIdsBelowOneAndKeepsTheFirstHolder) {
  NetworkVirtualNPC none("Wolf", false, 0.0f, -1);
  NetworkVirtualNPC zero("Wolf", false, 0.0f, 0);
  EXPECT_EQ(List().Count(), 0u);
  NetworkVirtualNPC first("Wolf", false, 0.0f, 200);
  NetworkVirtualNPC second("Wolf", false, 0.0f, 200);
  EXPECT_EQ(List().GetVNPC(200), &first);
  // This record was refused the entry for 200, so unregistering has to compare the holder and not
  // just the id.
  second.Unregister();
  EXPECT_EQ(List().GetVNPC(200), &first) << "only the holder's own entry goes";
  EXPECT_EQ(factory_->ClaimId(200), 200);
  EXPECT_EQ(factory_->ClaimId(200), 200) << "claimed again: not in the list, returned anyway";
  // The two claims of 200 must not shorten the list twice.
  EXPECT_EQ(factory_->FreeIds().size(), 898u);
  EXPECT_EQ(List().ScratchVNPC().NetworkId(), -1);
}

TEST_F(NetworkVirtualNPCTest, AnEmptyFreeListRefusesTheAnimalAndLeavesThePoolAlone) {
  // Taking ids this way registers no record, so the registry's count below is still zero.
  while (factory_->TakeFreeId() != NetworkVNPCFactory::kNoFreeId) {
  }
  EXPECT_EQ(factory_->Capacity(), 0u);
  EXPECT_EQ(factory_->Acquire("Wolf", false, 0.5f), nullptr);
  EXPECT_EQ(gralmok::NPCPackFactory::CreatePack("Wolf", 3, false), nullptr);
  // A record made first and then handed back for want of an id would be counted here.
  EXPECT_EQ(factory_->ReleasedCount(), 0u);
  EXPECT_EQ(List().Count(), 0u);
}

TEST_F(NetworkVirtualNPCTest, ARebuiltPackCarriesTheSendersIdsAndTakesThemOutOfTheFreeList) {
  // The ids are not in ascending order, so the loop below also proves that the members keep the
  // sender's order.
  const NPCPackMemberRecord members[] = {{140, 0.9f, true}, {101, 0.1f, false}, {333, 0.5f, false}};
  gralmok::VirtualNPCPackPtr pack = packs_->Acquire("Boar", members);
  ASSERT_TRUE(pack);
  ASSERT_EQ(pack->Members().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* npc = dynamic_cast<NetworkVirtualNPC*>(pack->Members()[i].get());
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->NetworkId(), members[i].NetworkId);
    EXPECT_EQ(npc->LevelRoll, members[i].LevelRoll);
    EXPECT_EQ(npc->IsChampion, members[i].IsChampion);
    EXPECT_EQ(npc->NpcType, "Boar");
    EXPECT_EQ(List().GetVNPC(npc->NetworkId()), npc);
  }
  for (std::int16_t id : {140, 101, 333})
    EXPECT_EQ(std::count(factory_->FreeIds().begin(), factory_->FreeIds().end(), id), 0);
  EXPECT_EQ(Take()->NetworkId(), 102) << "a promoted master skips the received ids";
}

TEST_F(NetworkVirtualNPCTest, ABoundInstancesViewCarriesTheIdAndOwnerUntilUnbound) {
  auto* activator = engine::Object::Create("Net")->AddComponent<NetworkNPCInstanceActivator>();
  engine::Object* o = engine::Object::Create("Wolf");
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  auto* cache = o->AddComponent<common::CharacterCache>();
  NetworkVirtualNPCPtr npc = Take();
  npc->SetOwner(3);
  // The activator is given the record alone, so the instance must be set before the call for its
  // view to be found.
  npc->Instance = cache;
  activator->OnVNPCActivated(npc.get());
  EXPECT_EQ(view->ViewID(), 101);
  EXPECT_EQ(view->OwnerActorNr(), 3);
  npc->SetOwner(4);
  EXPECT_EQ(view->OwnerActorNr(), 4) << "owner changes follow while bound";

  activator->OnVNPCDeactivated(npc.get());
  EXPECT_EQ(view->ViewID(), 0);
  EXPECT_EQ(view->OwnerActorNr(), 0);

  gralmok::VirtualNPC plain;  // not networked: refused, nothing changes
  plain.Instance = cache;
  // Binding npc would leave 101 here and unbinding 0, so 7 shows that the refused call wrote
  // neither.
  view->SetViewID(7);
  activator->OnVNPCActivated(&plain);
  EXPECT_EQ(view->ViewID(), 7);
  // The owner was 4 until now; starting the record anew makes it unowned again.
  npc->Reinitialize("Wolf", false, 0.2f);
  EXPECT_EQ(npc->Owner(), -1);
}

}  // namespace
}  // namespace orvane::network
