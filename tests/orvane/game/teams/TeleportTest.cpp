/*
 * Runs teleports of players, animals and the HUD's den button in a stepped world, and checks when
 * they start, break off and land. A scene holds the teleport controller and mediator and turns
 * their announcements into short strings, so a test can compare the order of events as well as the
 * final position. Time moves only when a test steps its world or room, so checks made between two
 * steps see what the last call did at once. The player tests run in a bare world. The animal and
 * button tests run inside a networked room, whose team membership decides which den is the
 * destination.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "TeamsRoom.hpp"
#include "bt/BehaviorTree.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/game/teams/TeleportButtonController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/game/teams/TeleportMediator.hpp"

namespace orvane::gralmok {
namespace {

// The scene's teleports (den trip 2 s, portal trip 3 s) with their rules,
// and a log of what they announce.
struct TeleportScene {
  // The object stays inactive until both action paths are set and both components are attached, so
  // activation finds the teleports complete. The paths have to name templates whose durations are
  // 2 s and 3 s, because the first test checks those numbers.
  TeleportScene() {
    engine::Object* o = engine::Object::Create("Teleports");
    o->SetActive(false);
    teleports = o->AddComponent<TeleportController>();
    teleports->denTeleportAction = "Actions/TeleportToDen";
    teleports->alphaTeleportAction = "Actions/TeleportToPortal";
    o->AddComponent<TeleportMediator>();
    o->SetActive(true);
    // The listeners capture this, so the scene must not be moved or copied while its controller
    // can still announce. Each entry begins with the character's object name, as in "a den" or "a
    // interrupted", which is why tests name their characters. Types other than Den are logged as "
    // alpha".
    teleports->TeleportStarted.Add([this](TeleportDestinationType type, engine::Object* c) {
      events.push_back(c->Name() + (type == TeleportDestinationType::Den ? " den" : " alpha"));
    });
    teleports->TeleportInterrupted.Add(
        [this](engine::Object* c) { events.push_back(c->Name() + " interrupted"); });
    teleports->TeleportFinished.Add([this](engine::Object* c) { events.push_back(c->Name() + " finished"); });
  }
  // A team's den: a player spawn point bound to the team.
  static engine::Object* Den(Team team, glm::vec3 at) {
    engine::Object* o = engine::Object::Create(std::string(engine::EnumName(team)) + " den");
    o->SetActive(false);
    o->GetTransform().SetPosition(at);
    // The landing checks accept a flat distance of 1.3 from the den, slightly more than this
    // radius of 1. Whoever changes one number has to look at the other.
    o->AddComponent<SpawnController>()->spawnRadius = 1.0f;
    o->AddComponent<TeamSpawnController>()->team = team;
    o->SetActive(true);
    return o;
  }

  TeleportController* teleports = nullptr;
  std::vector<std::string> events;
};

// Height is dropped before measuring, so a character standing at 0.05 above a den at 0 is not
// counted as farther away.
float FlatDistance(const engine::Object& a, const engine::Object& b) {
  glm::vec3 d = a.GetTransform().Position() - b.GetTransform().Position();
  d.y = 0.0f;
  return glm::length(d);
}

class TeleportTest : public ::testing::Test {
 protected:
  TeleportTest() : scope_(world_) {}
  // The name becomes the prefix of the character's log entries. The returned cache belongs to the
  // created object and is gone once that object is destroyed.
  common::CharacterCache* Player(const std::string& name, glm::vec3 at = {0.0f, 0.05f, 0.0f}) {
    engine::Object* o = engine::InstantiateTemplate("Characters/Player");
    o->SetName(name);
    o->GetTransform().SetPosition(at);
    auto* cache = o->GetComponent<common::CharacterCache>();
    cache->GetCachedComponent<TargetController>()->checkEnabled = false;
    return cache;
  }
  // Steps the world in frames of 0.02 s. The slack of 1e-4 absorbs the rounding of the repeated
  // additions, which could otherwise add a frame: Seconds(1.0f) makes 50 steps, and Seconds(0.02f)
  // makes exactly one, since 0.02 is no longer below 0.0199.
  void Seconds(float s) {
    for (float t = 0.0f; t < s - 1e-4f; t += 0.02f) world_.Step(0.02f);
  }
  bool Teleporting(common::CharacterCache* c) { return scene_.teleports->IsTeleporting(&c->GetObject()); }

  // The order of these members matters. The scope enters the world before the scene creates its
  // objects, and on destruction the scene goes first, then the scope, then the world.
  engine::World world_;
  engine::World::Scope scope_;
  TeleportScene scene_;
};

TEST_F(TeleportTest, ASecondStartBreaksTheFirstOffAndOnlyItFinishes) {
  common::CharacterCache* a = Player("a");
  engine::Object* den = TeleportScene::Den(Team::red, {20.0f, 0.0f, 0.0f});
  TeleportController& teleports = *scene_.teleports;
  EXPECT_FLOAT_EQ(teleports.TeleportDuration(TeleportDestinationType::Den), 2.0f);
  EXPECT_FLOAT_EQ(teleports.TeleportDuration(TeleportDestinationType::Alpha), 3.0f);

  ASSERT_TRUE(teleports.Teleport(TeleportDestinationType::Den, &den->GetTransform(), &a->GetObject()));
  Seconds(1.0f);
  // The second start comes 1 s into the first trip. The log must show the interruption before the
  // new start, so listeners can clean up after the old trip before they hear of the next.
  ASSERT_TRUE(teleports.Teleport(TeleportDestinationType::Den, &den->GetTransform(), &a->GetObject()));
  EXPECT_EQ(scene_.events, (std::vector<std::string>{"a den", "a interrupted", "a den"}));
  // The clock now stands at 2.5 s. The first trip would have landed at 2 s and the second is due
  // at 3 s, so a landing seen here could only come from the first.
  Seconds(1.5f);
  EXPECT_EQ(scene_.events.size(), 3u) << "the first run was stopped and never lands";
  EXPECT_GT(FlatDistance(a->GetObject(), *den), 10.0f);
  // This brings the clock to 3.1 s, just past the second trip's end.
  Seconds(0.6f);
  EXPECT_EQ(scene_.events.back(), "a finished");
  EXPECT_EQ(scene_.events.size(), 4u);
  EXPECT_LE(FlatDistance(a->GetObject(), *den), 1.3f);
  EXPECT_FALSE(Teleporting(a));

  // Nothing runs now: breaking off announces nothing.
  teleports.InterruptTeleport(&a->GetObject());
  EXPECT_EQ(scene_.events.size(), 4u);
}

TEST_F(TeleportTest, ATypeWithoutAnActionIsRefusedAndTheRunningTeleportGoesOn) {
  common::CharacterCache* a = Player("a");
  TeleportController& teleports = *scene_.teleports;
  // The null destination does no harm here: no frame is stepped in this test, so the teleport
  // begins but never gets to land.
  ASSERT_TRUE(teleports.Teleport(TeleportDestinationType::Den, nullptr, &a->GetObject()));
  teleports.alphaTeleportAction.clear();
  // The capture has to exist before the refused call, or the warning would be missed.
  logging::Capture capture;
  EXPECT_FALSE(teleports.Teleport(TeleportDestinationType::Alpha, nullptr, &a->GetObject()));
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "teleport action template has not been set"));
  EXPECT_EQ(scene_.events, std::vector<std::string>{"a den"});
  EXPECT_TRUE(Teleporting(a));
  // A type without an action has a duration of 0, not the 3 s read while its path was set.
  EXPECT_FLOAT_EQ(teleports.TeleportDuration(TeleportDestinationType::Alpha), 0.0f);
}

// What happens to a's teleport while it runs; b is another character.
struct InterruptCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing and must reach
  // everything through a and b.
  void (*act)(common::CharacterCache& a, common::CharacterCache& b);
  bool breaksOff;
};

TEST_F(TeleportTest, OnlyTheTeleportersOwnSkillOrLossOfHealthBreaksItOff) {
  const InterruptCase cases[] = {
      {"damage",
       [](common::CharacterCache& a, common::CharacterCache&) {
         a.GetCachedComponent<common::HealthController>()->Damage(5.0f);
       },
       true},
      {"healing",
       [](common::CharacterCache& a, common::CharacterCache&) {
         a.GetCachedComponent<common::HealthController>()->Restore(5.0f);
       },
       false},
      {"own skill",
       [](common::CharacterCache& a, common::CharacterCache&) {
         auto* skills = a.GetCachedComponent<SkillController>();
         // The event is raised by hand, so no real skill has to be set up or used. The sender is
         // a's own controller here and b's in the later case, and that difference decides the
         // outcome.
         skills->SkillActivated.Invoke(skills, nullptr, 1);
       },
       true},
      {"another's skill",
       [](common::CharacterCache&, common::CharacterCache& b) {
         auto* skills = b.GetCachedComponent<SkillController>();
         skills->SkillActivated.Invoke(skills, nullptr, 1);
       },
       false},
      {"another's damage",
       [](common::CharacterCache&, common::CharacterCache& b) {
         b.GetCachedComponent<common::HealthController>()->Damage(5.0f);
       },
       false},
  };
  for (const InterruptCase& c : cases) {
    SCOPED_TRACE(c.what);
    common::CharacterCache* a = Player("a");
    common::CharacterCache* b = Player("b", {3.0f, 0.05f, 0.0f});
    auto* health = a->GetCachedComponent<common::HealthController>();
    auto* skills = a->GetCachedComponent<SkillController>();
    auto* targets = a->GetCachedComponent<TargetController>();
    health->Damage(20.0f);  // room to heal
    targets->SetTarget(b);
    // Both counts are taken before the teleport starts. They are the baseline for the check that
    // its listeners are removed however it ended.
    const std::size_t healthListeners = health->HealthChanged.Count();
    const std::size_t skillListeners = skills->SkillActivated.Count();

    scene_.teleports->Teleport(TeleportDestinationType::Den, nullptr, &a->GetObject());
    EXPECT_EQ(targets->LockedTarget(), nullptr) << "the target is dropped as the teleport begins";
    c.act(*a, *b);
    EXPECT_EQ(Teleporting(a), !c.breaksOff);
    // In the cases that did not break off, this ends the running teleport. In the others nothing
    // runs any more and the call changes nothing, so every case reaches the listener counts with
    // its teleport over.
    scene_.teleports->InterruptTeleport(&a->GetObject());
    // Once it is over the rules listen no more.
    EXPECT_EQ(health->HealthChanged.Count(), healthListeners);
    EXPECT_EQ(skills->SkillActivated.Count(), skillListeners);
    // Each case gets fresh characters, so lost health, targets and listeners do not carry over to
    // the next one.
    engine::DestroyImmediate(&a->GetObject());
    engine::DestroyImmediate(&b->GetObject());
  }
}

TEST_F(TeleportTest, APlayerLeavingTheRegistryIsBrokenOff) {
  common::CharacterCache* a = Player("a");
  Seconds(0.02f);  // registered at the end of its first frame
  scene_.teleports->Teleport(TeleportDestinationType::Alpha, nullptr, &a->GetObject());
  // Deactivating the character takes it out of the registry, and the interruption is announced
  // within this call: no frame is stepped before the log is checked.
  a->GetObject().SetActive(false);
  EXPECT_EQ(scene_.events, (std::vector<std::string>{"a alpha", "a interrupted"}));
  EXPECT_FALSE(Teleporting(a));
}

// ---- the animals' trip home and their den check

// One phone in a room, on the red team, with the scene's teleports and a den
// per team: red 10 m east, blue 30 m west.
class DenRoomTest : public ::testing::Test {
 protected:
  DenRoomTest()
      : phone_(room_.Enter("a")),
        scope_(*phone_.world),
        redDen_(TeleportScene::Den(Team::red, {10.0f, 0.0f, 0.0f})),
        blueDen_(TeleportScene::Den(Team::blue, {-30.0f, 0.0f, 0.0f})) {}

  // Members are built in this order: the room, the phone that lives in it, the scope of the
  // phone's world, and only then the scene and dens, which are therefore created in that world.
  // Moving the scope below them would put them elsewhere.
  teamstest::TeamsRoom room_;
  roomstest::TestClient& phone_;
  engine::World::Scope scope_;
  TeleportScene scene_;
  engine::Object* redDen_;
  engine::Object* blueDen_;
};

class AnimalDenTest : public DenRoomTest {
 protected:
  AnimalDenTest() {
    // The registry is shared by the whole process and this constructor runs once per test, so
    // registering the same tasks repeatedly has to be harmless.
    RegisterAnimalTasks(bt::TaskRegistry::Get());
    // The animal belongs to the phone, so it is on the phone's team.
    animal_ = engine::Object::Create("animal");
    animal_->SetActive(false);
    auto* view = animal_->AddComponent<rooms::NetworkViewComponent>();
    view->SetViewID(5001);
    view->SetOwner(phone_->LocalActor());
    animal_->AddComponent<common::HealthController>();
    animal_->AddComponent<common::NavMeshAgentController>();
    animal_->AddComponent<common::NPCInfo>();
    animal_->AddComponent<common::NetworkCharacterCache>();
    animal_->SetActive(true);
  }
  // Builds a tree with a single task at its root and hands ownership to the caller. The fields are
  // pasted in unquoted, so they must already be valid JSON; the default gives "fields": {}. The
  // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<bt::BehaviorTree> Tree(const std::string& task, const std::string& fields = "{}") {
    auto asset = bt::TreeAsset::Parse(R"({"root": {"task": ")" + task + R"(", "fields": )" + fields + "}}");
    EXPECT_TRUE(asset.error.empty()) << asset.error;
    auto built = bt::BehaviorTree::Build(asset.asset, bt::TaskRegistry::Get(), animal_);
    EXPECT_TRUE(built.error.empty()) << built.error;
    return std::move(built.tree);
  }
  common::NavMeshAgentController* Mover() { return animal_->GetComponent<common::NavMeshAgentController>(); }

  engine::Object* animal_ = nullptr;
};

TEST_F(AnimalDenTest, ABrokenOffTripHomeGivesTheAnimalItsLegsBack) {
  // The landing check at the end uses the red den, so the phone, and with it the animal, must be
  // on the red team.
  ASSERT_EQ(room_.TeamOf(phone_), Team::red);
  auto tree = Tree("Orvane/TeleportToDen");
  EXPECT_EQ(tree->Tick(), bt::Status::Running);
  EXPECT_FALSE(Mover()->MovementEnabled());
  animal_->GetComponent<common::HealthController>()->Damage(5.0f);
  EXPECT_TRUE(Mover()->MovementEnabled()) << "navigation is back as soon as the trip is broken off";
  // The failure is reported once, by the tick after the interruption. The tick after that starts a
  // new trip.
  EXPECT_EQ(tree->Tick(), bt::Status::Failure);

  // The next try runs to its end at the den of the animal's team.
  EXPECT_EQ(tree->Tick(), bt::Status::Running);
  bt::Status status = bt::Status::Running;
  // The loop is capped at 120 frames of 0.02 s, or 2.4 s. That leaves 20 frames beyond the 2 s
  // trip, and a trip that never ends fails the test instead of hanging it.
  for (int i = 0; i < 120 && status == bt::Status::Running; ++i) {
    phone_.world->Step(0.02f);
    status = tree->Tick();
  }
  EXPECT_EQ(status, bt::Status::Success);
  EXPECT_TRUE(Mover()->MovementEnabled());
  EXPECT_LE(FlatDistance(*animal_, *redDen_), 1.3f);
  EXPECT_EQ(scene_.events.back(), "animal finished");
}

TEST_F(AnimalDenTest, ARefusedTripHomeFailsAndKeepsNoListener) {
  scene_.teleports->denTeleportAction.clear();
  const std::size_t finishedListeners = scene_.teleports->TeleportFinished.Count();
  const std::size_t interruptedListeners = scene_.teleports->TeleportInterrupted.Count();
  auto tree = Tree("Orvane/TeleportToDen");
  // Three tries make a leak visible: a listener left behind by each refusal would raise the counts
  // by three.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tree->Tick(), bt::Status::Failure);
  EXPECT_TRUE(Mover()->MovementEnabled());
  EXPECT_EQ(scene_.teleports->TeleportFinished.Count(), finishedListeners);
  EXPECT_EQ(scene_.teleports->TeleportInterrupted.Count(), interruptedListeners);
}

// The animal is never moved, so the red den lies 10 away and the blue one 30. With denType 0 and
// range 10 the distance equals the range and still counts, while 9.9 is too short. With denType 1
// and range 10 the check fails although the red den is that near, because only enemy dens are
// measured.
TEST_F(AnimalDenTest, TheDenCheckMeasuresToTheDensOfTheChosenRelationInclusively) {
  struct Case {
    const char* denType;
    float range;
    bt::Status expected;
  } const cases[] = {
      {"0", 10.0f, bt::Status::Success},  // own den exactly at range
      {"0", 9.9f, bt::Status::Failure},
      {"1", 10.0f, bt::Status::Failure},  // the enemy den lies 30 away
      {"1", 30.0f, bt::Status::Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.denType) + " within " + std::to_string(c.range));
    // std::to_string writes six decimals, so 10.0f arrives in the JSON as 10.000000 and the
    // boundary case stays exact.
    auto tree = Tree("Orvane/WithinDenRange", std::string(R"({"denType": )") + c.denType + R"(, "range": )" +
                                                  std::to_string(c.range) + "}");
    EXPECT_EQ(tree->Tick(), c.expected);
  }
}

// ---- the den button

class DenButtonTest : public DenRoomTest {
 protected:
  // The pair of the phone with itself selects the character that the button controller is later
  // expected to report as its player.
  DenButtonTest() : player_(room_.characters[{&phone_, &phone_}]) {
    player_->GetObject().AddComponent<common::HealthController>();
    engine::Object* hud = engine::Object::Create("HUD");
    // The HUD is switched on only after the controller has been given its button.
    hud->SetActive(false);
    button_ = hud->AddComponent<engine::ui::Button>();
    den_ = hud->AddComponent<TeleportButtonController>();
    den_->teleportButton = button_;
    hud->SetActive(true);
  }

  common::CharacterCache* player_;
  engine::ui::Button* button_ = nullptr;
  TeleportButtonController* den_ = nullptr;
};

TEST_F(DenButtonTest, TheButtonFollowsThePlayersLifeAndTeam) {
  ASSERT_EQ(den_->PlayerCache(), player_);
  ASSERT_NE(den_->DenSpawnController(), nullptr);
  EXPECT_EQ(den_->DenSpawnController()->GetTeam(), Team::red);
  EXPECT_TRUE(button_->interactable);

  auto* health = player_->GetCachedComponent<common::HealthController>();
  health->Damage(1000.0f);
  EXPECT_FALSE(button_->interactable);
  health->Restore();
  EXPECT_TRUE(button_->interactable);

  network::TeamProperty::SetTeam(phone_->LocalPlayer(), Team::blue);
  // The team change has to travel through the room before the player's property shows it, so half
  // a second is stepped before the den is checked again.
  room_.h.StepSeconds(0.5);
  ASSERT_EQ(network::TeamProperty::GetTeam(player_), Team::blue);
  EXPECT_EQ(den_->DenSpawnController()->GetTeam(), Team::blue);
  EXPECT_EQ(den_->DenTransform(), &blueDen_->GetTransform());

  button_->Press();
  EXPECT_EQ(scene_.events, std::vector<std::string>{"player den"});
  // The den trip takes 2 s; the extra 0.2 s covers its landing.
  room_.h.StepSeconds(2.2);
  EXPECT_LE(FlatDistance(player_->GetObject(), *blueDen_), 1.3f);
}

TEST_F(DenButtonTest, AGoneCharacterIsLetGo) {
  engine::DestroyImmediate(&player_->GetObject());
  // The room's map still holds a pointer to the destroyed character, so the entry is removed
  // before the room can use it again.
  room_.characters.erase({&phone_, &phone_});
  EXPECT_EQ(den_->PlayerCache(), nullptr);
  button_->Press();
  EXPECT_TRUE(scene_.events.empty());
}

}  // namespace
}  // namespace orvane::gralmok
