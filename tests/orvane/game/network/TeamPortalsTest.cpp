/*
 * Runs the whole team portal feature on several phones in one room: opening, interruption, use,
 * cooldown, late joining, the den distance and the buttons. The fixture enters three phones in a
 * fixed order, which settles teams and leaders, and gives each the scene from PortalScene.hpp.
 * Tests act on one phone through its world's scope, step the shared harness and compare the
 * controllers on the phones. Several time limits follow from the scene: three seconds to open, one
 * to appear, twenty of running time and forty of cooldown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/network/NetworkTeamPortalController.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamPortalButtonsMediator.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeamPortalMediator.hpp"
#include "orvane/game/teams/TeamPortalUseSwitchCommand.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/game/teams/UseTeamPortalButton.hpp"
#include "tests/orvane/game/network/PortalScene.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;
using teamstest::TeamsRoom;

using portalstest::kRedDen;

// Three phones in a player-against-player room: p1 leads red, p2 leads blue,
// p3 is p1's teammate. Each phone has the portal scene.
class TeamPortalsTest : public ::testing::Test {
 protected:
  TeamPortalsTest() {
    // Set before the first phone enters, so the characters built on entry have the health and
    // skill controllers that the interruption and revival tests reach for.
    room_.characterSetUp = [](engine::Object& c) {
      c.AddComponent<common::HealthController>();
      c.AddComponent<SkillController>();
    };
    for (const char* name : {"p1", "p2", "p3"}) Enter(name);
    p1_ = room_.inRoom[0];
    p2_ = room_.inRoom[1];
    p3_ = room_.inRoom[2];
    // The tests rest on these teams and on p1 leading red, so a change in how teams are dealt out
    // shows up here first.
    EXPECT_EQ(room_.TeamOf(*p1_), Team::red);
    EXPECT_EQ(room_.TeamOf(*p2_), Team::blue);
    EXPECT_EQ(room_.TeamOf(*p3_), Team::red);
    EXPECT_EQ(room_.LeaderOf(*p1_, Team::red), (*p1_)->LocalActor());
  }

  // Also used by tests for late joiners, which then count in the loops over room_.inRoom.
  TestClient& Enter(const std::string& name) {
    TestClient& phone = room_.Enter(name, [](engine::Object&) { portalstest::BuildPortalScene(); });
    // Puts the copies on all phones at the origin, 300 from either den and so well outside the
    // distance of about 100 within which opening is refused.
    for (TestClient* each : room_.inRoom) {
      engine::World::Scope scope(*each->world);
      for (TestClient* owner : room_.inRoom)
        room_.characters[{each, owner}]->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }
    return phone;
  }
  // Runs `f` in the phone's world.
  template <class F>
  auto On(TestClient& phone, F&& f) {
    // The scope must be in place before Instance() is asked, so that the lookup finds this phone's
    // controller, and it lasts until f has returned. The auto return type hands back a copy, not a
    // reference.
    engine::World::Scope scope(*phone.world);
    return f(*TeamPortalController::Instance());
  }
  // The character of `owner` as `phone` shows it.
  common::CharacterCache* Of(TestClient& phone, TestClient& owner) {
    return room_.characters[{&phone, &owner}];
  }
  common::CharacterCache* Own(TestClient& phone) { return Of(phone, phone); }
  bool OpeningEverywhere(TestClient& opener) {
    for (TestClient* phone : room_.inRoom)
      if (!On(*phone, [&](TeamPortalController& p) { return p.IsOpening(Of(*phone, opener)); })) return false;
    return true;
  }
  // Not the negation of OpeningEverywhere: while a message is on its way, both can be false.
  bool NotOpeningAnywhere(TestClient& opener) {
    for (TestClient* phone : room_.inRoom)
      if (On(*phone, [&](TeamPortalController& p) { return p.IsOpening(Of(*phone, opener)); })) return false;
    return true;
  }
  bool RedOpenEverywhere() {
    for (TestClient* phone : room_.inRoom)
      if (!On(*phone, [](TeamPortalController& p) { return p.PortalOf(Team::red)->IsOpen(); })) return false;
    return true;
  }
  void OpenRedPortal() {
    On(*p1_, [&](TeamPortalController& p) { p.OpenPortal(Own(*p1_)); });
    // Three seconds of opening and one of appearing make four, so six leaves room for the
    // messages.
    ASSERT_TRUE(room_.h.StepUntil([&] { return RedOpenEverywhere(); }, 6.0));
  }
  // Seconds since the team's portal record was written, as the phone sees it.
  float RecordAge(TestClient& phone, Team team) {
    engine::World::Scope scope(*phone.world);
    // Reads the room property directly, so the tests can compare the controller with the record it
    // was built from.
    const rooms::Value* at = phone->CurrentRoom()->properties.Find(std::string("TPOpenTime") +
                                                                   std::string(engine::EnumName(team)));
    // A missing record or one that holds no double gives -1, which fails the age checks of the
    // tests.
    return at && at->As<double>() ? static_cast<float>(phone->ServerTime() - *at->As<double>()) : -1.0f;
  }
  void StartGameplay(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    common::Messenger<>::Broadcast("GameplayInitialized");
  }
  template <class T>
  T* Hud(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    return engine::FindFirst<T>(true);
  }

  TeamsRoom room_;
  TestClient* p1_ = nullptr;
  TestClient* p2_ = nullptr;
  TestClient* p3_ = nullptr;
};

TEST_F(TeamPortalsTest, StickSkillOrDamageBreaksTheOpeningOffOnEveryPhone) {
  // Each cause acts on p1's own phone alone; that the others stop as well has to come through the
  // network.
  const std::vector<std::pair<std::string, std::function<void()>>> interruptions = {
      {"joystick",
       [&] {
         engine::World::Scope scope(*p1_->world);
         auto* input = engine::Object::Create("Input")->AddComponent<CharacterInputController>();
         input->SetCharacterCache(Own(*p1_));
         input->OnJoystickMove({0.0f, 1.0f});
         // Removed at once, so that a stick still held forward plays no part in the openings of
         // the later causes.
         engine::DestroyImmediate(&input->GetObject());
       }},
      {"skill",
       [&] {
         engine::World::Scope scope(*p1_->world);
         // Raises the event itself, so no skill has to be set up or cast.
         Own(*p1_)->GetCachedComponent<SkillController>()->SkillUsed.Invoke(nullptr, nullptr, 0);
       }},
      {"damage", [&] {
         engine::World::Scope scope(*p1_->world);
         Own(*p1_)->GetCachedComponent<common::HealthController>()->Damage(1.0f);
       }}};
  for (const auto& [cause, interrupt] : interruptions) {
    On(*p1_, [&](TeamPortalController& p) { p.OpenPortal(Own(*p1_)); });
    ASSERT_TRUE(room_.h.StepUntil([&] { return OpeningEverywhere(*p1_); }, 0.5)) << cause;
    interrupt();
    // At most one of the three opening seconds has passed by the end of this wait, so the opening
    // cannot have finished by itself.
    EXPECT_TRUE(room_.h.StepUntil([&] { return NotOpeningAnywhere(*p1_); }, 0.5)) << cause;
    EXPECT_TRUE(On(*p1_, [&](TeamPortalController& p) { return p.CanOpenPortal(Own(*p1_)); }))
        << cause << ": no cooldown, the leader may try again at once";
  }
  // Healing during an opening is no interruption.
  On(*p1_, [&](TeamPortalController& p) { p.OpenPortal(Own(*p1_)); });
  room_.h.StepSeconds(0.5);
  {
    engine::World::Scope scope(*p1_->world);
    // The damage case took 1 health before this, so there is something to restore.
    Own(*p1_)->GetCachedComponent<common::HealthController>()->Restore(1.0f);
  }
  room_.h.StepSeconds(0.5);
  // One second in, an undisturbed opening still has about two to go.
  EXPECT_TRUE(OpeningEverywhere(*p1_));
}

TEST_F(TeamPortalsTest, OnlyTheLeaderOpensAndThePortalOpensOnEveryPhone) {
  {
    logging::Capture capture;
    On(*p3_, [&](TeamPortalController& p) { p.OpenPortal(Own(*p3_)); });
    EXPECT_TRUE(capture.Contains("Portal for this team is already open")) << "p3 is no leader";
  }
  OpenRedPortal();
  EXPECT_FALSE(On(*p1_, [](TeamPortalController& p) { return p.PortalOf(Team::blue)->IsOpen(); }));
  On(*p1_, [](TeamPortalController& p) {
    // The cooldown is 40 seconds and runs from the moment the portal is opened, not from when it
    // can be used: 40 - 1 = 39.
    EXPECT_NEAR(p.CooldownLeft(Team::red), 39.0f, 0.1f)
        << "counted from the opening, the second it took to appear";
  });
  EXPECT_TRUE(On(*p3_, [&](TeamPortalController& p) { return p.CanUsePortal(Own(*p3_)); }));
  EXPECT_FALSE(On(*p2_, [&](TeamPortalController& p) { return p.CanUsePortal(Own(*p2_)); }))
      << "blue has no portal open";
  EXPECT_FALSE(On(*p1_, [&](TeamPortalController& p) { return p.CanOpenPortal(Own(*p1_)); }));
  {
    logging::Capture capture;
    // Calls the last step of an opening directly while red's portal is open; it must be refused
    // and logged.
    On(*p2_, [](TeamPortalController& p) { p.OpenActualPortal(Team::red, {}, {0, 0, 1}, nullptr, 0.0f); });
    EXPECT_TRUE(capture.Contains("Can not open portal for team red, because it is already open. Aborting."));
  }
  const glm::vec3 at =
      On(*p2_, [](TeamPortalController& p) { return p.PortalOf(Team::red)->Placement()->Position(); });
  // The leader was placed at the origin, whereas the dens lie at z = -300 and 300.
  EXPECT_NEAR(at.z, 0.0f, 0.01f) << "where the leader stood";

  // With the second of appearing already counted, this goes past the portal's twenty seconds.
  room_.h.StepSeconds(20.5);
  for (TestClient* phone : room_.inRoom)
    EXPECT_FALSE(On(*phone, [](TeamPortalController& p) { return p.PortalOf(Team::red)->IsOpen(); }));
}

TEST_F(TeamPortalsTest, AJoinerTakesOverTheRunningPortalAndTheCooldownOfAClosedOne) {
  OpenRedPortal();
  // About one second has passed when the portal is open everywhere. With these 3.5 and the half
  // second of joining, the record is about 5 seconds old.
  room_.h.StepSeconds(3.5);
  TestClient& late = Enter("p4");
  // The joiner opened the portal as it entered, half a second ago; the
  // portal still appears, so its time stands at the record's age then.
  float age = RecordAge(late, Team::red);
  EXPECT_NEAR(age, 5.0f, 0.5f);
  On(late, [&](TeamPortalController& p) {
    // With an age of 5 the portal's time stands at 4.5, while the cooldown follows the record and
    // has 40 - 5 = 35 left.
    EXPECT_NEAR(p.PortalTime(Team::red), age - 0.5f, 0.05f);
    EXPECT_NEAR(p.CooldownLeft(Team::red), 40.0f - age, 0.05f);
  });
  EXPECT_TRUE(room_.h.StepUntil([&] { return RedOpenEverywhere(); }, 1.5));
  // Even counted from 4.5, sixteen more seconds give 20.5, past the portal's end.
  room_.h.StepSeconds(16.0);
  EXPECT_FALSE(On(late, [](TeamPortalController& p) { return p.PortalOf(Team::red)->IsOpen(); }));

  // Later than the portal's twenty seconds a joiner still waits out the rest
  // of its team's cooldown.
  TestClient& later = Enter("p5");
  age = RecordAge(later, Team::red);
  EXPECT_GT(age, 20.0f);
  On(later, [&](TeamPortalController& p) {
    EXPECT_FALSE(p.PortalOf(Team::red)->IsOpen());
    // At an age of about 22 seconds the portal is over, but some 18 seconds of cooldown remain.
    EXPECT_NEAR(p.CooldownLeft(Team::red), 40.0f - age, 0.05f);
    // Asks for red's leader, so the refusal cannot be put down to a lack of leadership.
    EXPECT_FALSE(p.CanOpenPortal(TeamLeaderController::Instance()->GetLeader(Team::red)));
  });
}

TEST_F(TeamPortalsTest, OneTripPerPortalUntilRevivalAndABrokenTripCostsNothing) {
  OpenRedPortal();
  auto canUse = [&] { return On(*p3_, [&](TeamPortalController& p) { return p.CanUsePortal(Own(*p3_)); }); };
  On(*p3_, [&](TeamPortalController& p) { p.UsePortal(Own(*p3_)); });
  {
    engine::World::Scope scope(*p3_->world);
    // Broken off before any step has run, so the trip cannot have arrived.
    TeleportController::Instance()->InterruptTeleport(&Own(*p3_)->GetObject());
  }
  EXPECT_TRUE(canUse()) << "an interrupted trip costs nothing";

  On(*p3_, [&](TeamPortalController& p) { p.UsePortal(Own(*p3_)); });
  // The trip lasts one second; only its completion uses up the portal.
  room_.h.StepSeconds(1.2);
  EXPECT_FALSE(canUse()) << "travelled once";
  auto* health = [&] {
    engine::World::Scope scope(*p3_->world);
    return Own(*p3_)->GetCachedComponent<common::HealthController>();
  }();
  {
    engine::World::Scope scope(*p3_->world);
    // Damage far above what the character is meant to survive, followed by a full restore, makes
    // one death and one revival.
    health->Damage(1000.0f);
    health->Restore();
  }
  EXPECT_TRUE(canUse()) << "revival gives a fresh use";

  // A trip of three seconds must end before the portal closes.
  {
    engine::World::Scope scope(*p3_->world);
    // Swaps the one-second trip for the three-second opening action. The portal now has to stay
    // open at least that long for a use to be allowed.
    TeleportController::Instance()->alphaTeleportAction = "Actions/OpenTeamPortal";
  }
  // At 16.8 a trip would end at 19.8, just before the portal closes at 20. From 17.0 on it would
  // end at 20 or later and is refused.
  ASSERT_TRUE(room_.h.StepUntil(
      [&] { return On(*p3_, [](TeamPortalController& p) { return p.PortalTime(Team::red) >= 16.8f; }); },
      20.0));
  EXPECT_TRUE(canUse());
  ASSERT_TRUE(room_.h.StepUntil(
      [&] { return On(*p3_, [](TeamPortalController& p) { return p.PortalTime(Team::red) >= 17.0f; }); },
      1.0));
  EXPECT_FALSE(canUse()) << "open for 17 s of 20: a 3 s trip would outlast it";
}

TEST_F(TeamPortalsTest, TheUseSwitchCommandTouchesOnlyTheLocalPlayer) {
  OpenRedPortal();
  engine::World::Scope scope(*p3_->world);
  auto* command = engine::Object::Create("Switch")->AddComponent<TeamPortalUseSwitchCommand>();
  TeamPortalController& portals = *TeamPortalController::Instance();
  struct Case {
    TestClient* target;
    common::SwitchType type;
    bool usable;
  };
  // The cases build on each other, so their order matters. Switching p1 must leave p3's answer as
  // it was: still usable after the first case, still blocked after the third.
  for (const Case& c :
       {Case{p1_, common::SwitchType::Disable, true}, Case{p3_, common::SwitchType::Disable, false},
        Case{p1_, common::SwitchType::Enable, false}, Case{p3_, common::SwitchType::Enable, true}}) {
    command->switchType = c.type;
    // Runs on p3's phone throughout, where p1's character is only a copy and p3's is the local
    // player.
    command->Execute(
        common::ActionParamsFactory::CreateActionParams(nullptr, &Of(*p3_, *c.target)->GetObject()), true);
    // The question is always about p3, whichever character the command was aimed at.
    EXPECT_EQ(portals.CanUsePortal(Own(*p3_)), c.usable)
        << (c.target == p3_ ? "own " : "other ") << static_cast<int>(c.type);
  }
}

TEST_F(TeamPortalsTest, TheDenTestKeepsItsAnswerWithinTheBandPerCharacter) {
  // The red leader, then the blue leader as p1's phone sees them.
  auto place = [&](TestClient& owner, float fromRedDen) {
    // Moves the copy on p1's phone only, which is enough because the question is asked there too.
    // The offset runs along x, so it equals the distance to the red den.
    engine::World::Scope scope(*p1_->world);
    Of(*p1_, owner)->GetTransform().SetPosition(kRedDen + glm::vec3(fromRedDen, 0.0f, 0.0f));
  };
  auto canOpen = [&](TestClient& owner) {
    return On(*p1_, [&](TeamPortalController& p) { return p.CanOpenPortal(Of(*p1_, owner)); });
  };
  struct Step {
    float distance;
    bool allowed;
  };
  // From far away: refused below 98, and once refused until 100.
  for (const Step& s :
       {Step{101, true}, Step{99, true}, Step{97.9f, false}, Step{99, false}, Step{100.1f, true}}) {
    place(*p1_, s.distance);
    EXPECT_EQ(canOpen(*p1_), s.allowed) << s.distance;
  }
  // Another character near a den keeps its own answer.
  place(*p1_, 101);
  EXPECT_TRUE(canOpen(*p1_));
  // If both characters shared one remembered answer, p2's refusal here would carry over and p1
  // would be refused at 99.
  place(*p2_, 10);
  EXPECT_FALSE(canOpen(*p2_));
  place(*p1_, 99);
  EXPECT_TRUE(canOpen(*p1_)) << "p1 came from outside the band";
}

TEST_F(TeamPortalsTest, TheButtonsFollowLeadershipThePortalAndTheCooldown) {
  auto* open1 = Hud<OpenTeamPortalButton>(*p1_);
  auto* use3 = Hud<UseTeamPortalButton>(*p3_);
  auto* open3 = Hud<OpenTeamPortalButton>(*p3_);
  room_.h.StepSeconds(0.2);
  // The controllers are running already, but the buttons wait for the GameplayInitialized message.
  EXPECT_EQ(open1->State(), PortalButtonState::normal) << "untouched before gameplay starts";
  for (TestClient* phone : room_.inRoom) StartGameplay(*phone);
  EXPECT_EQ(open1->State(), PortalButtonState::hidden) << "hidden until the next pass";
  // One frame lets the buttons take their state from the portal controller.
  room_.h.Step();
  EXPECT_EQ(open1->State(), PortalButtonState::normal);
  EXPECT_EQ(open3->State(), PortalButtonState::hidden) << "p3 does not lead";
  EXPECT_EQ(use3->State(), UsePortalButtonState::hidden);

  OpenRedPortal();
  room_.h.Step();
  EXPECT_EQ(use3->State(), UsePortalButtonState::normal);
  EXPECT_EQ(open3->State(), PortalButtonState::hidden);
  // The leader's button stays visible but cannot be pressed while the portal and its cooldown run.
  EXPECT_EQ(open1->State(), PortalButtonState::disabled);
  // The cooldown stands near 39 after the opening, so 30 is reached in about nine of the ten
  // seconds allowed.
  ASSERT_TRUE(room_.h.StepUntil(
      [&] { return On(*p1_, [](TeamPortalController& p) { return p.CooldownLeft(Team::red) <= 30.0f; }); },
      10.0));
  room_.h.Step();
  // The button shows the part already waited: (40 - 30) / 40 = 0.25.
  EXPECT_NEAR(open1->Cooldown(), 0.25f, 0.01f);

  {
    engine::World::Scope scope(*p3_->world);
    // Goes through the button's own click handler instead of calling UsePortal on the controller.
    use3->OnUseClicked();
  }
  room_.h.StepSeconds(1.2);
  EXPECT_EQ(use3->State(), UsePortalButtonState::hidden) << "travelled";
}

TEST_F(TeamPortalsTest, ARecordOfTheFutureOrOfTheWrongKindOpensNothing) {
  logging::Capture capture;
  // Position and direction are valid both times, so the opening time is the only thing that can
  // stop the portal.
  for (const rooms::Value& openTime : {rooms::Value((*p2_)->ServerTime() + 10.0), rooms::Value("soon")}) {
    engine::World::Scope scope(*p2_->world);
    rooms::PropertyTable props;
    props.Set("TPOpenTimeblue", openTime);
    props.Set("TPPositionblue", rooms::Value(glm::vec3(1, 0, 1)));
    props.Set("TPDirectionblue", rooms::Value(glm::vec3(0, 0, 1)));
    (*p2_)->SetRoomProperties(props);
  }
  room_.h.StepSeconds(0.5);
  On(*p1_, [](TeamPortalController& p) {
    EXPECT_FALSE(p.PortalOf(Team::blue)->IsOpen());
    // Taken at face value, a time 10 seconds ahead would give a cooldown of 40 + 10 = 50 seconds.
    // A rejected record must not start one at all.
    EXPECT_EQ(p.CooldownLeft(Team::blue), 0.0f);
  });
  EXPECT_TRUE(capture.Contains("the open portal of team blue in the room properties is incomplete"));
}

}  // namespace
}  // namespace orvane::gralmok
