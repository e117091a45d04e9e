// The developer console's gifts, switches, region reconnection and the
// regeneration fields it reads while open.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/game/config/NetworkRegionConfig.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/network/connection/NetworkConnector.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/tools/console/DevConsole.hpp"
#include "orvane/tools/console/DevRegionBtn.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/RoomClient.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::tools {
namespace {

TEST(DevConsoleGiveAmount, GrowsWithTheBalanceByPowersOfTen) {
  struct Case {
    int balance, base, digits;
    float multiplier;
    int expected;
  };
  // The gift starts at the base and grows tenfold for each power of ten the balance reaches beyond
  // the given digits. With base 10 and digits 1, a balance of 150 gives 100 and 1000 gives 1000;
  // with base 1000 and digits 3, 9999 still gives 1000. The multiplier counts in whole steps only,
  // so 2.7 doubles 100 to 200 and 0.5 gives nothing.
  const Case cases[] = {
      {0, 10, 1, 1.0f, 10},
      {99, 10, 1, 1.0f, 10},
      {150, 10, 1, 1.0f, 100},
      {1000, 10, 1, 1.0f, 1000},
      {9999, 1000, 3, 1.0f, 1000},
      {10000, 1000, 3, 1.0f, 10000},
      {100000, 1000, 3, 1.0f, 100000},
      {150, 10, 1, 2.7f, 200},
      {0, 1000, 3, 0.5f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DevConsole::GiveAmount(c.balance, c.base, c.digits, c.multiplier), c.expected)
        << c.balance << " x" << c.multiplier;
}

// A console with only the controls these tests need, built by hand on top of the analytics
// fixture, which supplies the player and the statistics.
class DevConsoleTest : public gralmok::AnalyticsFixture {
 protected:
  // The root stays inactive while the console's fields are assigned, so the console does not start
  // with half of them unset. Tests that need it running activate it through Open or on their own;
  // the others call its methods directly.
  DevConsoleTest() {
    tools_ = engine::Object::Create("Tools")->AddComponent<DeveloperToolsController>();
    root_ = engine::Object::Create("Console");
    root_->SetActive(false);
    root_->AddComponent<engine::ui::RectTransform>();
    console_ = root_->AddComponent<DevConsole>();
    console_->legitProgressToggle = Child<engine::ui::Toggle>("Legit");
    console_->regenStart = Child<engine::ui::InputField>("RegenStart");
    console_->regenTime = Child<engine::ui::InputField>("RegenTime");
    console_->pointsLabel = Child<engine::ui::Text>("Points");
    console_->gemsLabel = Child<engine::ui::Text>("Gems");
  }
  // Parents the control to the root, so it becomes active together with the console.
  template <class T>
  T* Child(const char* name) {
    return engine::Object::Create(name, &root_->GetTransform())->AddComponent<T>();
  }
  // Opened, and enabled again after the tools controller's start disabled it.
  void Open() {
    // Visibility is changed before the first frame, because in that frame the tools controller
    // starts and disables the console. The console stays open through this and only has to be
    // enabled again. A failed assertion here leaves this helper, not the calling test.
    root_->SetActive(true);
    console_->ChangeVisibility();
    world_.Step(0.02f);
    ASSERT_FALSE(console_->Enabled());
    console_->SetEnabled(true);
  }
  gralmok::PlayerRPGController& Player() {
    return gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  }
  // Spends the whole balance and then adds the wanted one, so the result does not depend on what
  // the player started with. Neither step counts as a gift in the statistics.
  void SetBalance(const char* currency, int value) {
    Player().SpendCurrency(currency, Player().GetCurrencyValue(currency));
    Player().AddCurrency(currency, value);
  }

  DeveloperToolsController* tools_ = nullptr;
  engine::Object* root_ = nullptr;
  DevConsole* console_ = nullptr;
};

TEST_F(DevConsoleTest, GiftsAddToTheBalanceAndCountOnlyWhenLegit) {
  Open();
  // A balance of 150 earns a gift of 100. With the legit switch off the statistic stays at 0, and
  // the label already offers the next gift, worked out from 250.
  SetBalance("gems", 150);
  console_->AddGems();
  EXPECT_EQ(Player().GetCurrencyValue("gems"), 250);
  EXPECT_EQ(Statistics().GetStat("gemsReceived"), 0);
  EXPECT_EQ(console_->gemsLabel->text, "Add 100 gems");

  console_->legitProgressToggle->SetIsOn(true);
  // 9999 is just below the next step, so the gift is 1000. The new balance of 10999 has passed
  // 10000, and the label therefore offers 10000 next.
  SetBalance("points", 9999);
  console_->AddPoints();
  EXPECT_EQ(Player().GetCurrencyValue("points"), 10999);
  EXPECT_EQ(Statistics().GetStat("pointsBought"), 1000);
  EXPECT_EQ(console_->pointsLabel->text, "Add 10000 points");
  // The statistic reads 100 and not 200, because the first gift of gems was made before the switch
  // was on.
  console_->AddGems();
  EXPECT_EQ(Statistics().GetStat("gemsReceived"), 100);
}

TEST_F(DevConsoleTest, ExperienceGiftIsHalfALevelWithItsPointsAndAnHourWhenLegit) {
  Open();
  console_->legitProgressToggle->SetIsOn(true);
  // Emptied so that the balance afterwards equals the points that came with the experience.
  SetBalance("points", 0);
  // Both expected amounts are worked out before the gift, since the experience it adds can change
  // what the next level needs. The check that follows makes sure a zero gift cannot pass
  // unnoticed.
  const int experience = Player().ExpForNextLevel() / 2;
  ASSERT_GT(experience, 0);
  const int points = gralmok::ProgressionFormulas::GetPointsForExp(static_cast<float>(experience));
  const int expBefore = Player().ExpPoints();
  console_->AddExp();
  EXPECT_EQ(Player().ExpPoints(), expBefore + experience);
  EXPECT_EQ(Player().GetCurrencyValue("points"), points);
  EXPECT_EQ(Statistics().GetStat("pointsBought"), points);
  // The hour is counted in seconds.
  EXPECT_EQ(Statistics().GetStat("gameplayTime"), 3600);
}

TEST_F(DevConsoleTest, PlayerTypeZeroSelectsTheBot) {
  console_->PlayerType(0);
  EXPECT_TRUE(tools_->useAutoplayBot);
  console_->PlayerType(1);
  EXPECT_FALSE(tools_->useAutoplayBot);
  console_->RestartGame();
  EXPECT_TRUE(tools_->gameplayStarted);
}

TEST_F(DevConsoleTest, ResolutionIsAFactorOfTheSizeAtStart) {
  engine::Screen::Current().SetDisplay(1920, 1080, 400.0f);
  // The result is dropped; the call makes sure the quality controller exists while the screen
  // still has its full size. The factor then applies to 1920 by 1080 and gives 960 by 540, where
  // half of the later 800 by 600 would be 400 by 300. Full screen comes back on too, although the
  // resolution before it was windowed.
  quality::QualityController::Instance();
  engine::Screen::Current().SetResolution(800, 600, false);
  console_->SetResolution(0.5f);
  EXPECT_EQ(engine::Screen::Current().Width(), 960);
  EXPECT_EQ(engine::Screen::Current().Height(), 540);
  EXPECT_TRUE(engine::Screen::Current().FullScreen());
}

TEST_F(DevConsoleTest, RegenerationFieldsKeepTheLastNumberWhileNotANumber) {
  Open();
  struct Step {
    const char* typed;
    float expected;
  };
  // The steps build on each other, starting from 10: each text that is not a number must leave the
  // value of the step before. Negative numbers are accepted, and "2.x" is refused as a whole, not
  // read as 2.
  const Step steps[] = {{"", 10.0f}, {"-", 10.0f}, {"1.5", 1.5f}, {"", 1.5f}, {"-2", -2.0f}, {"2.x", -2.0f}};
  logging::Capture capture;
  for (const Step& s : steps) {
    console_->regenStart->SetText(s.typed);
    // The fields are read once a frame, so typed text has no effect until the world has stepped.
    // The time field is never typed into and must keep its 0.033.
    world_.Step(0.02f);
    EXPECT_FLOAT_EQ(tools_->regenerationStart, s.expected) << '"' << s.typed << '"';
    EXPECT_FLOAT_EQ(tools_->regenerationTime, 0.033f);
  }
  // Leaving out the first letter matches both "Error" and "error" in the log.
  EXPECT_FALSE(capture.Contains("rror"));
}

// The same steps as in Open but without changing the visibility: the console is enabled yet
// closed, so the typed 3 is ignored and the start value of 10 remains.
TEST_F(DevConsoleTest, ClosedConsoleReadsNoFields) {
  root_->SetActive(true);
  world_.Step(0.02f);
  console_->SetEnabled(true);
  console_->regenStart->SetText("3");
  world_.Step(0.02f);
  EXPECT_FLOAT_EQ(tools_->regenerationStart, 10.0f);
}

// The console in a world with a room client on the in-process rooms.
class DevConsoleRegionTest : public ::testing::Test {
 protected:
  // Static because it supplies the initial value of a member, before the fixture is fully built.
  static rooms::EmbeddedRoomsDef Regions() {
    rooms::EmbeddedRoomsDef def;
    def.regions = {"eu", "us"};
    return def;
  }
  // The client joins the world before the console is created. The region buttons are then built
  // under an inactive root, so toggles, codes and labels are all set when activating it starts the
  // console.
  DevConsoleRegionTest() : client_(rooms_.ClientDefFor("dev", "dev")) {
    client_.AttachToWorld(world_);
    engine::Object* root = engine::Object::Create("Console");
    root->SetActive(false);
    auto* group =
        engine::Object::Create("Regions", &root->GetTransform())->AddComponent<engine::ui::ToggleGroup>();
    // Lets every toggle be off at once, which is the state that stands for no chosen region.
    group->allowSwitchOff = true;
    for (const char* region : {"eu", "us"}) {
      engine::Object* o = engine::Object::Create(region, &group->GetTransform());
      auto* toggle = o->AddComponent<engine::ui::Toggle>();
      toggle->SetGroup(group);
      auto* button = o->AddComponent<DevRegionBtn>();
      button->regionCode = region;
      button->label = o->AddComponent<engine::ui::Text>();
      toggles_.push_back(toggle);
    }
    console_ = root->AddComponent<DevConsole>();
    console_->regionToggleGroup = group;
    root->SetActive(true);
  }
  // The rooms advance before the world in each frame, so the components run after the rooms have
  // done their part.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      rooms_.Step(kDt);
      world_.Step(kDt);
    }
  }
  // Waits at most 600 frames, ten seconds of simulated time, and returns as soon as the client is
  // ready. The check after the loop covers the last step.
  bool StepUntilConnected() {
    for (int i = 0; i < 600; ++i) {
      if (client_.IsConnectedAndReady()) return true;
      Step(1);
    }
    return client_.IsConnectedAndReady();
  }
  static constexpr float kDt = 1.0f / 60.0f;

