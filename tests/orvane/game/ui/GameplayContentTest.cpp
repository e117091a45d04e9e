/*
 * Loads the shipped Arena scene once per mode and checks that its HUD, scoreboard, chat and portal
 * button are wired up and behave, then drives the on-screen keyboard template by itself. The
 * fixture sets the mode, loads the scene and advances a private world in steps of 0.02 s; tests
 * reach scene components through Only, which also fails the test unless there is exactly one. The
 * mode sits in the GameModeManager singleton, so it has to be set before the load. Experience and
 * points go through the save manager's controller, the same one the local player is initialized
 * with, and the HUD is read back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/audio/AudioComponents.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/game/ui/KeyboardKey.hpp"
#include "orvane/game/ui/KeyboardStringBuilder.hpp"
#include "orvane/game/ui/LevelMediator.hpp"
#include "orvane/game/ui/NewAttributeIndicator.hpp"
#include "orvane/game/ui/ProgressMediator.hpp"
#include "orvane/game/ui/Radar.hpp"
#include "orvane/game/ui/ScoreboardCoopTabMediator.hpp"
#include "orvane/game/ui/ScoreboardPvPTabMediator.hpp"
#include "orvane/game/ui/ScoreboardTabToggle.hpp"

namespace orvane::gralmok {
namespace {

// The shipped Arena, which both modes play, with its gameplay HUD, loaded in
// the mode a test names; the local player's character joins after it, as in
// a game.
class GameplayContentTest : public ::testing::TestWithParam<GameMode> {
 protected:
  GameplayContentTest() {
    engine::ui::RegisterComponents();
    common::EnsureAudioComponents();
    engine::ProjectSettings::Load(world_);
    // The mode is chosen before the game scene loads and outlives the load.
    GameModeManager::Instance()->SetGameMode(GetParam());
    GameModeManager::Instance()->GetObject().KeepAcrossSceneLoads();
    engine::Scenes::Of(world_).Load("Arena");
    StepSeconds(0.1f);
  }
  // The body runs before the members are destroyed, so the manager is looked up while world_ and
  // scope_ are still in force.
  ~GameplayContentTest() override { GameModeManager::Instance()->SetGameMode(GameMode::none); }

  // The character is given the controller that Rpg() returns, so experience and points added
  // through Rpg() are the ones this player carries.
  common::CharacterCache* LocalPlayer() {
    engine::Object* o = engine::Object::Create("player");
    o->AddComponent<PlayerInfo>()->Initialize(&Rpg());
    auto* cache = o->AddComponent<common::CharacterCache>();
    world_.Step(0.02f);  // characters register at the end of their first frame
    return cache;
  }
  // Unlike LocalPlayer this takes no step, so the caller has to step the world before the animal
  // counts as registered.
  common::CharacterCache* Animal(glm::vec3 at) {
    engine::Object* o = engine::Object::Create("animal");
    o->GetTransform().SetPosition(at);
    o->AddComponent<common::NPCInfo>()->tier = 1;
    o->AddComponent<common::HealthController>();
    return o->AddComponent<common::CharacterCache>();
  }
  // Runs whole steps until the summed time reaches the request. The sum is a float, so rounding
  // can add one step; treat the duration as a lower bound, not an exact frame count.
  void StepSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) world_.Step(0.02f);
  }
  // Adds up both interface sources, so the result is 0, 1 or 2, and a sound started twice on
  // separate sources shows as 2. A source that is not set counts as silent.
  int GuiSoundsPlaying() {
    common::SoundManager* sounds = common::SoundManager::Instance();
    int playing = 0;
    for (engine::AudioSource* source : {sounds->guiSourceA.Get(), sounds->guiSourceB.Get()})
      if (source) playing += source->IsPlaying() ? 1 : 0;
    return playing;
  }
  // Uses EXPECT because googletest's ASSERT macros cannot return from a function with a result.
  // The test therefore goes on after a wrong count: with none found the caller gets null and has
  // to check it, with several it gets the first.
  template <class T>
  T* Only() {
    std::vector<T*> all;
    engine::FindAll(all, true);
    EXPECT_EQ(all.size(), 1u) << typeid(T).name();
    return all.empty() ? nullptr : all.front();
  }

  // Members are built from the top and destroyed from the bottom: the log is captured before the
  // world exists and until after it is gone, and scope_ ends before the world it refers to.
  logging::Capture log_;
  engine::World world_;
  engine::World::Scope scope_{world_};
  // Fetched at each use: loading the scene may replace the save manager.
  PlayerRPGController& Rpg() { return PlayerSaveManager::Instance()->GetMainPlayerRPGController(); }
};

TEST_P(GameplayContentTest, TheHudsWidgetsArePlacedConfiguredAndFollowTheLocalPlayer) {
  auto* progress = Only<ProgressMediator>();
  auto* mark = Only<NewAttributeIndicator>();
  auto* radar = Only<Radar>();
  ASSERT_NE(Only<LevelMediator>(), nullptr);
  ASSERT_TRUE(progress && mark && radar);
  ASSERT_TRUE(progress->levelText && progress->levelProgress && progress->statView);
  ASSERT_NE(mark->indicator.Get(), nullptr);

  EXPECT_EQ(radar->radarRange, 50.0f);
  // The loop goes over the addresses of the four references, so each prefab slot is checked in
  // place: it must be filled and carry an Image.
  for (auto* icon : {&radar->bluePrefab, &radar->redPrefab, &radar->greenPrefab, &radar->npcPrefab}) {
    ASSERT_NE(icon->Get(), nullptr);
    EXPECT_NE(icon->Get()->GetComponent<engine::ui::Image>(), nullptr);
  }
  ASSERT_NE(radar->container.Get(), nullptr);
  EXPECT_EQ(radar->container->SizeDelta().x, 170.0f);
  EXPECT_FLOAT_EQ(radar->MapScale(), 1.0f) << "one interface unit per world unit";

  // The player keeps its default position and acts as the radar's centre. The animal stands 20
  // units along world z, and with a map scale of 1 its icon is expected 20 interface units up:
  // world x maps to the icon's x and world z to its y.
  common::CharacterCache* player = LocalPlayer();
  common::CharacterCache* animal = Animal({0, 0, 20});
  StepSeconds(1.2f);  // past the radar's once-a-second pass
  ASSERT_NE(radar->IconOf(animal), nullptr);
  EXPECT_EQ(radar->IconOf(animal)->RectTransform()->AnchoredPosition(), glm::vec2(0, 20));
  EXPECT_EQ(radar->IconOf(player), nullptr) << "the centre has no icon";

  // The level is read first so that the checks are relative to whatever the controller starts
  // with, not to a fixed number.
  const int level = Rpg().Level();
  Rpg().AddExperience(Rpg().ExpForNextLevel());
  // Counted with no step in between, so the sound has to be started within AddExperience and has
  // had no frame time to run out.
  EXPECT_EQ(GuiSoundsPlaying(), 1) << "a level-up plays the sound once";
  EXPECT_EQ(Rpg().Level(), level + 1);
  // Only the end of the caption is compared, so the wording before the number is free: going from
  // level 1 to 2, any text ending in "2" passes.
  const std::string caption = progress->levelText->text;
  EXPECT_TRUE(caption.size() > 0 && caption.ends_with(std::to_string(level + 1))) << caption;
  // ExpForNextLevel is asked again after the level-up, so the bar must already have taken the new
  // level's amount.
  EXPECT_EQ(progress->levelProgress->Max(), static_cast<float>(Rpg().ExpForNextLevel()));

  // Finds the lowest price of raising any of the four attributes by one level. The start value
  // only has to be larger than a real price for the first comparison to replace it.
  int cheapest = 1 << 30;
  for (AttributeType a :
       {AttributeType::Health, AttributeType::Damage, AttributeType::Defence, AttributeType::Speed})
    cheapest = std::min(cheapest, ProgressionFormulas::GetAttributePrice(Rpg().GetAttributeLevel(a) + 1));
  // Spending the whole balance brings the number of affordable attributes down to none, so adding
  // exactly the cheapest price raises it. Hiding the mark in between matters because the level-up
  // above may already have lit it, and the check would then prove nothing.
  Rpg().SpendCurrency("points", Rpg().GetCurrencyValue("points"));
  mark->Hide();
  Rpg().AddCurrency("points", cheapest);
  EXPECT_TRUE(mark->indicator->ActiveSelf()) << "one more attribute became affordable";
  // The capture started before the scene was loaded, so warnings from the load itself count as
  // well.
  for (const char* file : {"UI/HUD/", "UI/OnScreenKeyboard", "Arena"})
    EXPECT_FALSE(log_.Contains(logging::Level::Warn, file)) << file << " loads cleanly";
}

TEST_P(GameplayContentTest, TheScoreboardKeepsThePageOfTheRoomsMode) {
  auto* toggle = Only<ScoreboardTabToggle>();
  ASSERT_NE(toggle, nullptr);
  ASSERT_NE(toggle->contentAnimator.Get(), nullptr);
  std::vector<ScoreboardCoopTabMediator*> coop;
  std::vector<ScoreboardPvPTabMediator*> pvp;
  engine::FindAll(coop, true);
  engine::FindAll(pvp, true);
  // The co-op page holds the player's own entry and seven others, eight rows in all. In the other
  // mode the page is made of two columns, which must belong to different teams.
  if (GetParam() == GameMode::coop) {
    ASSERT_EQ(coop.size(), 1u);
    EXPECT_TRUE(pvp.empty()) << "the other mode's page is gone";
    EXPECT_NE(coop[0]->myPlayerEntry.Get(), nullptr);
    EXPECT_EQ(coop[0]->otherPlayerEntries.size(), 7u);
    // The page has to sit below the animated content object; otherwise opening the tab would not
    // bring the page with it.
    EXPECT_TRUE(coop[0]->GetObject().GetTransform().IsChildOf(toggle->contentAnimator->GetTransform()));
  } else {
    EXPECT_TRUE(coop.empty());
    ASSERT_EQ(pvp.size(), 2u) << "a column per team";
    EXPECT_NE(pvp[0]->team, pvp[1]->team);
  }
  // The result is read after about thirty steps instead of at once, which leaves time for the page
  // to open.
  toggle->GetObject().GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  StepSeconds(0.6f);
  EXPECT_TRUE(toggle->contentAnimator->GetObject().ActiveSelf()) << "the tab opens its page";
}

TEST_P(GameplayContentTest, TheChatShowsSixLinesAndThePortalButtonFillsRadially) {
  auto* chat = Only<ChatView>();
  ASSERT_NE(chat, nullptr);
  ASSERT_EQ(chat->chatLines.size(), 6u);
  // Sender and message go in with one call and have to share slot 0, leaving slot 1 empty. The
  // search with find leaves open what else the line holds.
  chat->Addtext("ann: ", engine::Color{1, 1, 1, 1}, "hello", engine::Color{1, 1, 1, 1}, false);
  EXPECT_NE(chat->chatLines[0]->text.find("hello"), std::string::npos);
  EXPECT_EQ(chat->chatLines[1]->text, "") << "one line, one slot";
  auto* typing = Only<KeyboardStringBuilder>();
  std::vector<KeyboardKey*> keys;
  engine::FindAll(keys, true);
  // The 26 is a lower bound for the letters alone. Each key found must point at the single
  // builder, since a key tied to another one would not type into this chat's line.
  EXPECT_GE(keys.size(), 26u) << "the chat types on the drawn keyboard";
  for (KeyboardKey* key : keys) EXPECT_EQ(key->stringBuilder.Get(), typing);

  auto* portal = Only<OpenTeamPortalButton>();
  ASSERT_NE(portal, nullptr);
  ASSERT_TRUE(portal->button && portal->cooldownImage && portal->animation);
  EXPECT_EQ(portal->cooldownImage->type, engine::ui::ImageType::Filled);
  EXPECT_EQ(portal->cooldownImage->fillMethod, engine::ui::FillMethod::Radial360);
  EXPECT_GT(portal->animation->Length(), 0.0f) << "an attention clip";
  // Passing through hidden first makes the next call a real change of state, whatever state the
  // scene left the button in.
  portal->SetState(PortalButtonState::hidden);
  portal->SetState(PortalButtonState::normal);
  EXPECT_TRUE(portal->animation->IsPlaying()) << "entering ready draws attention";
}

// The returned text becomes the end of the test's name. A third mode added to the list would also
// be called "pvp", and googletest refuses duplicate names, so the lambda has to grow with the
// list.
INSTANTIATE_TEST_SUITE_P(BothModes, GameplayContentTest, ::testing::Values(GameMode::coop, GameMode::pvp),
                         [](const auto& info) { return info.param == GameMode::coop ? "coop" : "pvp"; });

// The drawn keyboard: letters type, shift raises one letter, the symbols key
// swaps the pages and OK hands the line out.
TEST(OnScreenKeyboardContent, TheTemplatesKeysTypeShiftSwapPagesAndSubmit) {
  // This test does not use the fixture, so it makes its own world and enters its scope before
  // anything is registered or created.
  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::RegisterComponents();
  engine::Object* root = engine::InstantiateTemplate("UI/OnScreenKeyboard");
  ASSERT_NE(root, nullptr);
  world.Step(0.02f);
  auto* builder = root->GetComponent<KeyboardStringBuilder>();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->characterLimit, 30);
  ASSERT_NE(builder->uiInput.Get(), nullptr);
  std::vector<KeyboardKey*> keys;
  root->GetComponentsInChildren(keys, true);
  // Returns the first matching key of this builder, or null. With a special kind given, the typed
  // text is ignored, so callers pass an empty one. The key's text is compared at each call, so a
  // lookup made after shift or a page change sees what the keys hold at that moment.
  auto find = [&](const std::string& typed, SpecialKey special = SpecialKey::none) -> KeyboardKey* {
    for (KeyboardKey* k : keys)
      if (k->stringBuilder.Get() == builder &&
          (special == SpecialKey::none ? !k->isSpecialKey && k->key == typed
                                       : k->isSpecialKey && k->specialKeyType == special))
        return k;
    return nullptr;
  };
  int letters = 0;
  for (char c = 'a'; c <= 'z'; ++c) letters += find(std::string(1, c)) ? 1 : 0;
  EXPECT_EQ(letters, 26);
  for (SpecialKey s :
       {SpecialKey::shift, SpecialKey::ok, SpecialKey::del, SpecialKey::symbols, SpecialKey::clear})
    EXPECT_NE(find("", s), nullptr) << engine::EnumName(s);

  // The ASSERT leaves only this lambda: a missing key fails the test, but the presses after it
  // still run.
  auto press = [&](KeyboardKey* k) {
    ASSERT_NE(k, nullptr);
    k->OnPointerDown();
    k->OnPointerUp();
  };
  // After shift, "A" is typed and then "b" is looked up in lower case, giving "Ab"; a shift that
  // stayed on would give a second capital.
  press(find("", SpecialKey::shift));
  press(find("A"));
  press(find("b"));
  EXPECT_EQ(builder->TypedText(), "Ab") << "shift raises one letter";
  press(find("", SpecialKey::symbols));
  ASSERT_EQ(builder->symbolsTab.size(), 1u);
  EXPECT_TRUE(builder->symbolsTab[0]->ActiveSelf());
  EXPECT_FALSE(builder->lettersTab[0]->ActiveSelf());
  // The digit is added to the text typed on the letters page, so swapping pages must not clear the
  // line: "Ab" becomes "Ab1".
  press(find("1"));
  std::string submitted;
  builder->OnSubmit.Add([&](const std::string& s) { submitted = s; });
  press(find("", SpecialKey::ok));
  EXPECT_EQ(submitted, "Ab1");
}

}  // namespace
}  // namespace orvane::gralmok
