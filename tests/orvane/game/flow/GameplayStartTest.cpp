// The gameplay start over the in-process room service: a master client and
// two phones, each loading the shipped gameplay scene (the arena in player
// against player) after joining, as the room connection has them do.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/flow/GameplayInitController.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "orvane/network/connection/NpcTypeCodeTable.hpp"
#include "tests/orvane/game/animals/AnimalWorld.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

constexpr float kFrame = roomstest::Harness::kDt;

// What one phone saw of its gameplay start, in frames of its own world.
struct Timeline {
  // Empty means the event has not happened, which the tests use to show that a phone never
  // started.
  std::optional<int> started, initialized, hidden, opened;
};

// The room session and the message listeners keep the address of a phone or of its members, so a
// Phone must stay where it is and outlive their use. The fixture holds all three as members for
// that reason.
struct Phone {
  roomstest::TestClient* client = nullptr;
  testing::FakeRoom room;
  RoomDifficulty difficulty;
  Timeline seen;
  std::optional<int> waitStarted;
  int frame = 0;
  bool wasInvokingOpen = false;

  engine::World& World() { return *client->world; }
  template <class F>
  auto In(F&& f) {
    // Instance(), FindFirst and the like work on the current world, so whatever touches a phone's
    // game has to run through here. Otherwise it would reach another phone's objects, or none.
    engine::World::Scope scope(World());
    return f();
  }
};

class GameplayStartTest : public ::testing::Test {
 protected:
  GameplayStartTest() {
    // All three connect at once, but a phone is in the room only after EnterGameplay. Until then
    // its world is stepped with the others and its frame count grows too.
    for (Phone* p : {&a_, &b_, &c_}) {
      p->client = &h_.AddClient(p == &a_ ? "a" : p == &b_ ? "b" : "c");
      EXPECT_TRUE(h_.Connect(*p->client));
    }
  }

