/*
 * Walks through the developer console and then the cloud test screen as a small state machine,
 * moved on by one AfterFrame call per frame. A step looks up its objects afresh, because a scene
 * load lies between the console and the test screen, then acts or waits and names the step that
 * follows. Waits count frames and game time from the last Enter. A failure ends the visit at once,
 * since Finished is true from then on.
 */
#include "DeveloperToolsVisit.hpp"

#include <cstdio>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/tools/console/DevConsole.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "orvane/tools/testscreen/MockConnectionController.hpp"

namespace gralmok {
namespace {
// Frames a step waits so that what it pressed or loaded has started.
constexpr int kSettleFrames = 3;

// No controller, no console and a console of another type all come back as null, so callers have
// one case to check.
orvane::tools::DevConsole* FindConsole() {
  if (!orvane::tools::DeveloperToolsController::hasInstance()) return nullptr;
  return dynamic_cast<orvane::tools::DevConsole*>(
      orvane::tools::DeveloperToolsController::Instance()->Console());
}

// A missing label reads as "?", so the report line is printed whole even when a field is not wired
// up.
std::string TextOf(const engine::ui::Text* text) { return text ? text->DisplayedText() : std::string("?"); }
std::string TextOf(const engine::ui::InputField* field) {
  return field ? field->GetText() : std::string("?");
}

orvane::tools::MockConnectionController* FindCloudScreen() {
  return engine::FindFirst<orvane::tools::MockConnectionController>();
}
}  // namespace

double DeveloperToolsVisit::Now() const { return world_.GetTime().time; }

void DeveloperToolsVisit::Print(const std::string& line) const {
  std::printf("gralmok: [%.2f s] %s\n", Now(), line.c_str());
  std::fflush(stdout);
}

// Restarts both counts. Steps that do not wait are set through step_ directly and leave the old
// counts standing, so a new step that waits must be entered through here.
void DeveloperToolsVisit::Enter(Step next) {
  step_ = next;
  since_ = Now();
  frames_ = 0;
}

void DeveloperToolsVisit::Fail(std::string why) {
  failed_ = true;
  Print("developer tools visit failed: " + why);
}

void DeveloperToolsVisit::AfterFrame() {
  if (Finished()) return;
  // Counted before the switch: the first frame after Enter sees 1, so the console is read on the
  // third frame after its button was pressed.
  ++frames_;
  switch (step_) {
    case Step::OpenConsole: {
      orvane::tools::DevConsole* console = FindConsole();
      engine::ui::Button* button = console ? console->visibilityButton.Get() : nullptr;
      if (!button) return Fail("no developer console with a visibility button");
      button->Press();
      Enter(Step::ReadConsole);
      return;
    }
    case Step::ReadConsole: {
      if (frames_ < kSettleFrames) return;
      orvane::tools::DevConsole* console = FindConsole();
      if (!console || !console->on) return Fail("the console did not open on its button");
      Print("developer console open: profile id \"" + TextOf(console->profileId.Get()) + "\", points " +
            TextOf(console->pointsLabel.Get()) + ", gems " + TextOf(console->gemsLabel.Get()) +
            ", failed saves " + TextOf(console->errorCnt.Get()));
      step_ = Step::LoadCloudScreen;
      return;
    }
    case Step::LoadCloudScreen:
      engine::Scenes::Of(world_).Load(kCloudTestScene);
      Enter(Step::AwaitCloudScreen);
      return;
    case Step::AwaitCloudScreen: {
      orvane::tools::MockConnectionController* screen = FindCloudScreen();
      // The frame count comes first because a screen that has just appeared may not have begun its
      // work and would look idle. With 3 settle frames the fourth frame is the earliest to pass.
      if (screen && frames_ > kSettleFrames && !screen->IsBusy()) {
        Print("cloud test screen: status \"" + TextOf(screen->debugField.Get()) + "\"");
        step_ = Step::PressConnect;
      } else if (Now() - since_ > kStepTimeout) {
        Fail(screen ? "the cloud test screen stayed busy" : "no cloud test screen after loading it");
      }
      return;
    }
    case Step::PressConnect: {
      engine::Object* object = engine::FindObject(kConnectButton);
      engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
      if (!button || !object->ActiveInHierarchy()) {
        // Connected on start already: the screen offers the game instead.
        Print("cloud test screen: already connected, no Connect to press");
        step_ = Step::Done;
        return;
      }
      button->Press();
      Enter(Step::AwaitConnect);
      return;
    }
    case Step::AwaitConnect: {
      orvane::tools::MockConnectionController* screen = FindCloudScreen();
      // The screen was there when Connect was looked for, so its absence is a failure at once and
      // not something to wait for.
      if (!screen) return Fail("the cloud test screen went away");
      if (frames_ > kSettleFrames && !screen->IsBusy()) {
        Print(std::string("cloud test screen: Connect pressed, ") +
              (screen->ConnectedOnStart() ? "connected" : "not connected") + ", status \"" +
              TextOf(screen->debugField.Get()) + "\"");
        step_ = Step::Done;
      } else if (Now() - since_ > kStepTimeout) {
        // The cast makes the text read "15 s" and not "15.000000 s".
        Fail("Connect brought no answer within " + std::to_string(static_cast<int>(kStepTimeout)) + " s");
      }
      return;
    }
    case Step::Done:
      return;
  }
}

}  // namespace gralmok
