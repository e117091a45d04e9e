// The developer tools controller: what it tells the console about logins
// and failed saves, the tools' canvas around scene changes, and putting
// cooldowns back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/PlayerSkillDataHolder.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillTreesDataHolder.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::tools {
namespace {

using Type = cloud::CloudResult::CloudResultType;

// Builds a DeveloperToolsController in a running fixture and drives it from three sides: cloud
// events raised on the wrapper, scene and gameplay messages broadcast by name, and its own public
// fields. What it tells the outside is read from a console that stores the texts it is handed, in
// order. Each test goes through MakeTools, which relies on the fixture constructor having started
// the service, set the switches and built the cloud layer. A test that reads console_ must ask
// MakeTools for a console, since the pointer is null otherwise.
class RecordingConsole : public engine::Component, public IDeveloperConsole {
 public:
  void OnLoginStatusChanged(std::string_view text) override { logins.emplace_back(text); }
  void OnSaveErrorChanged(std::string_view text) override { saveErrors.emplace_back(text); }
  std::vector<std::string> logins, saveErrors;
};

class DeveloperToolsControllerTest : public cloud::test::ClientFixture {
 protected:
  DeveloperToolsControllerTest() {
    StartInProcessService();
    SetSwitches(true, true, true, true);
    Restart();
  }
  // The controller on its own object, with the console elsewhere or nowhere.
  DeveloperToolsController* MakeTools(bool withConsole) {
    // The console is made first and on another object, so the controller has to find it beyond its
    // own components.
    if (withConsole) console_ = engine::Object::Create("Console")->AddComponent<RecordingConsole>();
    engine::Object* o = engine::Object::Create("Tools");
    canvas_ = o->AddComponent<engine::ui::Canvas>();
    auto* tools = o->AddComponent<DeveloperToolsController>();
    tools->toolsCanvas = canvas_;
    // toolsCanvas is assigned before this frame, so the controller already has its canvas when the
    // frame runs.
    Frames(1);
    return tools;
  }
  // The event is raised directly and no save is attempted. Wrapper() is asked for on each call
  // instead of being kept, which the test that restarts the layer between two failures depends on.
  void FailSave(Type type) { Wrapper().Actions().OnSaveError.Invoke(cloud::CloudResult(type, "failed", 1)); }