  // The room connection's part: joined, delivery off, the gameplay scene.
  void EnterGameplay(Phone& p, const char* name) {
    const bool master = &p == &a_;
    roomstest::TestClient& phone = *p.client;
    if (master) {
      rooms::RoomOptions options;
      // Created closed: the master's gameplay start opens the room later through OpenRoom. Tests
      // with joiners therefore wait for isOpen before they let the next phone enter.
      options.isOpen = false;
      phone->CreateRoom("arena", options);
    } else {
      phone->JoinRoom("arena");
    }
    // Steps the harness directly, so frames spent joining are not counted in Phone::frame. Frame
    // numbers are compared only with others taken after this point.
    ASSERT_TRUE(h_.StepUntil([&] { return phone->InRoom(); })) << name;
    // Must come before the scene load: events sent to the phone are held back until its gameplay
    // start turns delivery on again.
    phone->SetMessageQueueRunning(false);
    p.In([&] {
      engine::ProjectSettings::Load(p.World());
      network::NpcTypeCodeTable::SetNpcTypes({"Rabbit", "Wolf", "Boar", "Bear"});
      p.room.master = master;
      p.difficulty.npcPreset = "AllAnimals";
      p.difficulty.typesLimit = 4;
      p.difficulty.tierSpawnProbabilities = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
      p.difficulty.playersWhenMaxProbabilityTier2 = 1;
      p.difficulty.playersWhenMaxProbabilityTier3 = 1;
      p.room.difficulty = &p.difficulty;
      IRoomSession::Install(&p.room);
      PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup()->SetName(name);
      network::NetworkCallbacks::Instance();
      // The start scene's network set-up, kept as the services are.
      engine::Object* types = engine::Object::Create("NetworkTypes");
      types->AddComponent<network::NetworkCustomTypes>();
      types->KeepAcrossSceneLoads();
      GameplayStatusManager* status = GameplayStatusManager::Instance();
      status->GetObject().KeepAcrossSceneLoads();
      // The status manager accepts Active only from Loading. Without this step the start could not
      // become active, and flowEvent_gameplayStarted would not be raised.
      status->SetLoading();
      testing::KeepGameMode(GameMode::pvp);
      // Listening begins before the scene load so that no event of the start is missed.
      Listen(p);
      engine::Scenes::Current().Load("Gameplay");
      return 0;
    });
  }
  void Listen(Phone& p) {
    using common::Messenger;
    Messenger<>::AddListener("flowEvent_gameplayStarted", [&p] { p.seen.started = p.frame; });
    Messenger<>::AddListener("GameplayInitialized", [&p] { p.seen.initialized = p.frame; });
    Messenger<>::AddListener("flowEvent_hideLoadingScreen", [&p] { p.seen.hidden = p.frame; });
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Counted up before the step, so a listener that fires during it stamps the frame being
      // played. Watch polls afterwards and uses the same number.
      for (Phone* p : {&a_, &b_, &c_}) ++p->frame;
      h_.Step();
      for (Phone* p : {&a_, &b_, &c_}) Watch(*p);
    }
  }
  // The condition is tested before each step, so one that already holds costs no frame. The test
  // after the loop covers the last step.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // The frame in which OpenRoom ran: its timed invocation was pending and is no more.
  static void Watch(Phone& p) {
    p.In([&] {
      auto* start = engine::FindFirst<GameplayInitController>();
      const bool invoking = start && start->IsInvoking("OpenRoom");
      // Only the first wait is stamped. A later wait, after the master was asked again, does not
      // move the point from which the tests measure.
      if (start && start->WaitingForInitEvent() && !p.waitStarted) p.waitStarted = p.frame;
      if (p.wasInvokingOpen && !invoking && !p.seen.opened) p.seen.opened = p.frame;
      p.wasInvokingOpen = invoking;
      return 0;
    });
  }
  bool Playing(Phone& p) { return p.seen.initialized.has_value(); }

  // Player characters by owner, and packs by area with their member ids.
  static std::map<int, int> PlayersByOwner(Phone& p) {
    return p.In([] {
      // Counts instead of a plain set of owners: a character spawned twice shows as 2, and a
      // missing one leaves its actor out of the map.
      std::map<int, int> owners;
      for (common::CharacterCache* c : common::CharacterCaches::Instance()->PlayerCaches())
        ++owners[network::CharacterIdLookup::GetOwnerActorNumber(c)];
      return owners;
    });
  }
  static std::map<int, std::vector<int>> Packs(Phone& p) {
    return p.In([] {
      std::map<int, std::vector<int>> packs;
      for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas()) {
        // Areas that hold no pack are left out, so two phones compare equal only if the same areas
        // are filled.
        if (!area || !area->Pack()) continue;
        // The ids keep the member order, so comparing two phones checks the order as well. The
        // cast relies on every member here being a NetworkVirtualNPC.
        for (const auto& m : area->Pack()->Members())
          packs[area->ID()].push_back(static_cast<network::NetworkVirtualNPC&>(*m).NetworkId());
      }
      return packs;
    });
  }

  // The master with its room open, answering nobody by itself.
  void SilentMaster() {
    EnterGameplay(a_, "Ann");
    ASSERT_TRUE(StepUntil([&] { return a_.client->client->CurrentRoom()->isOpen && Playing(a_); }));
    // Drops only the controller's answer to a joining player. The init event handler stays, so the
    // master still replies when a joiner asks, and SendInitEventTo can send by hand.
    a_.In([] {
      network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(
          engine::FindFirst<GameplayInitController>());
      return 0;
    });
  }
  void SendInitEventTo(Phone& to) {
    const int actor = to.client->client->LocalActor();
    a_.In([&] {
      // The receiver is looked up in the master's own view of the room and used without a null
      // check, so it must have joined before this is called.
      InitEventHandler::Instance()->Send(*a_.client->client->FindPlayer(actor));
      return 0;
    });
  }
  // A joiner that gives up after its first wait, asking the master nothing.
  void AsksNoMore(Phone& p) {
    // The count is cleared only once the wait is running: the first wait keeps its full length,
    // and no request follows it.
    ASSERT_TRUE(StepUntil([&] { return p.waitStarted.has_value(); }));
    p.In([] {
      engine::FindFirst<GameplayInitController>()->initEventRequests = 0;
      return 0;
    });
  }
  static bool WorldLoaded(Phone& p) {
    return p.In([] { return engine::Scenes::Current().FindByName("Arena").IsLoaded(); });
  }

  roomstest::Harness h_;
  Phone a_, b_, c_;
};

