// The customisation scene's road to a room: the reconnect query after a
// recent purchase or cloud error quit, the mode choice, and the mode set
// before the join; and the scene as the game loads it.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Scenes.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/DummyCharacterSpawner.hpp"
#include "orvane/game/customization/NicknameController.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/SkinPainting.hpp"
#include "orvane/game/ui/TextBlinkEffect.hpp"
#include "orvane/network/connection/RoomMatchProperties.hpp"
#include "tests/orvane/network/connection/ConnectionHarness.hpp"

namespace orvane::gralmok {
namespace {

using nettest::GameClient;

// Each test drives whole simulated clients: Client() stages the popups, Play() presses the scene's
// button, and the results are read from the popups, the loading screen and the room. A client's
// singletons and scene objects are looked up inside In(), because calls such as
// PopupCreator::Instance() name no client themselves. Helpers call In() from within In(), so
// nesting it has to work.
class CustomisationFlowTest : public ::testing::Test {
 protected:
  // A client at `level` with the mode choice and the reconnect query among
  // its popups and the customisation controller in its scene.
  GameClient& Client(const std::string& name, int level = 40) {
    nettest::ConnectionHarness::ClientOptions o;
    o.level = level;
    GameClient& c = net_.AddClient(name, o);
    // In() hands back what its lambda returns, as Scene() and Popup() use it. Lambdas run only for
    // their effect therefore return a dummy 0.
    c.In([&] {
      popuptest::PopupStage stage;
      stage.AddChooseMode();
      stage.AddQuery(stage.Map().ReconnectAfterIAP());
      return 0;
    });
    return c;
  }
  // The controller is created on the first call if the client's world has none. Later calls find
  // that same one, so repeated plays in a test go through one controller and whatever it keeps
  // between presses.
  static CustomizationSceneController* Scene(GameClient& c) {
    return c.In([] {
      CustomizationSceneController* found = engine::FindFirst<CustomizationSceneController>();
      return found ? found
                   : engine::Object::Create("Customization")->AddComponent<CustomizationSceneController>();
    });
  }
  static void Play(GameClient& c) {
    c.In([&] {
      Scene(c)->OnPlayButtonClicked();
      return 0;
    });
  }
  // The type is passed as a getter of PopupNameMap, not as a string, so the name is read from this
  // client's own map at the moment of the call.
  static GralPopup* Popup(GameClient& c, const std::string& (PopupNameMap::*type)() const) {
    return c.In([&] {
      PopupCreator* creator = PopupCreator::Instance();
      return creator->GetPopupWithType((creator->PopupMap().*type)());
    });
  }
  // The popup is dereferenced unchecked, so only types that Client() has staged may be asked for.
  static bool Shown(GameClient& c, const std::string& (PopupNameMap::*type)() const) {
    return Popup(c, type)->isShown;
  }
  // The cast is unchecked: it relies on the popup staged under this name being a ChooseModePopup.
  // Query() relies on the same for its own type.
  static ChooseModePopup& ModeChoice(GameClient& c) {
    return *static_cast<ChooseModePopup*>(Popup(c, &PopupNameMap::ChooseMode));
  }
  static QueryPopup& Query(GameClient& c) {
    return *static_cast<QueryPopup*>(Popup(c, &PopupNameMap::ReconnectAfterIAP));
  }
  // The latest game of the history ended that long before the cloud's now.
  static void LastGame(GameClient& c, QuitReason reason, std::int64_t finishedAgoMs) {
    c.In([&] {
      GameHistory& history = PlayerSaveManager::Instance()->SaveHolder()->LatestGamesHistory();
      // With the history emptied first, the entry added below is the only one and so certainly the
      // latest.
      history.LatestGames.clear();
      GameHistoryEntry entry;
      const std::int64_t now = cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970();
      // The end of a game is its start plus its duration, so the start is moved back by the 30 s
      // the game lasts. For finishedAgoMs = 599'000 the game starts 629 s ago, runs 30 s and ends
      // 599 s ago.
      entry.TimeStarted = common::SerializedDateTime(now - finishedAgoMs - 30'000, 0.0f);
      entry.Duration = 30.0f;
      entry.ReasonQuit = reason;
      history.LatestGames.push_back(entry);
      return 0;
    });
  }
  // The step advances the whole net, not just the client named, so every other client moves on by
  // 0.6 s too.
  void Settle(GameClient&) { net_.StepSeconds(0.6); }
  void HideAll(GameClient& c) {
    c.In([] {
      PopupCreator::Instance()->HideAllPopups(true, true);
      return 0;
    });
    Settle(c);
  }
  // Returns true only when the client has been in a room, has left it and is ready for the next
  // operation. Being out of the room is not enough, since the tests go on to press Play straight
  // away. A wait that runs out gives false, which callers turn into a failed assertion.
  bool JoinAndLeave(GameClient& c) {
    c.In([&] {
      c.Flow().TryJoinRandomRoom();
      return 0;
    });
    if (!net_.StepUntil([&] { return c->InRoom(); })) return false;
    c.In([] {
      network::NetworkFacade::LeaveRoom();
      return 0;
    });
    return net_.StepUntil([&] { return !c->InRoom() && c->IsConnectedAndReady(); });
  }
  // `a` joins the open room `stayer` is in and leaves it again: the room
  // still exists, and `a` may reconnect to it.
  bool LeaveARoomSomeoneStaysIn(GameClient& a, GameClient& stayer) {
    net_.StepSeconds(1.0);
    // The stayer goes first, so that its room already exists when `a` makes its random join. The
    // wait below also asks for the room to be open, because `a` has to be able to enter it.
    stayer.In([&] {
      stayer.Flow().TryJoinRandomRoom();
      return 0;
    });
    if (!net_.StepUntil([&] { return stayer->InRoom() && stayer->CurrentRoom()->isOpen; }, 15.0))
      return false;
    return JoinAndLeave(a);
  }
  // The mode the room was made or searched for.
  static GameMode RoomMode(GameClient& c) {
    // A room without the mode key gives -1 here, so a missing property shows up as a mismatch
    // rather than as some default mode.
    return static_cast<GameMode>(
        c->CurrentRoom()->properties.Get<std::int32_t>(network::RoomMatchProperties::kGameModeKey, -1));
  }

  // Tests keep the references from AddClient while adding more clients, so the harness must leave
  // earlier clients where they are.
  nettest::ConnectionHarness net_;
};

// The hunter is still in its room while the fighter searches. An open room of the wrong mode may
// therefore be on offer, and the differing room names at the end show that the fighter did not
// land in it.
TEST_F(CustomisationFlowTest, HuntingAndArenaSetTheModeBeforeTheJoin) {
  GameClient& hunter = Client("hunter");
  GameClient& fighter = Client("fighter");
  net_.StepSeconds(1.0);
  // The button is a pointer to member, because each client has its own popup instance and the
  // button can only be picked once that popup is looked up.
  struct Case {
    GameClient* client;
    engine::Ref<engine::ui::Button> ChooseModePopup::*button;
    GameMode mode;
  };
  for (const Case& c : {Case{&hunter, &ChooseModePopup::huntingButton, GameMode::coop},
                        Case{&fighter, &ChooseModePopup::arenaButton, GameMode::pvp}}) {
    GameClient& client = *c.client;
    // The other mode first, so only the choice can have set it.
    client.In([&] {
      GameModeManager::Instance()->SetGameMode(c.mode == GameMode::coop ? GameMode::pvp : GameMode::coop);
      return 0;
    });
    Play(client);
    ASSERT_TRUE(Shown(client, &PopupNameMap::ChooseMode)) << "no earlier room: the mode choice directly";
    client.In([&] {
      (ModeChoice(client).*c.button)->Press();
      return 0;
    });
    // This is checked before the net takes another step, so the loading popup must appear within
    // the press itself and not when the join is answered.
    EXPECT_TRUE(client.LoadingShown()) << "the simple loading popup covers the join";
    ASSERT_TRUE(net_.StepUntil([&] { return client->InRoom(); }));
    EXPECT_EQ(RoomMode(client), c.mode) << "the room was made or found for the chosen mode";
  }
  EXPECT_NE(hunter->CurrentRoom()->name, fighter->CurrentRoom()->name);
}

// The query needs three things at once: a room to go back to, a quit for a purchase or cloud
// error, and a game that ended less than ten minutes ago. The table varies reason and age while
// the room stays available; the fresh client at the end lacks only the room.
TEST_F(CustomisationFlowTest, TheReconnectQueryOpensOnlyAfterARecentPurchaseOrCloudQuit) {
  GameClient& a = Client("a");
  GameClient& stayer = Client("stayer");
  ASSERT_TRUE(LeaveARoomSomeoneStaysIn(a, stayer));

  struct Case {
    QuitReason reason;
    std::int64_t agoMs;
    bool query;
  };
  // The limit itself is outside the window: 599'000 ms still asks, 600'000 ms no longer does. The
  // other reasons use 1'000 ms, so their age cannot be what rules them out. Nothing is stepped
  // between LastGame and Play, which keeps the ages exact.
  for (const Case& c :
       {Case{QuitReason::IAP, 599'000, true}, Case{QuitReason::IAP, 600'000, false},
        Case{QuitReason::CloudError, 599'000, true}, Case{QuitReason::CloudError, 600'000, false},
        Case{QuitReason::FocusLost, 1'000, false}, Case{QuitReason::NetworkError, 1'000, false},
        Case{QuitReason::QuitButton, 1'000, false}, Case{QuitReason::Pause, 1'000, false}}) {
    LastGame(a, c.reason, c.agoMs);
    Play(a);
    EXPECT_EQ(Shown(a, &PopupNameMap::ReconnectAfterIAP), c.query)
        << static_cast<int>(c.reason) << " " << c.agoMs;
    EXPECT_EQ(Shown(a, &PopupNameMap::ChooseMode), !c.query);
    // Without hiding, a popup left over from this case would still count as shown in the next one.
    HideAll(a);
  }

  GameClient& fresh = Client("fresh");
  net_.StepSeconds(1.0);
  LastGame(fresh, QuitReason::IAP, 1'000);
  Play(fresh);
  EXPECT_FALSE(Shown(fresh, &PopupNameMap::ReconnectAfterIAP)) << "no room to reconnect to";
  EXPECT_TRUE(Shown(fresh, &PopupNameMap::ChooseMode));
}

// The answers run opposite to what one may expect: OK goes on to a new game through the mode
// choice, while No is the one that returns to the old room.
TEST_F(CustomisationFlowTest, OkOpensTheModeChoiceAndNoRejoinsThePreviousRoom) {
  GameClient& a = Client("a");
  GameClient& stayer = Client("stayer");
  ASSERT_TRUE(LeaveARoomSomeoneStaysIn(a, stayer));
  LastGame(a, QuitReason::IAP, 5'000);

  Play(a);
  ASSERT_TRUE(Shown(a, &PopupNameMap::ReconnectAfterIAP));
  a.In([&] {
    Query(a).okButton->Press();
    return 0;
  });
  Settle(a);
  EXPECT_TRUE(Shown(a, &PopupNameMap::ChooseMode));
  EXPECT_FALSE(Shown(a, &PopupNameMap::ReconnectAfterIAP)) << "OK closes the query";
  HideAll(a);

  // OK has joined nothing, so the previous room is still the one to reconnect to. The history
  // entry is not written again: its 5 s plus the little time stepped since stay far below the ten
  // minutes, and the query opens a second time.
  Play(a);
  ASSERT_TRUE(Shown(a, &PopupNameMap::ReconnectAfterIAP));
  a.In([&] {
    Query(a).noButton->Press();
    return 0;
  });
  ASSERT_TRUE(net_.StepUntil([&] { return a->InRoom(); }));
  EXPECT_EQ(a->CurrentRoom()->name, stayer->CurrentRoom()->name) << "No rejoined the previous room";
}

TEST_F(CustomisationFlowTest, AfterTheRoomWasFoundGonePlayOpensTheModeChoice) {
  GameClient& a = Client("a");
  net_.StepSeconds(1.0);
  ASSERT_TRUE(JoinAndLeave(a));  // alone: the room closes behind it
  net_.StepSeconds(1.0);
  LastGame(a, QuitReason::IAP, 5'000);
  Play(a);
  // The client has not yet learnt that the room is gone, so the query is still offered. Only the
  // failed rejoin after No sets RoomDoesNotExistOccured.
  ASSERT_TRUE(Shown(a, &PopupNameMap::ReconnectAfterIAP));
  a.In([&] {
    Query(a).noButton->Press();
    return 0;
  });
  ASSERT_TRUE(net_.StepUntil([&] { return a.Flow().RoomDoesNotExistOccured(); }));
  HideAll(a);
  // The history entry is still recent and its reason still counts, so the failed rejoin is what
  // keeps the query away this time.
  Play(a);
  EXPECT_FALSE(Shown(a, &PopupNameMap::ReconnectAfterIAP));
  EXPECT_TRUE(Shown(a, &PopupNameMap::ChooseMode));
}

// The scene as the game loads it, over the game's own player configurations.
TEST(CustomizationSceneContentTest, ANewPlayerSeesTheBasicSkinAndCanStepToTheOther) {
  engine::World world;
  engine::World::Scope scope(world);
  // The capture has to exist before the scene loads, or errors logged during loading would be
  // missing from the counts at the end.
  logging::Capture log;
  engine::Scenes::Current().Load("Customization");
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);

  auto* spawner = engine::FindFirst<DummyCharacterSpawner>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->GetDummyRenderer(), nullptr);
  ASSERT_NE(spawner->platform.Get(), nullptr);
  const PlayerConfig* basic = PlayerDataHolder::GetPlayerConfig("BasicSkin");
  ASSERT_NE(basic, nullptr);
  // The material is fetched anew on each call, so the same lambda can be compared before and after
  // the step to another skin. No material gives an empty string.
  auto painted = [&] {
    const engine::Material* m = spawner->GetDummyRenderer()->SharedMaterial();
    return m ? std::string(m->GetTexture(kMainTextureProperty)) : std::string();
  };
  EXPECT_EQ(painted(), basic->Texture());
  // Without this, the comparison above would also hold if the configuration had no texture and
  // nothing had been painted.
  EXPECT_FALSE(basic->Texture().empty());

  auto* types = engine::FindFirst<CharacterTypeController>();
  ASSERT_NE(types, nullptr);
  // This must stop the test, since types[1] is read below.
  ASSERT_GE(types->types.size(), 2u) << "a second player type beside the basic one";
  // A new player starts at index 0, so one press of Next lands on types[1]. The stored skin and
  // the painted texture must both follow from that press.
  types->nextButton->Press();
  const PlayerSetup* setup = PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
  EXPECT_EQ(setup->SelectedSkin(), types->types[1]);
  EXPECT_EQ(painted(), PlayerDataHolder::GetPlayerConfig(types->types[1])->Texture());

  auto* nick = engine::FindFirst<NicknameController>();
  ASSERT_NE(nick, nullptr);
  EXPECT_EQ(setup->Name(), nick->nickname);
  engine::Object* caption = engine::FindObject("Customization/PlayButton/Caption");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(caption->GetComponent<TextBlinkEffect>(), nullptr);
  // The blink effect rewrites the caption as frames pass, so a few are run before looking for its
  // colour tag.
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  const std::string shimmering = caption->GetComponent<engine::ui::Text>()->text;
  EXPECT_NE(shimmering.find("<color="), std::string::npos) << "the Play caption shimmers: " << shimmering;
  // Only the loading screen of the services scene is missing here.
  EXPECT_EQ(log.Count(logging::Level::Error, ""), log.Count(logging::Level::Error, "No loading screen"))
      << "the scene loads cleanly";
}

}  // namespace
}  // namespace orvane::gralmok
