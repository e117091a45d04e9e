/*
 * Checks how the state of animals is turned into bytes and applied on another phone, and how a
 * phone decides to claim, keep, hand over or give up an animal. The record test covers the fixed
 * fields alone; the fixture tests build whole blocks, a head of 22 bytes followed by 11 for each
 * damage share, and read them back singly or through ReadAll. Writer and reader live in one world,
 * so view ids resolve for both, and a difference between their clocks is played by the offsets
 * passed to Write and Apply. The ownership table at the end needs no world, as the decision is
 * made from plain facts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/network/NPCOwnershipState.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVNPCSync.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/VNPCSyncBlock.hpp"
#include "orvane/network/VirtualNPCSyncRecord.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::network {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(VirtualNPCSyncRecordTest, FieldsTravelAtTheirOffsetsAndRoundAsTheWireDoes) {
  struct Case {
    std::int32_t level;
    float health;
    std::uint8_t levelByte;
    std::uint16_t healthWord;
    std::int32_t levelBack;
    float healthBack;
  };
  // Health travels as hundredths, rounded up, in an unsigned 16-bit word: 0.001 * 100 = 0.1
  // becomes 1 and reads back as 0.01, while 655.35 gives 65535, the largest word. A level above
  // 254 is held at 255, so 300 reads back as -1 and does not wrap round to 44.
  const Case cases[] = {
      {-1, 100.0f, 255, 10000, -1, 100.0f},  // no level
      {12, 0.001f, 12, 1, 12, 0.01f},        // the next hundredth upward
      {254, -3.0f, 254, 0, 254, 0.0f},       // negative health as 0
      {255, 50.0f, 255, 5000, -1, 50.0f},    // 255 cannot be told from no level
      {300, 655.35f, 255, 65535, -1, 655.35f},
  };
  for (const Case& c : cases) {
    gralmok::VirtualNPC npc;
    npc.Level = c.level;
    npc.SetHealthPercent(c.health);
    npc.Position = {1.5f, -2.0f, 3.25f};
    npc.StateTime = 1234.5;
    // Two filler bytes in front and a start offset of 2 show that Write and Read honour the
    // offset; the byte indices below include that 2.
    Bytes out(VirtualNPCSyncRecord::kSize + 2, 0xAA);
    VirtualNPCSyncRecord::Write(VirtualNPCSyncRecord::FromVirtualNPC(npc, 517), out, 2);
    EXPECT_EQ(out[0], 0xAA) << "nothing before the offset";
    // The low byte comes first: 517 is 0x0205, and with the bytes swapped it would read as 1282.
    EXPECT_EQ(out[2] | (out[3] << 8), 517);
    EXPECT_EQ(out[2 + 9], c.levelByte) << c.level;
    EXPECT_EQ(out[2 + 10] | (out[2 + 11] << 8), c.healthWord) << c.health;
    const VirtualNPCSyncRecord back = VirtualNPCSyncRecord::Read(out, 2);
    gralmok::VirtualNPC applied;
    VirtualNPCSyncRecord::ApplyTo(back, applied);
    EXPECT_EQ(applied.Level, c.levelBack);
    EXPECT_NEAR(applied.HealthPercent(), c.healthBack, 1e-4f);
    EXPECT_EQ(applied.StateTime, 1234.5);
    EXPECT_NEAR(applied.Position.x, 1.5f, 0.005f);
    EXPECT_NEAR(applied.Position.y, -2.0f, 0.005f);
  }
}

// One phone's animals and two attacking players, in one world with no room.
class AnimalStateSyncTest : public ::testing::Test {
 protected:
  // The scope is entered in the initialiser list, before the list and the players are created, so
  // that they belong to world_.
  AnimalStateSyncTest() : scope_(world_) {
    list_ = NetworkVNPCList::Instance();
    hunter_ = Player("hunter", 2001);
    other_ = Player("other", 3001);
    world_.Step(0.0f);  // characters register at the end of a frame
  }

  // View ids are the owner's actor number times 1000 plus a counter, so 2001 belongs to actor 2
  // and 3001 to actor 3. A damage share names its dealer by this id on the wire.
  common::CharacterCache* Player(const char* name, int viewId) {
    engine::Object* o = engine::Object::Create(name);
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(viewId);
    view->SetOwner(viewId / 1000);
    return o->AddComponent<common::NetworkCharacterCache>();
  }
  // Constructing the animal is enough for the list to find it under its id. The vector holds a
  // second reference, so it stays alive until the fixture goes, even if a test drops its own
  // pointer.
  NetworkVirtualNPCPtr Animal(std::int16_t id) {
    auto npc = std::make_shared<NetworkVirtualNPC>("Wolf", false, 0.5f, id);
    animals_.push_back(npc);
    return npc;
  }
  // Appends straight to the animal's table, so two hits by one dealer would make two entries and
  // not a sum. The time is on the writer's game clock.
  static void Hit(gralmok::VirtualNPC& npc, common::CharacterCache* dealer, float damage, float at) {
    npc.DamageDealers()->push_back(
        {engine::Ref<common::CharacterCache>(dealer),
         common::DamageDealerShare(CharacterIdLookupViewId(dealer), damage, at, false)});
  }
  static int CharacterIdLookupViewId(common::CharacterCache* c) {
    return c->GetObject().GetComponent<rooms::NetworkViewComponent>()->ViewID();
  }
  // The bytes of these animals' blocks, as an owner writes them.
  static Bytes Blocks(std::initializer_list<const gralmok::VirtualNPC*> npcs,
                      std::initializer_list<std::int16_t> ids) {
    Bytes out;
    auto id = ids.begin();
    for (const gralmok::VirtualNPC* npc : npcs) {
      // Blocks differ in length with their number of shares, so the buffer grows by one block at a
      // time and each starts where the last ended. Ids are paired with animals by position, so
      // both lists must be equally long.
      const std::size_t at = out.size();
      out.resize(at + VNPCSyncBlock::SizeOf(*npc));
      VNPCSyncBlock::Write(*npc, *id++, out, at, 0.0);
    }
    return out;
  }

  // The order of these members matters: scope_ is built from world_, and since destruction runs
  // backwards, the animals go first, then the scope, then the world.
  engine::World world_;
  engine::World::Scope scope_;
  NetworkVNPCList* list_ = nullptr;
  common::CharacterCache* hunter_ = nullptr;
  common::CharacterCache* other_ = nullptr;
  std::vector<NetworkVirtualNPCPtr> animals_;
};

TEST_F(AnimalStateSyncTest, ShareBytesRoundDamageUpAndCarryTheServerClock) {
  gralmok::VirtualNPC npc;
  Hit(npc, hunter_, 10.2f, 40.0f);
  Bytes out(VNPCSyncBlock::SizeOf(npc));
  ASSERT_EQ(out.size(), 22u + 11u);
  EXPECT_EQ(VNPCSyncBlock::Write(npc, 101, out, 0, 1000.0), 1u);
  EXPECT_EQ(out[20] | (out[21] << 8), 1) << "share count";
  EXPECT_EQ(out[22] | (out[23] << 8) | (out[24] << 16) | (out[25] << 24), 2001);
  EXPECT_EQ(out[26] | (out[27] << 8), 11) << "10.2 goes out as 11";
  // Read on a phone whose game clock runs 400 s behind the server's.
  gralmok::VirtualNPC copy;
  VNPCSyncBlock::Apply(out, 0, *VNPCSyncBlock::Peek(out, 0), copy, 600.0);
  ASSERT_EQ(copy.DamageDealers()->size(), 1u);
  // The bytes carry a view id and no pointer, so getting hunter_ back shows that the reader looked
  // the id up among its own characters.
  EXPECT_EQ(copy.DamageDealers()->front().dealer.Get(), hunter_);
  EXPECT_FLOAT_EQ(copy.DamageDealers()->front().share.Damage, 11.0f);
  // The writer adds its offset, 40 + 1000 = 1040 on the server's clock, and the reader takes its
  // own off again, 1040 - 600 = 440.
  EXPECT_FLOAT_EQ(copy.DamageDealers()->front().share.LastHitTime, 440.0f)
      << "the hit is as old on the reader's clock as on the writer's";
}

TEST_F(AnimalStateSyncTest, AGoneAttackerIsPurgedFromTheSharedTableAndNotSent) {
  NetworkVirtualNPCPtr wolf = Animal(101);
  Hit(*wolf, hunter_, 5, 1);
  Hit(*wolf, other_, 7, 1);
  // Taken before the refresh: if the purge built a new table and left this one alone, it would
  // still hold two entries below.
  const common::DamageDealerTablePtr table = wolf->DamageDealers();
  engine::DestroyImmediate(&other_->GetObject());
  world_.Step(0.0f);
  NetworkVNPCSync::RefreshDamageDealers(*wolf);
  EXPECT_EQ(wolf->ShareCount, 1);
  EXPECT_EQ(table->size(), 1u) << "the instance's table is the same object";
  // 22 for the head and 11 for the one share left; with both attackers it would be 44.
  EXPECT_EQ(VNPCSyncBlock::SizeOf(*wolf), 33u);
}

TEST_F(AnimalStateSyncTest, AnUnknownIdIsSkippedByItsOwnCountAndNeverRegistered) {
  gralmok::VirtualNPC sender;
  Hit(sender, hunter_, 3, 1);
  Hit(sender, other_, 4, 1);
  sender.SetHealthPercent(40.0f);
  gralmok::VirtualNPC second;
  second.SetHealthPercent(25.0f);
  second.Level = 7;
  NetworkVirtualNPCPtr known = Animal(102);
  // The block for 555 is 22 + 2 * 11 = 44 bytes long. Nobody here has that id, yet the reader must
  // still use its share count to find 102 at offset 44.
  const Bytes in = Blocks({&sender, &second}, {555, 102});
  // The skipped block counts as read too.
  EXPECT_EQ(NetworkVNPCSync::ReadAll(in, 0.0), 2u);
  EXPECT_FLOAT_EQ(known->HealthPercent(), 25.0f);
  EXPECT_EQ(known->Level, 7);
  EXPECT_EQ(list_->GetVNPC(555), nullptr) << "the scratch animal stays out of the registry";
  NetworkVirtualNPCPtr late = Animal(555);
  EXPECT_EQ(list_->GetVNPC(555), late.get()) << "so the real animal finds its id free";
  EXPECT_EQ(NetworkVNPCSync::ReadAll({}, 0.0), 0u) << "an owner without animals changes nothing";
}

TEST_F(AnimalStateSyncTest, ABlockCutShortOrCountingPastTheEndDropsTheRest) {
  NetworkVirtualNPCPtr first = Animal(101);
  NetworkVirtualNPCPtr second = Animal(102);
  gralmok::VirtualNPC a;
  a.SetHealthPercent(60.0f);
  gralmok::VirtualNPC b;
  b.SetHealthPercent(30.0f);
  struct Case {
    const char* what;
    std::size_t cut;     // bytes dropped from the end
    int secondCount;     // -1: as written
    std::size_t blocks;  // read before the stop
  };
  // Without shares the two blocks take 44 bytes. Cutting 5 leaves 17 of the second head's 22, and
  // a count of 1 asks for 33 bytes where 22 remain.
  const Case cases[] = {
      {"whole", 0, -1, 2},
      {"second block cut in its head", 5, -1, 1},
      {"second block counts a share it lacks", 0, 1, 1},
      {"negative count", 0, -3, 1},
  };
  for (const Case& c : cases) {
    // Set back for each case, so that values applied by the case before cannot pass for this
    // one's.
    first->SetHealthPercent(100.0f);
    second->SetHealthPercent(100.0f);
    Bytes in = Blocks({&a, &b}, {101, 102});
    // The second block starts at 22 and has its share count at offset 20, low byte first; -3 goes
    // in as 0xFD, 0xFF. As -1 means "leave it", a count of -1 cannot be tried here.
    if (c.secondCount != -1) {
      in[22 + 20] = static_cast<std::uint8_t>(c.secondCount & 0xFF);
      in[22 + 21] = static_cast<std::uint8_t>((c.secondCount >> 8) & 0xFF);
    }
    in.resize(in.size() - c.cut);
    EXPECT_EQ(NetworkVNPCSync::ReadAll(in, 0.0), c.blocks) << c.what;
    EXPECT_FLOAT_EQ(first->HealthPercent(), 60.0f) << c.what;
    // A refused block changes nothing, so the second animal stays at 100, while the first keeps
    // what it was given before the stop.
    EXPECT_FLOAT_EQ(second->HealthPercent(), c.blocks == 2 ? 30.0f : 100.0f) << c.what;
  }
}

// A row per ownership state, as one participant (actor 2) sees an animal
// that is active here.
TEST(NPCOwnershipStateTest, EachStateHasItsAnswer) {
  struct Row {
    const char* state;
    NPCOwnershipFacts facts;
    NPCOwnershipState expected;
    NPCOwnershipAction action;
  };
  // The defaults describe an animal without a target: chased owner -1, local, not gone. The local
  // actor is 2, so an owner of 2 means the animal is owned here.
  auto facts = [](std::int16_t owner, bool inRoom, bool instance, double age, int chased = -1,
                  bool chasedLocal = true, bool chasedGone = false) {
    NPCOwnershipFacts f;
    f.owner = owner;
    f.localActor = 2;
    f.ownerInRoom = inRoom;
    f.hasInstance = instance;
    f.stateAge = age;
    f.forceOwnershipTime = 5.0f;
    f.chasedOwner = chased;
    f.chasedIsLocal = chasedLocal;
    f.chasedOwnerGone = chasedGone;
    return f;
  };
  // The state is stale only above the limit of 5 s: 5.0 is fresh, 5.01 is not. A hand-over needs a
  // chased character that is not local and whose player is still there; for player 4 the last
  // argument alone turns HandOver into None.
  const Row rows[] = {
      {"unowned", facts(-1, false, true, 0), NPCOwnershipState::Unowned, NPCOwnershipAction::Claim},
      {"owner gone", facts(3, false, true, 0), NPCOwnershipState::OwnerGone, NPCOwnershipAction::Claim},
      {"other, fresh", facts(3, true, true, 5.0), NPCOwnershipState::OwnedByOtherFresh,
       NPCOwnershipAction::None},
      {"other, stale", facts(3, true, true, 5.01), NPCOwnershipState::OwnedByOtherStale,
       NPCOwnershipAction::Claim},
      {"here, chasing our own player", facts(2, true, true, 0, 2, true),
       NPCOwnershipState::OwnedHereWithInstance, NPCOwnershipAction::None},
      {"here, chasing a remote player", facts(2, true, true, 0, 4, false),
       NPCOwnershipState::OwnedHereWithInstance, NPCOwnershipAction::HandOver},
      {"here, chasing a character its player left behind", facts(2, true, true, 0, 0, false, true),
       NPCOwnershipState::OwnedHereWithInstance, NPCOwnershipAction::None},
      {"here, chasing the character of a player who has gone", facts(2, true, true, 0, 4, false, true),
       NPCOwnershipState::OwnedHereWithInstance, NPCOwnershipAction::None},
      {"here, no target", facts(2, true, true, 0), NPCOwnershipState::OwnedHereWithInstance,
       NPCOwnershipAction::None},
      {"here, no instance", facts(2, true, false, 0), NPCOwnershipState::OwnedHereNoInstance,
       NPCOwnershipAction::GiveUp},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ClassifyOwnership(r.facts), r.expected) << r.state;
    // The action is checked apart from the state because the state does not settle it:
    // OwnedHereWithInstance answers None or HandOver, depending on the target.
    EXPECT_EQ(DecideOwnership(r.facts), r.action) << r.state;
  }
}

}  // namespace
}  // namespace orvane::network