TEST_F(GameplayStartTest, TheMasterAloneFollowsTheTimelineAndOpensItsRoom) {
  EnterGameplay(a_, "Ann");
  ASSERT_TRUE(StepUntil([&] { return a_.seen.opened.has_value(); }));
  ASSERT_TRUE(a_.seen.started);
  const int t = *a_.seen.started;
  EXPECT_EQ(*a_.seen.initialized, t + 2);
  // Adding 0.5 rounds to the nearest whole frame instead of cutting off. With a step of 0.02 s,
  // for example, one second would be 50 frames.
  const int second = static_cast<int>(1.0f / kFrame + 0.5f);
  EXPECT_NEAR(*a_.seen.hidden, t + second, 1);
  // The second before the room opens runs from the initialization at t + 2, while the one for the
  // loading screen runs from t. One frame of slack covers the summing of float steps.
  EXPECT_NEAR(*a_.seen.opened, t + 2 + second, 1);
  a_.In([&] {
    EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Active);
    EXPECT_NE(engine::FindObject("Player"), nullptr);
    EXPECT_EQ(engine::Scenes::Current().Active().Name(), "Arena");
    return 0;
  });
  EXPECT_TRUE(a_.client->client->IsMessageQueueRunning());
  // The client has asked for the opening by now, but the room's property may follow some frames
  // later.
  EXPECT_TRUE(StepUntil([&] { return a_.client->client->CurrentRoom()->isOpen; }, 1.0));
}

TEST_F(GameplayStartTest, EveryPhoneHasEachCharacterOnceAndTheMastersPacks) {
  EnterGameplay(a_, "Ann");
  ASSERT_TRUE(StepUntil([&] { return a_.client->client->CurrentRoom()->isOpen && Playing(a_); }));
  // Taken before anyone joins, so the joiners must show these very ids and cannot pass with packs
  // of their own making.
  const auto packs = Packs(a_);
  ASSERT_FALSE(packs.empty());
  EnterGameplay(b_, "Bob");
  ASSERT_TRUE(StepUntil([&] { return Playing(b_); }));
  // The master has Bob from his announcement before the next one comes.
  ASSERT_TRUE(StepUntil([&] { return PlayersByOwner(a_).size() == 2; }, 2.0));
  EnterGameplay(c_, "Cat");
  ASSERT_TRUE(StepUntil([&] { return Playing(c_); }));
  Step(30);  // the announcements of the last to come
  const int actors[] = {a_.client->client->LocalActor(), b_.client->client->LocalActor(),
                        c_.client->client->LocalActor()};
  // One entry per actor with count 1: a missing, doubled or foreign character on any phone breaks
  // the equality.
  const std::map<int, int> once = {{actors[0], 1}, {actors[1], 1}, {actors[2], 1}};
  for (Phone* p : {&a_, &b_, &c_}) EXPECT_EQ(PlayersByOwner(*p), once) << "phone " << (p - &a_);
  EXPECT_EQ(Packs(b_), packs);
  EXPECT_EQ(Packs(c_), packs);
  // Checked on the last to join, which was not there when Ann entered.
  c_.In([&] {
    common::CharacterCache* ann = network::CharacterIdLookup::FindByActorNumber(actors[0]);
    EXPECT_EQ(ann->GetComponent<PlayerInfo>()->playerSetup()->Name(), "Ann") << "from the init event";
    return 0;
  });
}

TEST_F(GameplayStartTest, AnInitEventTwoPointNineSecondsIntoTheWaitIsTaken) {
  SilentMaster();
  EnterGameplay(b_, "Bob");
  ASSERT_TRUE(StepUntil([&] { return b_.waitStarted.has_value(); }));
  EXPECT_TRUE(b_.client->client->IsMessageQueueRunning()) << "delivery on for the wait";
  // Sent at 2.85 s to leave time for the trip through the room service, so that it arrives just
  // inside the 3 s wait.
  const int sendAt = *b_.waitStarted + static_cast<int>(2.85f / kFrame);
  Step(sendAt - b_.frame);
  SendInitEventTo(b_);
  ASSERT_TRUE(StepUntil([&] { return Playing(b_); }));
  EXPECT_LE((*b_.seen.started - *b_.waitStarted) * kFrame, 3.0f + 0.5f);
  // Goes on to at least 3.85 s after the wait began, past the limit, so a time-out left running
  // would show.
  Step(static_cast<int>(1.0f / kFrame));
  EXPECT_TRUE(b_.client->client->InRoom()) << "the time-out did not fire";
  EXPECT_EQ(PlayersByOwner(b_).size(), 2u);
}

