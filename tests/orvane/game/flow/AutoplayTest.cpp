// The autoplay bot in place of the player: the switch, the bot's start on
// its own template, what the other phone makes of it, and its steering.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/flow/BotAndPlayerInitializer.hpp"
#include "orvane/game/input/AutoplayBotBehavior.hpp"
#include "orvane/game/input/AutoplayInitManager.hpp"
#include "orvane/game/input/BotTasks.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

// The developer switch the gameplay start reads.
void SetAutoplay(bool on) { tools::DeveloperToolsController::Instance()->useAutoplayBot = on; }

// Worlds that do not load the project settings get their layer names here, before characters are
// made in them. Writing out std::pair in the first entry fixes the type for the rest, with the
// names as const char* whatever their length.
void NameLayers(engine::World& world) {
  for (auto [index, name] : {std::pair{12, "Player"}, {13, "Ally"}, {14, "Enemy"}})
    world.Layers().SetLayerName(index, name);
}

// The gameplay scene's players object: both initialisers under the chooser,
// the bot's switched off as the scene has it.
struct Initialisers {
  // The root stays inactive until both references are set, because the chooser decides once, when
  // it wakes, and does not look again. The struct keeps plain pointers and destroys nothing: the
  // objects stay in the world after it is gone.
  explicit Initialisers(const char* botTemplate = "Characters/PlayerBot") {
    engine::Object* root = engine::Object::Create("Players");
    root->SetActive(false);
    engine::Object* playerObject = engine::Object::Create("PlayerInit");
    playerObject->GetTransform().SetParent(&root->GetTransform(), false);
    player = playerObject->AddComponent<PlayerInitManager>();
    engine::Object* botObject = engine::Object::Create("AutoplayInit");
    botObject->GetTransform().SetParent(&root->GetTransform(), false);
    botObject->SetActive(false);
    bot = botObject->AddComponent<AutoplayInitManager>();
    bot->botTemplate = engine::AssetRef<engine::Template>(std::string(botTemplate));
    auto* chooser = root->AddComponent<BotAndPlayerInitializer>();
    chooser->playerInit = engine::Ref<PlayerInitManager>(player);
    chooser->autoplayInit = engine::Ref<AutoplayInitManager>(bot);
    root->SetActive(true);
  }
  PlayerInitManager* player = nullptr;
  AutoplayInitManager* bot = nullptr;
};

// The switch has to be set before the initialisers are built. Turning it over afterwards and
// stepping a frame changes nothing, which shows that the choice is made on waking and not each
// frame.
TEST(Autoplay, TheSwitchLeavesExactlyOneInitialiserLive) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    engine::World world;
    engine::World::Scope scope(world);
    SetAutoplay(on);
    Initialisers init;
    EXPECT_EQ(init.player->GetObject().ActiveInHierarchy(), !on);
    EXPECT_EQ(init.bot->GetObject().ActiveInHierarchy(), on);
    // The bot's initialiser derives from the player's, so a search for the base type can return
    // either one. It has to pass over the inactive object, or the gameplay start could pick the
    // wrong initialiser.
    PlayerInitManager* found = engine::FindFirst<PlayerInitManager>();
    EXPECT_EQ(found, on ? static_cast<PlayerInitManager*>(init.bot) : init.player)
        << "the gameplay start finds the live one";
    SetAutoplay(!on);
    world.Step(0.02f);
    EXPECT_EQ(init.bot->GetObject().ActiveInHierarchy(), on) << "chosen once, on wake-up";
  }
  engine::World world;
  engine::World::Scope scope(world);
  Initialisers init;
  EXPECT_TRUE(init.player->GetObject().ActiveInHierarchy()) << "no developer tools: the player plays";
}

// The switch is on, but the named template cannot be found, so the chooser falls back to the
// player's initialiser. A direct call to the bot's initialiser falls back too: it returns a
// character named as usual and without the bot behaviour, not null.
TEST(Autoplay, WithoutABotTemplateThePlayersOwnCharacterPlays) {
  engine::World world;
  engine::World::Scope scope(world);
  NameLayers(world);
  logging::Capture capture;
  SetAutoplay(true);
  Initialisers init("Characters/NoSuchBot");
  EXPECT_TRUE(init.player->GetObject().ActiveInHierarchy()) << "the normal initialiser runs";
  EXPECT_FALSE(init.bot->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(capture.Contains("no bot template; the player plays"));
  // Called all the same, the bot initialiser makes the player's own character.
  common::CharacterCache* mine = init.bot->InitializeMyPlayer();
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(capture.Contains("no bot template"));
  EXPECT_EQ(mine->GetComponent<AutoplayBotBehavior>(), nullptr);
  EXPECT_EQ(mine->GetObject().Name(), "Player");
}

// Each client has a world of its own, and the scope decides which one object creation, searches
// and shared instances act on. The receiving side is set up first, so it can build the character
// when news of it arrives. What makes the player a bot stays on the phone that runs it; the other
// one sees the name and a character that is not its own.
TEST(Autoplay, TheBotIsTheNamedPlayerAnnouncedAndAnOrdinaryPlayerOnTheOtherPhone) {
  roomstest::Harness h;
  roomstest::TestClient& a = h.AddClient("a");
  roomstest::TestClient& b = h.AddClient("b");
  ASSERT_TRUE(h.MeetInOneRoom(a, b));
  PlayerInitManager* other = nullptr;
  {
    engine::World::Scope scope(*b.world);
    NameLayers(*b.world);
    // The temporary ends here, but the pointer stays good because the initialiser belongs to the
    // world.
    other = Initialisers().player;
  }
  common::CharacterCache* bot = nullptr;
  {
    engine::World::Scope scope(*a.world);
    NameLayers(*a.world);
    SetAutoplay(true);
    Initialisers init;
    PlayerRPGController& main = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
    // The name is set before the character is made, because making it also announces the name as
    // the room nickname, which is checked below.
    main.GetPlayerSetup()->SetName("Ann");
    bot = engine::FindFirst<PlayerInitManager>()->InitializeMyPlayer();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->GetObject().Name(), "Player");
    EXPECT_NE(bot->GetComponent<AutoplayBotBehavior>(), nullptr) << "made from the bot template";
    EXPECT_EQ(bot->GetComponent<PlayerInfo>()->playerRPGController(), &main) << "the player's own progress";
    EXPECT_EQ(a->LocalPlayer()->nickname, "Ann");
  }
  const int viewId = bot->GetComponent<rooms::NetworkViewComponent>()->ViewID();
  common::CharacterCache* seen = nullptr;
  // The view id is the same number on both phones, so it finds the copy of the character. The
  // condition opens its own scope on each try, since no scope is open while the harness steps.
  ASSERT_TRUE(h.StepUntil([&] {
    engine::World::Scope scope(*b.world);
    seen = other->FindCharacterByViewID(viewId);
    return seen != nullptr;
  }));
  engine::World::Scope scope(*b.world);
  EXPECT_FALSE(seen->IsMine());
  EXPECT_EQ(seen->GetComponent<AutoplayBotBehavior>(), nullptr) << "an ordinary player there";
  EXPECT_EQ(seen->GetComponent<PlayerInfo>()->playerSetup()->Name(), "Ann");
}