  // The client is built from the rooms and attached to the world, so it is declared after both and
  // destroyed before them.
  rooms::EmbeddedRooms rooms_{Regions()};
  engine::World world_;
  engine::World::Scope scope_{world_};
  rooms::RoomClient client_;
  std::vector<engine::ui::Toggle*> toggles_;
  DevConsole* console_ = nullptr;
};

TEST_F(DevConsoleRegionTest, ReconnectsToTheChosenRegionOnTheNextFrame) {
  network::NetworkFacade::Connect("eu");
  ASSERT_TRUE(StepUntilConnected());
  ASSERT_EQ(client_.CurrentRegion(), "eu");
  // Switching the toggle only records the wish to reconnect; the connector still names the old
  // region until the world has stepped.
  toggles_[1]->SetIsOn(true);  // bound to ToggleRegion
  EXPECT_EQ(network::NetworkFacade::GetConnector()->Region(), "eu") << "not before the next frame";
  Step(1);
  EXPECT_EQ(network::NetworkFacade::GetConnector()->Region(), "us");
  ASSERT_TRUE(StepUntilConnected());
  EXPECT_EQ(client_.CurrentRegion(), "us");
  // One more frame after the connection, so that the button labels catch up. The button of the
  // region left behind goes back to plain text.
  Step(1);
  EXPECT_EQ(toggles_[1]->GetComponent<DevRegionBtn>()->label->text, "<color=#00FF00>us</color>");
  EXPECT_EQ(toggles_[0]->GetComponent<DevRegionBtn>()->label->text, "eu");
}