// The master never raised the event (it came before the master played, or
// an old master left with it): asked again, the master answers.
TEST_F(GameplayStartTest, AJoinerWithoutTheInitEventAsksTheMasterAgainAndPlays) {
  SilentMaster();
  logging::Capture log;
  EnterGameplay(b_, "Bob");
  int failed = 0;
  b_.In([&] { return network::NetworkCallbacks::Instance()->InitMessageFailed.Add([&] { ++failed; }); });
  ASSERT_TRUE(StepUntil([&] { return Playing(b_); }, 5.0));
  // The world starts soon after the 3 s mark: the first wait has to run out before the master is
  // asked, and the answer then comes quickly.
  EXPECT_NEAR((*b_.seen.started - *b_.waitStarted) * kFrame, 3.0f, 0.5f) << "asked after the first wait";
  EXPECT_EQ(log.Count("No init event from the master client after 3 s; asking it again (1 of 2)"), 1u);
  EXPECT_EQ(log.Count(fmt::format("The init event asked for again by: {}", b_.client->client->LocalActor())),
            1u);
  // Play began about 3 s into the wait, so this reaches about 10 s. Three waits of 3 s, the first
  // and one for each of the two requests, would be over by 9 s.
  Step(static_cast<int>(7.0f / kFrame));
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(b_.client->client->InRoom());
  EXPECT_EQ(PlayersByOwner(b_).size(), 2u);
}

TEST_F(GameplayStartTest, NoInitEventInTimeRaisesInitMessageFailedOnceAndLoadsNothing) {
  SilentMaster();
  EnterGameplay(b_, "Bob");
  AsksNoMore(b_);
  int failed = 0;
  // With a listener here the phone stays in the room after the failure. Without one it leaves by
  // itself, as the next test shows.
  b_.In([&] { return network::NetworkCallbacks::Instance()->InitMessageFailed.Add([&] { ++failed; }); });
  ASSERT_TRUE(StepUntil([&] { return failed > 0; }, 4.0));
  EXPECT_NEAR((b_.frame - *b_.waitStarted) * kFrame, 3.0f, 0.1f);
  SendInitEventTo(b_);  // too late: no handler takes it
  Step(60);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(WorldLoaded(b_));
  EXPECT_FALSE(b_.seen.started);
  EXPECT_TRUE(b_.client->client->IsMessageQueueRunning());
}

TEST_F(GameplayStartTest, ATimedOutPhoneThatNobodyHandlesLeavesTheRoomItself) {
  SilentMaster();
  EnterGameplay(b_, "Bob");
  AsksNoMore(b_);
  ASSERT_TRUE(StepUntil([&] { return !b_.client->client->InRoom(); }, 5.0));
  // Only a lower bound, since leaving the room takes some frames after the time-out.
  EXPECT_GE((b_.frame - *b_.waitStarted) * kFrame, 3.0f);
  EXPECT_FALSE(WorldLoaded(b_));
}

TEST_F(GameplayStartTest, APhoneDisabledWhileWaitingLetsALateEventPassWithDeliveryStillOn) {
  SilentMaster();
  EnterGameplay(b_, "Bob");
  ASSERT_TRUE(StepUntil([&] { return b_.waitStarted.has_value(); }));
  b_.In([] {
    // Disabled after the wait has turned delivery on, so the event does reach the phone, but the
    // controller no longer acts on it and no world is loaded.
    engine::FindFirst<GameplayInitController>()->SetEnabled(false);
    return 0;
  });
  SendInitEventTo(b_);
  Step(30);
  EXPECT_TRUE(b_.client->client->IsMessageQueueRunning());
  EXPECT_FALSE(WorldLoaded(b_));
  EXPECT_TRUE(b_.client->client->InRoom()) << "its time-out stopped with it";
}

}  // namespace
}  // namespace orvane::gralmok