// The floor's box is 1 m thick and centred at -0.5, so its top lies at height 0 and the characters
// start just above it. The near wolf is 10 m away (6 and 8 along the axes), the far one about 42
// m. The gap has to shrink from 10 m to under 2.5 m within 150 frames, which are 3 s.
TEST(Autoplay, TheBotWalksToTheNearestAnimalAndLocksItForTheAutomaticAttack) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ProjectSettings::Load(world);
  engine::Object* floor = engine::Object::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
  floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
  SetAutoplay(true);
  Initialisers init;
  common::CharacterCache* botCache = engine::FindFirst<PlayerInitManager>()->InitializeMyPlayer();
  ASSERT_NE(botCache, nullptr);
  engine::Object* botObject = &botCache->GetObject();
  // The reach the size controller gives once the character's model is measured.
  botObject->GetComponent<GralSkillController>()->SetAttackRangeFromBody(0.5f, 1.0f);
  engine::Object* near = engine::InstantiateTemplate("Characters/Wolf");
  engine::Object* far = engine::InstantiateTemplate("Characters/Wolf");
  ASSERT_TRUE(botObject && near && far);
  botObject->GetTransform().SetPosition({0, 0.05f, 0});
  near->GetTransform().SetPosition({6, 0.05f, 8});
  far->GetTransform().SetPosition({-30, 0.05f, -30});
  // Height is left out, so a small step up or down does not count as distance. Positions are read
  // anew at each call.
  auto planar = [&] {
    glm::vec3 d = near->GetTransform().Position() - botObject->GetTransform().Position();
    return std::hypot(d.x, d.z);
  };
  const float before = planar();
  for (int i = 0; i < 150; ++i) world.Step(0.02f);
  EXPECT_LT(planar(), 2.5f) << "walked the " << before << " m to the nearer one";
  auto* targets =
      botObject->GetComponent<common::CharacterCache>()->GetCachedComponent<common::ITargetController>();
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(targets->LockedTarget(), near->GetComponent<common::CharacterCache>());
  auto* health = near->GetComponent<common::HealthController>();
  ASSERT_NE(health, nullptr);
  // Health is taken after the walk, not at the start, so the loss has to happen during the next 3
  // s, with the target already locked.
  const float full = health->CurrentHealth();
  for (int i = 0; i < 150; ++i) world.Step(0.02f);
  EXPECT_LT(health->CurrentHealth(), full) << "the automatic attack bites";
}

// Rotation is the signed angle over the ground divided by 45 degrees and held within -1 and 1: for
// (-1, 0, 10) the angle is about -5.7 degrees, which gives -0.127. Right is positive, and a target
// straight behind turns right. Length does not matter, but an offset with no ground part has no
// direction, so both outputs are 0.
TEST(Autoplay, TheBotSteersTowardItsTarget) {
  struct Case {
    glm::vec3 direction;
    float forward, rotation;
  };
  const Case cases[] = {
      {{0, 0, 5}, 1.0f, 0.0f},       // straight ahead
      {{5, 0, 5}, 1.0f, 1.0f},       // 45 degrees to the right: a full turn
      {{-1, 0, 10}, 1.0f, -0.127f},  // a little to the left
      {{0, 3, -5}, 0.2f, 1.0f},      // behind (height aside): turn, barely walking
      {{0, 4, 0}, 0.0f, 0.0f},       // straight above: nothing to steer to
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction.x);
    const auto s = WalkTowardsTransform::SteerTowards({0, 0, 1}, c.direction);
    EXPECT_FLOAT_EQ(s.forward, c.forward);
    EXPECT_NEAR(s.rotation, c.rotation, 0.01f);
  }
}

}  // namespace
}  // namespace orvane::gralmok