  RecordingConsole* console_ = nullptr;
  engine::ui::Canvas* canvas_ = nullptr;
};

TEST_F(DeveloperToolsControllerTest, SaveErrorsAreCountedWithTheLastType) {
  DeveloperToolsController* tools = MakeTools(true);
  EXPECT_FALSE(console_->Enabled()) << "the console's frame step waits until something enables it";
  FailSave(Type::InternetConnection);
  FailSave(Type::InternetConnection);
  FailSave(Type::WrongPassword);
  EXPECT_EQ(tools->saveErrorCount, 3);
  // Each text is the running count, a comma and the type's name. The count spans the types: the
  // first WrongPassword is reported as 3, not as 1.
  EXPECT_EQ(console_->saveErrors,
            (std::vector<std::string>{"1,InternetConnection", "2,InternetConnection", "3,WrongPassword"}));
}

TEST_F(DeveloperToolsControllerTest, WithoutAConsoleErrorsAreOnlyCounted) {
  DeveloperToolsController* tools = MakeTools(false);
  EXPECT_EQ(tools->Console(), nullptr);
  FailSave(Type::WrongPassword);
  // A login success also has to pass with no console to show it on, and must leave the count of
  // save errors at 1.
  Wrapper().Actions().OnLoginEmailSuccess.Invoke();
  EXPECT_EQ(tools->saveErrorCount, 1);
}

TEST_F(DeveloperToolsControllerTest, ProfileIdIsTheStoredOneUntilConnected) {
  MakeTools(true);
  Wrapper().Actions().OnLoginEmailSuccess.Invoke();
  ASSERT_EQ(console_->logins.size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // the prefix.
  EXPECT_EQ(console_->logins[0].rfind("stored:", 0), 0u) << console_->logins[0];

  // The watch is placed before connecting, so an answer cannot arrive unseen.
  auto started = Watch(Wrapper().Actions().OnStartSuccess, Wrapper().Actions().OnStartError);
  Wrapper().ConnectOnAppStart();
  Wait(*started);
  ASSERT_TRUE(started->Succeeded());
  ASSERT_EQ(console_->logins.size(), 2u) << "the start's success shows the identifier";
  EXPECT_EQ(console_->logins[1], cloud::CloudStatus::GetProfileID(false));
  EXPECT_FALSE(console_->logins[1].empty());
  // npos here says only that the text does not begin with the prefix.
  EXPECT_EQ(console_->logins[1].rfind("stored:", 0), std::string::npos);

  Wrapper().Actions().OnLogoutEmailError.Invoke(cloud::CloudResult(Type::Orvane, "no", 2));
  EXPECT_EQ(console_->logins.size(), 3u) << "errors show the identifier as well";
}

TEST_F(DeveloperToolsControllerTest, ACloudLayerThatComesLaterIsListenedTo) {
  // The fixture constructor has already built a layer. It is dropped so that the controller starts
  // with no cloud events to attach to.
  DropLayer();
  DeveloperToolsController* tools = MakeTools(true);
  Restart();  // the scene with the cloud layer loads after the tools started
  FailSave(Type::WrongPassword);
  EXPECT_EQ(tools->saveErrorCount, 1);
  Restart();  // and a new layer replaces the old one
  // Exactly one more entry is expected, numbered 2. A controller that stayed on the old layer
  // would add nothing, and one attached twice to the new layer would add a third entry.
  FailSave(Type::SessionExpired);
  EXPECT_EQ(console_->saveErrors, (std::vector<std::string>{"1,WrongPassword", "2,SessionExpired"}));
}

TEST_F(DeveloperToolsControllerTest, DestroyedControllerLeavesNoHandler) {
  DeveloperToolsController* tools = MakeTools(true);
  // The object goes at once, so the events below fire without it. The console sits on its own
  // object and can still be read, while tools must not be used from here on.
  engine::DestroyImmediate(&tools->GetObject());
  FailSave(Type::WrongPassword);
  Wrapper().Actions().OnStartSuccess.Invoke();
  EXPECT_TRUE(console_->saveErrors.empty());
  EXPECT_TRUE(console_->logins.empty());
}

// The console's per-frame work runs while the tools are on screen.
TEST_F(DeveloperToolsControllerTest, CanvasAndConsoleShowAfterUnloadingAndHideOnLoadingOnlyWhenToldTo) {
  DeveloperToolsController* tools = MakeTools(true);
  using common::EnvironmentEventsLauncher;
  // Canvas and console are compared with the same expected value, so a change that switches one
  // without the other fails at the named step.
  const auto shown = [&](bool expected, const char* when) {
    EXPECT_EQ(canvas_->Enabled(), expected) << when;
    EXPECT_EQ(console_->Enabled(), expected) << when;
  };
  shown(false, "at start");
  // While keepCanvasOnSceneLoad is untouched, a load leaves the state it finds: hidden stays
  // hidden here, and shown stays shown after the unload.
  common::Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  shown(false, "first load");
  common::Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  shown(true, "after unloading");
  common::Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  shown(true, "kept on a scene load");
  tools->keepCanvasOnSceneLoad = false;
  common::Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  shown(false, "not kept");
  // Both are already hidden, so this shows that an unload, which made them visible earlier, no
  // longer does so with the tools off.
  tools->toolsEnabled = false;
  common::Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  shown(false, "tools off");
}

TEST_F(DeveloperToolsControllerTest, GameplayFinishedCarriesEachEndOfGameplayWithItsReason) {
  DeveloperToolsController* tools = MakeTools(false);
  std::vector<gralmok::QuitReason> heard;
  // The listener sits on the controller's own event, while the broadcasts below go out under a
  // message name. A reason reaches the list only if the controller passes it on.
  tools->gameplayFinished.Add([&](gralmok::QuitReason reason) { heard.push_back(reason); });
  common::Messenger<gralmok::QuitReason>::Broadcast("flowEvent_gameplayFinished",
                                                    gralmok::QuitReason::NetworkError);
  common::Messenger<gralmok::QuitReason>::Broadcast("flowEvent_gameplayFinished",
                                                    gralmok::QuitReason::QuitButton);
  EXPECT_EQ(heard, (std::vector<gralmok::QuitReason>{gralmok::QuitReason::NetworkError,
                                                     gralmok::QuitReason::QuitButton}));
  engine::DestroyImmediate(&tools->GetObject());
  common::Messenger<gralmok::QuitReason>::Broadcast("flowEvent_gameplayFinished", gralmok::QuitReason::IAP);
  EXPECT_EQ(heard.size(), 2u) << "a destroyed controller no longer listens";
}

TEST_F(DeveloperToolsControllerTest, NormalCooldownsComeBackOnlyFromShortCooldowns) {
  DeveloperToolsController* tools = MakeTools(false);
  gralmok::SkillData* skill = nullptr;
  gralmok::SkillParameterData* cooldown = nullptr;
  // The first parameter named Cooldown is kept, as the test for null skips later ones. It is taken
  // by reference, so the pointer leads to the held data and not to a copy.
  for (gralmok::SkillData* s : gralmok::SkillConfigs::Current().HeldSkillData())
    for (gralmok::SkillParameterData& p : s->SkillParameters())
      if (!cooldown && p.ParameterName() == "Cooldown") {
        skill = s;
        cooldown = &p;
      }
  ASSERT_NE(cooldown, nullptr) << "a shipped skill has a cooldown";
  const float normal = cooldown->BaseValue();
  // The saved value is entered by hand under the skill's id, and shortCooldownsOn stays false.
  // That separates having a saved value from being in short mode.
  tools->savedCooldowns[skill->SkillID()] = normal;
  cooldown->SetBaseValue(0.1f);

  // The capture covers both calls: the first must log nothing, the second must log a line with the
  // marker checked at the end.
  logging::Capture capture;
  tools->UseNormalSkillColldowns();
  EXPECT_FLOAT_EQ(cooldown->BaseValue(), 0.1f) << "short cooldowns were not in force";
  EXPECT_TRUE(capture.Lines().empty());

  // With the flag set, the same call writes the saved value back and clears the flag.
  tools->shortCooldownsOn = true;
  tools->UseNormalSkillColldowns();
  EXPECT_FLOAT_EQ(cooldown->BaseValue(), normal);
  EXPECT_FALSE(tools->shortCooldownsOn);
  EXPECT_TRUE(capture.Contains("temp: "));
}

TEST_F(DeveloperToolsControllerTest, ShortCooldownsAreATenthAndComeBackWhole) {
  DeveloperToolsController* tools = MakeTools(false);
  // The normal values are noted before the switch, because afterwards the parameters hold only the
  // shortened ones.
  std::vector<std::pair<gralmok::SkillParameterData*, float>> cooldowns;
  for (gralmok::SkillData* s : gralmok::SkillConfigs::Current().HeldSkillData())
    if (auto* p = const_cast<gralmok::SkillParameterData*>(s->FindParameter("Cooldown")))
      cooldowns.emplace_back(p, p->BaseValue());
  ASSERT_FALSE(cooldowns.empty());
  tools->UseShortSkillCooldowns();
  // If this call saved again, it would save the shortened value: a cooldown of 5 would be stored
  // as 0.5, and 0.5 would come back as normal.
  tools->UseShortSkillCooldowns();  // a second switch keeps the normal values saved
  EXPECT_TRUE(tools->shortCooldownsOn);
  for (const auto& [p, normal] : cooldowns) EXPECT_FLOAT_EQ(p->BaseValue(), normal * 0.1f);
  tools->UseNormalSkillColldowns();
  for (const auto& [p, normal] : cooldowns) EXPECT_FLOAT_EQ(p->BaseValue(), normal);
}

}  // namespace
}  // namespace orvane::tools