// An empty region asks for the best one. The connector keeps the empty name, while the client
// reports the region it really ended up in.
TEST_F(DevConsoleRegionTest, NoActiveToggleConnectsToTheBestRegion) {
  EXPECT_EQ(console_->ChosenRegion(), "");
  console_->ToggleRegion();
  Step(1);
  EXPECT_EQ(network::NetworkFacade::GetConnector()->Region(), "");
  ASSERT_TRUE(StepUntilConnected());
  EXPECT_FALSE(client_.CurrentRegion().empty());
}

// Green marks the current region when connected and red marks it when not. Any other region stays
// uncoloured, even while connected.
TEST(DevRegionBtnLabel, ColouredOnlyForTheCurrentRegion) {
  DevRegionBtn button;
  button.regionCode = "eu";
  EXPECT_EQ(button.LabelText("eu", true), "<color=#00FF00>eu</color>");
  EXPECT_EQ(button.LabelText("eu", false), "<color=#FF0000>eu</color>");
  EXPECT_EQ(button.LabelText("us", true), "eu");
}

}  // namespace
}  // namespace orvane::tools

namespace orvane::tools {
namespace {

// The shipped tools template: its controls are wired to the console.
class DeveloperToolsTemplateTest : public gralmok::AnalyticsFixture {};

// Works through the controls of the template and not through the console's methods, so a button or
// toggle that lost its binding in the data fails here.
TEST_F(DeveloperToolsTemplateTest, VisibilityButtonOpensTheConsoleAndGiftsWork) {
  logging::Capture capture;
  engine::Object* root = engine::InstantiateTemplate("Developer/DeveloperTools");
  ASSERT_NE(root, nullptr);
  // The first frame lets the tools controller start, which leaves the console disabled and its
  // main panel hidden.
  world_.Step(0.02f);
  EXPECT_FALSE(capture.Contains(logging::Level::Error, "")) << "the template loads cleanly";
  auto* tools = root->GetComponent<DeveloperToolsController>();
  auto* console = root->GetComponentInChildren<DevConsole>(true);
  ASSERT_NE(tools, nullptr);
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(tools->Console(), console);
  EXPECT_FALSE(console->Enabled());
  EXPECT_FALSE(console->consoleMainPanel->ActiveSelf());

  console->visibilityButton->Press();
  EXPECT_TRUE(console->on);
  EXPECT_TRUE(console->consoleMainPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(console->GetComponent<engine::ui::RectTransform>()->SizeDelta().x, DevConsole::kOpenWidth);

  // The gift depends on the balance the player starts with, so the test asks only for an increase.
  const int gems =
      gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetCurrencyValue("gems");
  console->addGemsButton->Press();
  EXPECT_GT(gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetCurrencyValue("gems"),
            gems);

  // The toggle's place in the list is the player type it passes on: 0 turns the bot on and 1 turns
  // it off.
  console->playerTypeToggles[0]->SetIsOn(true);
  EXPECT_TRUE(tools->useAutoplayBot);
  console->playerTypeToggles[1]->SetIsOn(true);
  EXPECT_FALSE(tools->useAutoplayBot);
  EXPECT_EQ(console->ChosenRegion(), "");
  // The expected count follows the configured regions and has to change with them.
  EXPECT_EQ(console->regionToggleGroup->GetObject().GetTransform().ChildCount(), 1u)
      << "one per configured region";
}

}  // namespace
}  // namespace orvane::tools

namespace orvane::tools {
namespace {

// A console with just the log level toggles and the quality controls, for the switches that act on
// process-wide settings.
class DevConsoleSwitchesTest : public gralmok::AnalyticsFixture {
 protected:
  DevConsoleSwitchesTest() {
    engine::Object* root = engine::Object::Create("Console");
    root->SetActive(false);
    console_ = root->AddComponent<DevConsole>();
    // The order fixes the meaning of the index given to LogLevelType: 0 is Error, 2 is Warning, 3
    // is Log and 4 is Exception.
    for (const char* name : {"Error", "Assert", "Warning", "Log", "Exception"}) {
      auto* t = engine::Object::Create(name, &root->GetTransform())->AddComponent<engine::ui::Toggle>();
      console_->logLevelToggles.push_back(t);
    }
    auto* d = engine::Object::Create("Quality", &root->GetTransform())->AddComponent<engine::ui::Dropdown>();
    console_->qualityChange = d;
    console_->qualityLevel =
        engine::Object::Create("Level", &root->GetTransform())->AddComponent<engine::ui::Text>();
    root->SetActive(true);
    // The level names are set before the first frame, and the drop-down offers them without any
    // further call.
    engine::QualitySettings::Current().SetNames({"Low", "Medium", "High"});
    world_.Step(0.02f);
  }
  // The logger's level outlives the test. It is read when the members are initialised, before any
  // test changes it, and put back here so that later tests log as before.
  ~DevConsoleSwitchesTest() override { logging::SetLevel(previous_); }
  DevConsole* console_ = nullptr;
  logging::Level previous_ = logging::GetLevel();
};

TEST_F(DevConsoleSwitchesTest, LogTypesSetTheLoggerAndOpeningShowsTheCurrentOne) {
  const std::pair<int, logging::Level> cases[] = {{0, logging::Level::Error},
                                                  {2, logging::Level::Warn},
                                                  {3, logging::Level::Info},
                                                  {4, logging::Level::Critical}};
  for (const auto& [index, level] : cases) {
    console_->LogLevelType(index);
    EXPECT_EQ(logging::GetLevel(), level) << index;
  }
  console_->LogLevelType(2);
  console_->ChangeVisibility();  // opens and refreshes
  // These toggles share no group, so having exactly one of them on is the console's own doing.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(console_->logLevelToggles[i]->IsOn(), i == 2) << i;
  console_->LogLevelType(7);  // no such type: logged, nothing changes
  EXPECT_EQ(logging::GetLevel(), logging::Level::Warn);
}

// The level is set by its index, and the text shows that index, "2", and not the name High.
TEST_F(DevConsoleSwitchesTest, QualityDropDownOffersTheLevelsAndSetsTheChosenOne) {
  EXPECT_EQ(console_->qualityChange->options, (std::vector<std::string>{"Low", "Medium", "High"}));
  console_->qualityChange->SetValue(2);
  EXPECT_EQ(engine::QualitySettings::Current().Level(), 2);
  EXPECT_EQ(console_->qualityLevel->text, "2");
}

}  // namespace
}  // namespace orvane::tools
