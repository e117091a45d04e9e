/*
 * Checks how packs of animals spawned by the master client come to exist, with the same ids and
 * places, on the other phones of a room. Each simulated phone builds the same small scene in its
 * own world; the master fills half of its areas, a phone that joins later rebuilds the packs from
 * an init event, and a phone that becomes master spawns what is missing. The second fixture needs
 * no room: it writes pack records to bytes and feeds them, whole or damaged, to one phone's spawn
 * manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Object.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "orvane/game/animals/GameplayNPCSpawnManager.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/animals/GralSpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/network/NPCPackSpawnRecord.hpp"
#include "orvane/network/NetworkNPCPackFactory.hpp"
#include "orvane/network/NetworkNPCSpawnManager.hpp"
#include "orvane/network/NetworkVNPCFactory.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/game/animals/AnimalWorld.hpp"
#include "tests/orvane/game/flow/GameplayStartFixture.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::network {
namespace {

using gralmok::NPCSpawnArea;
using gralmok::NPCSpawnAreaList;

constexpr int kAreas = 4;

// One phone's gameplay scene as far as the animals go: four rabbit areas
// (tier 0), of which half are to hold a pack, the networked factories and
// spawn manager, and, once in the room, the gameplay start.
struct AnimalScene {
  explicit AnimalScene(bool master) {
    room.master = master;
    difficulty.npcPreset = "Meadow";
    difficulty.typesLimit = 10;
    difficulty.tierSpawnProbabilities = {{0, 0.5f}};
    // The room points into this same object, so a scene must stay where it was constructed.
    room.difficulty = &difficulty;
  }

  void Build(engine::World& world) {
    engine::World::Scope scope(world);
    engine::ProjectSettings::Load(world);
    gralmok::testing::FakeRoom::Install(&room);
    // The order gives the type codes used in the records: Rabbit is 0, Wolf is 1.
    NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf", "Boar", "Bear"});
    engine::Object::Create("types")->AddComponent<NetworkCustomTypes>();
    engine::Object::Create("Data")->AddComponent<gralmok::GralSpecificCharacterDataProvider>();
    engine::Object::Create("Difficulty")->AddComponent<gralmok::GralGameDifficultyProvider>();
    for (int id = 0; id < kAreas; ++id) {
      engine::Object* o = engine::Object::Create("Area" + std::to_string(id));
      o->GetTransform().SetPosition({id * 100.0f, 0.0f, 0.0f});
      // Inactive until the id and radii are set, so the area comes up with them in place.
      o->SetActive(false);
      auto* area = o->AddComponent<NPCSpawnArea>();
      area->id = id;
      area->radius = 5.0f;
      area->extendedRadius = 10.0f;
      o->SetActive(true);
    }
    engine::Object* animals = engine::Object::Create("Animals");
    // Factories, list and manager are put together on one inactive object, so none of them starts
    // before the others and the settings are there.
    animals->SetActive(false);
    animals->AddComponent<NetworkVNPCFactory>();
    animals->AddComponent<NetworkNPCPackFactory>();
    animals->AddComponent<NetworkVNPCList>();
    auto* manager = animals->AddComponent<gralmok::GameplayNPCSpawnManager>();
    manager->fillWhenInitialized = false;  // the networked spawn manager decides
    manager->respawnDelay = 100.0f;
    animals->SetActive(true);
    engine::Object* spawn = engine::Object::Create("NetworkSpawn");
    spawn->SetActive(false);
    // A fixed id, the same on every phone, lets a message sent for this view on one phone find its
    // counterpart on another.
    spawn->AddComponent<rooms::NetworkViewComponent>()->viewId = 4;
    spawn->AddComponent<NetworkNPCSpawnManager>();
    spawn->SetActive(true);
    gralmok::testing::CreateGameplayStart();
  }

  gralmok::testing::FakeRoom room;
  gralmok::RoomDifficulty difficulty;
};

// A pack as a phone holds it: area id and member ids.
using PackIds = std::pair<int, std::vector<int>>;

// Skips areas without a pack and keeps the order of areas and members, so two phones' results are
// equal only if areas, ids and their order all match.
std::vector<PackIds> Packs(engine::World& world) {
  engine::World::Scope scope(world);
  std::vector<PackIds> packs;
  for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas()) {
    if (!area || !area->Pack()) continue;
    std::vector<int> ids;
    for (const auto& m : area->Pack()->Members())
      ids.push_back(static_cast<NetworkVirtualNPC&>(*m).NetworkId());
    packs.emplace_back(area->ID(), ids);
  }
  return packs;
}

class NetworkSpawnTest : public ::testing::Test {
 protected:
  NetworkSpawnTest() {
    // With latency and loss on the network, what one phone sends reaches another some steps later
    // and not always at the first try, so joins wait for a state to be reached.
    h_.Net().SetFaults({.latency = 0.2, .loss = 0.2});
    for (auto* phone : {&a_, &b_, &c_}) EXPECT_TRUE(h_.Connect(*phone));
  }
  void Master(roomstest::TestClient& phone, AnimalScene& scene) {
    phone->CreateRoom("arena", {});
    ASSERT_TRUE(h_.StepUntil([&] { return phone->InRoom(); }));
    scene.Build(*phone.world);
    h_.Step(2);
  }
  // Joins and holds the messages from then on until the scene is there, as
  // the game does while it loads the gameplay scene.
  void Join(roomstest::TestClient& phone, AnimalScene& scene) {
    phone->JoinRoom("arena");
    ASSERT_TRUE(h_.StepUntil([&] { return phone->InRoom(); }, 10.0));
    phone->SetMessageQueueRunning(false);
    scene.Build(*phone.world);
    ASSERT_TRUE(h_.StepUntil(
        [&] {
          engine::World::Scope scope(*phone.world);
          return gralmok::testing::SceneLoaded("EmptyWorld");
        },
        10.0));
    h_.Step(2);  // the init event is applied a frame after the world is loaded
  }
  gralmok::VirtualNPCPack* PackIn(roomstest::TestClient& phone, int area) {
    engine::World::Scope scope(*phone.world);
    return NPCSpawnAreaList::Instance()->GetSpawnArea(area)->Pack();
  }

  AnimalScene sceneA_{true}, sceneB_{false}, sceneC_{false};  // outlive the worlds
  roomstest::Harness h_;
  roomstest::TestClient& a_ = h_.AddClient("a");
  roomstest::TestClient& b_ = h_.AddClient("b");
  roomstest::TestClient& c_ = h_.AddClient("c");
};

// The init event carries each pack as spawned; the animals' state follows
// with their low-rate sync.
TEST_F(NetworkSpawnTest, ALateJoinerSeesTheLivePacksAndNotTheDeadOnes) {
  Master(a_, sceneA_);
  const std::vector<PackIds> spawned = Packs(*a_.world);
  ASSERT_EQ(spawned.size(), 2u) << "half of the four areas";
  {
    engine::World::Scope scope(*a_.world);
    gralmok::VirtualNPCPack* hurt = NPCSpawnAreaList::Instance()->GetSpawnArea(spawned[0].first)->Pack();
    // One hurt member leaves the pack alive, so it must still be sent; the other pack loses all
    // its members and must not be.
    hurt->Members()[0]->SetHealthPercent(40.0f);
    hurt->Members()[0]->Level = 7;
    for (const auto& m : NPCSpawnAreaList::Instance()->GetSpawnArea(spawned[1].first)->Pack()->Members())
      m->SetHealthPercent(0.0f);
  }
  Join(b_, sceneB_);
  EXPECT_EQ(Packs(*b_.world), std::vector<PackIds>{spawned[0]})
      << "the same area and ids; the dead pack left out";
  gralmok::VirtualNPCPack* copy = PackIn(b_, spawned[0].first);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Members()[0]->NpcType, "Rabbit");
  engine::World::Scope scope(*b_.world);
  EXPECT_FALSE(gralmok::NPCSpawnManager::Instance()->respawnEnabled());
}

// Nobody runs these animals yet: each phone places them itself, and every
// phone must put the same member on the same spot.
TEST_F(NetworkSpawnTest, EveryPhonePlacesEachMemberWhereTheMasterDid) {
  Master(a_, sceneA_);
  Join(b_, sceneB_);
  Join(c_, sceneC_);
  const std::vector<PackIds> spawned = Packs(*a_.world);
  ASSERT_FALSE(spawned.empty());
  for (const auto& [area, ids] : spawned) {
    const gralmok::VirtualNPCPack* mine = PackIn(a_, area);
    for (auto* phone : {&b_, &c_}) {
      const gralmok::VirtualNPCPack* theirs = PackIn(*phone, area);
      ASSERT_TRUE(mine && theirs) << "area " << area;
      ASSERT_EQ(theirs->Members().size(), mine->Members().size());
      for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(theirs->Members()[i]->Position, mine->Members()[i]->Position)
            << "area " << area << ", member " << i;
    }
  }
}

TEST_F(NetworkSpawnTest, WhenTheMasterLeavesTheNextOneSpawnsTheMissingPackWithIdsNobodyHolds) {
  Master(a_, sceneA_);
  const std::vector<PackIds> spawned = Packs(*a_.world);
  ASSERT_EQ(spawned.size(), 2u);
  {
    engine::World::Scope scope(*a_.world);
    // Dead before anyone joins, so b_ and c_ receive only the other pack and are not told these
    // ids.
    for (const auto& m : NPCSpawnAreaList::Instance()->GetSpawnArea(spawned[1].first)->Pack()->Members())
      m->SetHealthPercent(0.0f);
  }
  Join(b_, sceneB_);
  Join(c_, sceneC_);
  ASSERT_EQ(Packs(*b_.world).size(), 1u);
  ASSERT_EQ(Packs(*c_.world), Packs(*b_.world));

  a_->LeaveRoom();
  ASSERT_TRUE(h_.StepUntil([&] { return b_->IsMasterClient() || c_->IsMasterClient(); }, 10.0));
  roomstest::TestClient& next = b_->IsMasterClient() ? b_ : c_;
  roomstest::TestClient& other = &next == &b_ ? c_ : b_;
  // One step is far less than the respawnDelay of 100, so the pack has to come from the takeover
  // itself and not from that delay.
  h_.Step(1);
  {
    engine::World::Scope scope(*next.world);
    EXPECT_TRUE(gralmok::NPCSpawnManager::Instance()->respawnEnabled());
  }
  const std::vector<PackIds> after = Packs(*next.world);
  ASSERT_EQ(after.size(), 2u) << "the missing pack is back";
  // Ids the new master knows of: those of the pack it received. The pack it adds must avoid them,
  // or two animals would share an id.
  std::set<int> received(spawned[0].second.begin(), spawned[0].second.end());
  for (const PackIds& pack : after) {
    if (pack == spawned[0]) continue;
    for (int id : pack.second) EXPECT_FALSE(received.count(id)) << "id " << id << " is held already";
  }
  EXPECT_TRUE(h_.StepUntil([&] { return Packs(*other.world) == after; }, 10.0))
      << "sent to the one who stays";
  engine::World::Scope scope(*other.world);
  EXPECT_FALSE(gralmok::NPCSpawnManager::Instance()->respawnEnabled());
}

// The records and their bad forms, in one phone's scene outside a room.
class SpawnRecordTest : public ::testing::Test {
 protected:
  SpawnRecordTest() : scope_(world_) { scene_.Build(world_); }
  NetworkVNPCFactory& Factory() {
    return static_cast<NetworkVNPCFactory&>(*gralmok::VirtualNPCFactory::Instance());
  }
  // False means the id has been claimed, whether or not an animal with it exists.
  bool Free(std::int16_t id) {
    return std::find(Factory().FreeIds().begin(), Factory().FreeIds().end(), id) != Factory().FreeIds().end();
  }
  static rooms::Bytes Bytes(const NPCPackSpawnRecord& record) {
    rooms::Bytes bytes(record.Size());
    NPCPackSpawnRecord::Write(record, bytes, 0);
    return bytes;
  }

  // Declared ahead of world_, so it is destroyed after it: Build hands over a pointer to the room
  // inside. This phone is not the master, so its packs come only from what a test feeds in.
  AnimalScene scene_{false};
  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(SpawnRecordTest, AThreeMemberPackIsTwentyFourBytesAndReadsBack) {
  // Three header bytes (area, type code, member count) and seven for each member: two of id, four
  // of LevelRoll, one for the champion flag. That gives 3 + 3 * 7 = 24, and member i begins at 3 +
  // 7 * i.
  const NPCPackSpawnRecord record{2, "Wolf", {{101, 0.25f, true}, {102, 0.5f, false}, {0x1234, 1.0f, false}}};
  const rooms::Bytes bytes = Bytes(record);
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 1) << "the code of Wolf";
  EXPECT_EQ(bytes[2], 3);
  EXPECT_EQ(bytes[3], 101);
  EXPECT_EQ(bytes[9], 1) << "champion";
  // The third member begins at 3 + 14 = 17; the low byte of its id comes first.
  EXPECT_EQ(bytes[17], 0x34);
  EXPECT_EQ(bytes[18], 0x12);
  std::optional<NPCPackSpawnRecord> back = NPCPackSpawnRecord::Read(bytes, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->AreaId, 2);
  EXPECT_EQ(back->TypeName, "Wolf");
  ASSERT_EQ(back->Members.size(), 3u);
  EXPECT_EQ(back->Members[2].NetworkId, 0x1234);
  EXPECT_EQ(back->Members[1].LevelRoll, 0.5f);
  EXPECT_TRUE(back->Members[0].IsChampion);

  EXPECT_FALSE(NPCPackSpawnRecord::Read(std::span(bytes).first(2), 0)) << "no header";
  EXPECT_FALSE(NPCPackSpawnRecord::Read(std::span(bytes).first(23), 0)) << "a member short";
  EXPECT_FALSE(NPCPackSpawnRecord::Read(bytes, 30)) << "past the end";
  rooms::Bytes unknown = bytes;
  // Only codes 0 to 3 have a type here. The record is still read, with "null" for the name, so
  // refusing it is left to the receiver.
  unknown[1] = 200;
  EXPECT_EQ(NPCPackSpawnRecord::Read(unknown, 0)->TypeName, "null");
}

TEST_F(SpawnRecordTest, AReceivedPackIsRebuiltAndBadOnesAreDroppedWithTheirIdsClaimed) {
  NetworkNPCSpawnManager* manager = NetworkNPCSpawnManager::Instance();
  manager->SpawnRPC({rooms::Value(Bytes({1, "Rabbit", {{150, 0.3f, false}, {151, 0.6f, false}}}))});
  ASSERT_NE(NPCSpawnAreaList::Instance()->GetSpawnArea(1)->Pack(), nullptr);
  EXPECT_EQ(NetworkVNPCList::Instance()->GetVNPC(151)->LevelRoll, 0.6f);
  EXPECT_FALSE(Free(150));

  struct Case {
    const char* what;
    NPCPackSpawnRecord record;
  };
  // The first member's id is in range in each case, so its claim can be checked every time; the
  // last case shows that one bad id drops the whole pack.
  const Case cases[] = {
      {"an area nobody has", {9, "Rabbit", {{160, 0.1f, false}}}},
      {"a type outside the table", {2, "Unicorn", {{161, 0.1f, false}}}},
      {"an id outside the animals' range", {2, "Rabbit", {{162, 0.1f, false}, {1001, 0.1f, false}}}},
  };
  for (const Case& c : cases) {
    manager->SpawnRPC({rooms::Value(Bytes(c.record))});
    EXPECT_EQ(NPCSpawnAreaList::Instance()->GetSpawnArea(2)->Pack(), nullptr) << c.what;
    // The sender may hold the id even if this phone cannot show the animal, so it must not be
    // handed out here later.
    EXPECT_FALSE(Free(c.record.Members[0].NetworkId)) << c.what << ": the id is claimed all the same";
    EXPECT_EQ(NetworkVNPCList::Instance()->GetVNPC(c.record.Members[0].NetworkId), nullptr) << c.what;
  }
  // Taken before the damaged calls, so that an animal half registered by one of them would show in
  // the count.
  const std::size_t registered = NetworkVNPCList::Instance()->Count();
  // Two members need 3 + 14 = 17 bytes and five are there.
  manager->SpawnRPC(
      {rooms::Value(rooms::Bytes{3, 0, 2, 170, 0})});  // two members announced, half of one there
  manager->SpawnRPC({rooms::Value(std::int32_t{3})});
  manager->SpawnRPC({});
  EXPECT_EQ(NPCSpawnAreaList::Instance()->GetSpawnArea(3)->Pack(), nullptr);
  EXPECT_EQ(NetworkVNPCList::Instance()->Count(), registered);
}

TEST_F(SpawnRecordTest, AnInitEventCutByOneByteMakesNoPackAtAll) {
  // Written by a master with two packs, read here whole and with one byte cut off.
  NetworkNPCSpawnManager* manager = NetworkNPCSpawnManager::Instance();
  manager->Spawn({0, "Rabbit", {{120, 0.5f, false}}});
  manager->Spawn({2, "Rabbit", {{130, 0.5f, false}, {131, 0.5f, false}}});
  rooms::Bytes payload;
  gralmok::InitEventHandler::Instance()->Build(payload);
  const std::size_t s = gralmok::GralGameDifficultyProvider::SizeOf(payload, 0).value_or(0);
  // One member takes 3 + 7 = 10 bytes and two take 3 + 14 = 17, after the difficulty part of s
  // bytes and 4 more.
  ASSERT_EQ(payload.size(), s + 4 + (3 + 7) + (3 + 14)) << "no players, two pack records";

  // The missing byte breaks only the last record, yet the one before it, which is complete, must
  // not make a pack either.
  for (const bool cut : {true, false}) {
    // Each run gets a world of its own, so packs from world_ or from the run before are not
    // counted.
    AnimalScene scene(false);
    engine::World other;
    scene.Build(other);
    engine::World::Scope scope(other);
    gralmok::InitEventHandler::Instance()->Process(
        std::span<const std::uint8_t>(payload).first(payload.size() - (cut ? 1 : 0)));
    EXPECT_EQ(Packs(other),
              cut ? std::vector<PackIds>{} : (std::vector<PackIds>{{0, {120}}, {2, {130, 131}}}))
        << (cut ? "cut" : "whole");
  }
}

}  // namespace
}  // namespace orvane::network
