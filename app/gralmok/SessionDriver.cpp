/*
 * Plays a whole session through the game's own buttons and fields and checks that its stages come
 * in order. Notifications from the scenes, the network, the cloud and the messenger report stages
 * through Reach, while AfterFrame does the presses, polls what has no notification and watches the
 * time limit. Both sides share next_, the one stage now expected. Attach has to run before the
 * first scene loads, because its listener is what reports that scene. A failure is kept as a flag
 * with its reason, and AfterFrame prints it together with the last known error.
 */
#include "SessionDriver.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "CloudStartWatcher.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/localization/Localize.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/game/customization/CharacterTypeController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/input/AutoplayBotBehavior.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "orvane/tools/controller/DevelopmentBuildOnly.hpp"
#include "rooms/Room.hpp"
#include "rooms/RoomClient.hpp"

namespace gralmok {
namespace {
constexpr const char* kMenuScene = "Menu";
constexpr const char* kCustomizationScene = "Customization";
// Paths of objects as FindObject takes them. Renaming an object in the scene without changing its
// path here makes the press fail the session.
constexpr const char* kMenuPlay = "Menu/PlayButton";
// A player looking at the privacy policy before playing: its link and report.
constexpr const char* kMenuPrivacy = "Menu/Links/Privacy";
constexpr const char* kCustomizationPlay = "Customization/PlayButton";
constexpr const char* kNicknameField = "Customization/Nickname";
constexpr const char* kNextType = "Customization/CharacterType/NextType";
constexpr const char* kQuitButton = "GameplayHUD/HUDCanvas/QuitButton";
// Frames between a scene's arrival and the press, so its components have started.
constexpr int kPressDelayFrames = 2;

// Looks the value up among the enum's own entries, and a value with no entry reads "unknown".
// Callers copy the view into a string before handing it to printf, which needs a terminated text.
std::string_view QuitReasonName(orvane::gralmok::QuitReason reason) {
  for (const auto& entry : EngineEnumEntries(reason))
    if (entry.value == reason) return entry.name;
  return "unknown";
}
}  // namespace

// These names go into the stage lines, the timeout message and the summary. The last return serves
// a value outside the enum.
const char* SessionDriver::StageName(Stage stage) {
  switch (stage) {
    case Stage::FirstScene:
      return "first scene";
    case Stage::Services:
      return "services";
    case Stage::CloudStart:
      return "cloud start";
    case Stage::Menu:
      return "menu";
    case Stage::Customisation:
      return "customisation";
    case Stage::RoomJoined:
      return "room joined";
    case Stage::GameplayActive:
      return "gameplay active";
    case Stage::RoomOpen:
      return "room open";
    case Stage::RoomLeft:
      return "room left";
    case Stage::BackInCustomisation:
      return "back in customisation";
    case Stage::Done:
      return "done";
  }
  return "unknown";
}

// The room client may be null: the player count is then 0, and the room open stage cannot be
// reached.
SessionDriver::SessionDriver(engine::World& world, const rooms::RoomClient* rooms, Def def)
    : world_(world), rooms_(rooms), def_(def) {}

SessionDriver::~SessionDriver() {
  // The messenger and the singletons below are looked up without naming a world, so the driver's
  // world is put in scope first.
  engine::World::Scope scope(world_);
  engine::Scenes::Of(world_).SceneLoaded().Remove(sceneLoadedId_);
  orvane::common::Messenger<>::RemoveListener("GameplayInitialized", gameplayInitializedId_);
  // The callbacks and the cloud wrapper may be gone by now, so each is asked for before its
  // handlers are removed.
  if (orvane::network::NetworkCallbacks::hasInstance()) {
    auto* cb = orvane::network::NetworkCallbacks::Instance();
    cb->JoinedRoom.Remove(joinedId_);
    cb->LeftRoom.Remove(leftId_);
  }
  if (orvane::cloud::CloudDataWrapper::hasInstance()) {
    auto& actions = orvane::cloud::CloudDataWrapper::Instance()->Actions();
    actions.OnStartSuccess.Remove(startSuccessId_);
    actions.OnStartError.Remove(startErrorId_);
    actions.OnSaveError.Remove(saveErrorId_);
    actions.OnForceSaveError.Remove(forceSaveErrorId_);
    actions.OnResumeError.Remove(resumeErrorId_);
  }
}

double SessionDriver::Now() const { return world_.GetTime().time; }

// Subscribes to what can be heard from the start. The cloud's actions are left to OnSceneLoaded,
// which adds them when the services scene arrives.
void SessionDriver::Attach() {
  sceneLoadedId_ = engine::Scenes::Of(world_).SceneLoaded().Add(
      [this](engine::Scene scene, engine::LoadMode) { OnSceneLoaded(scene.Name()); });
  gameplayInitializedId_ =
      orvane::common::Messenger<>::AddListener("GameplayInitialized", [this] { OnGameplayInitialized(); }).id;
  auto* cb = orvane::network::NetworkCallbacks::Instance();
  joinedId_ = cb->JoinedRoom.Add([this] { OnJoinedRoom(); });
  leftId_ = cb->LeftRoom.Add([this] { OnLeftRoom(); });
}

void SessionDriver::Reach(Stage stage, const std::string& detail) {
  // A stage that is repeated, early or late is dropped without a word, and after a failure nothing
  // counts any more. Callers can thus report whatever they see and leave the order to this line.
  if (failed_ || stage != next_) return;
  reached_.push_back({stage, Now()});
  // The time limit in AfterFrame counts from here, so each stage gets its full allowance.
  lastStageTime_ = Now();
  // Relies on the enum listing the stages in the order of play with no gaps. A new stage must be
  // put in its place there and be reported by something, or the session waits for it until the
  // limit.
  next_ = static_cast<Stage>(static_cast<int>(stage) + 1);
  std::printf("gralmok: [%.2f s] %s%s%s\n", Now(), StageName(stage), detail.empty() ? "" : ": ",
              detail.c_str());
  std::fflush(stdout);
}

void SessionDriver::OnSceneLoaded(const std::string& name) {
  if (name == kFirstScene) {
    Reach(Stage::FirstScene, name);
  } else if (name == kServicesScene) {
    Reach(Stage::Services, "loaded next to the first scene");
    // The cloud layer lives in the services scene: its start notifications
    // can be heard from now on.
    auto& actions = orvane::cloud::CloudDataWrapper::Instance()->Actions();
    startSuccessId_ = actions.OnStartSuccess.Add([this] { OnCloudStartSucceeded(); });
    startErrorId_ = actions.OnStartError.Add(
        [this](const orvane::cloud::CloudResult& result) { OnCloudStartFailed(result.ToString()); });
    // A failed save or resume is what a stuck session most likely waits on.
    saveErrorId_ = actions.OnSaveError.Add([this](const orvane::cloud::CloudResult& result) {
      NoteCloudError("cloud save", result.ToString());
    });
    forceSaveErrorId_ = actions.OnForceSaveError.Add([this](const orvane::cloud::CloudResult& result) {
      NoteCloudError("cloud forced save", result.ToString());
    });
    resumeErrorId_ = actions.OnResumeError.Add([this](const orvane::cloud::CloudResult& result) {
      NoteCloudError("cloud resume", result.ToString());
    });
  } else if (name == kMenuScene) {
    Reach(Stage::Menu, "pressing " + std::string(kMenuPlay));
    // The press is left to AfterFrame. With a delay of 2 the first call counts down to 1 and the
    // second to 0, and that one presses.
    pendingPress_ = kMenuPlay;
    pressDelayFrames_ = kPressDelayFrames;
  } else if (name == kCustomizationScene) {
    // This scene comes twice in a session, before the room and after it, and next_ tells which
    // visit it is.
    if (next_ == Stage::Customisation) {
      // Set on the first visit, ahead of the gameplay start that reads it.
      SetAutoplaySwitch();
      Reach(Stage::Customisation, std::string("typing a name, stepping the type, pressing Play and ") +
                                      (def_.arena ? "Arena" : "Hunting"));
      // Zero starts the steps in CustomisationStep; a negative value means none are due.
      customisationSteps_ = 0;
      pressDelayFrames_ = kPressDelayFrames;
    } else if (next_ == Stage::BackInCustomisation) {
      const auto reason = orvane::gralmok::GlobalFlowController::Instance()->LastReasonQuit();
      Reach(Stage::BackInCustomisation, "quit reason " + std::string(QuitReasonName(reason)));
      // Done has no event of its own, so coming back here is what completes the session.
      next_ = Stage::Done;
    }
  }
}

void SessionDriver::NoteCloudError(const char* what, const std::string& result) {
  cloudError_ = std::string(what) + ": " + result;
  // Remembers which error line was the latest logged at this moment, so LastError can tell whether
  // another came after the report.
  logErrorAtCloudError_ = def_.lastError ? def_.lastError() : std::string();
}

std::string SessionDriver::LastError() const {
  // Whichever came last: an error line logged after the cloud's report, or the report.
  const std::string logged = def_.lastError ? def_.lastError() : std::string();
  // If the log held "A" at the cloud's report and still holds "A", the report is the newer and
  // wins; if it now holds "B", that line wins. With no report at all, whatever was logged is
  // returned.
  if (!logged.empty() && (cloudError_.empty() || logged != logErrorAtCloudError_)) return logged;
  return cloudError_.empty() ? "none" : cloudError_;
}

void SessionDriver::OnCloudStartSucceeded() {
  Reach(Stage::CloudStart, "succeeded");
  // The save is loaded: what is bought with its gems from here on, by
  // whoever plays, is in the summary.
  skillScreen_.CountPurchases();
}

void SessionDriver::OnCloudStartFailed(const std::string& error) {
  // The error handler takes the game to the menu once a retry succeeds; the
  // stage counts as reached so the session can go on from there.
  NoteCloudError("cloud start", error);
  Reach(Stage::CloudStart, "failed, left to the error handler: " + error);
}

void SessionDriver::OnJoinedRoom() {
  const rooms::Room* room = rooms_ ? rooms_->CurrentRoom() : nullptr;
  // A join heard without a current room still counts as the stage, under the name "?".
  roomName_ = room ? room->name : std::string("?");
  peakPlayers_ = std::max(peakPlayers_, RoomPlayers());
  Reach(Stage::RoomJoined, roomName_ + ", " + std::to_string(RoomPlayers()) + " player(s), " +
                               (rooms_ && rooms_->IsMasterClient() ? "master" : "guest"));
}

void SessionDriver::OnGameplayInitialized() {
  peakAnimals_ = std::max(peakAnimals_, AnimalCount());
  // The zero point for the room's timings: the stay, the skill screen, the chat line and the
  // seconds given when the room is left.
  gameplaySince_ = Now();
  // The character that was made tells who plays: the bot's template brings its behaviour.
  const engine::Object* mine = engine::FindObject("Player");
  const bool bot = mine && mine->GetComponent<orvane::gralmok::AutoplayBotBehavior>();
  Reach(Stage::GameplayActive, "player spawned, " + std::to_string(AnimalCount()) + " animals, played by " +
                                   (bot ? "the bot" : "the player"));
}

void SessionDriver::OnLeftRoom() {
  if (next_ != Stage::RoomLeft) {
    // Between these two the session is in the room but has not yet seen it open, so leaving now is
    // a failure. A leave heard before the join or after the stage was reached is ignored.
    if (next_ > Stage::RoomJoined && next_ < Stage::RoomLeft) {
      failed_ = true;
      failure_ = "the room was left before the session left it";
    }
    return;
  }
  Reach(Stage::RoomLeft,
        "after " + std::to_string(static_cast<int>(Now() - gameplaySince_)) + " s in gameplay");
}

// A path with no object and an object with no button end the session alike, with the path in the
// message.
void SessionDriver::Press(const char* controlPath) {
  engine::Object* object = engine::FindObject(controlPath);
  engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) {
    failed_ = true;
    failure_ = std::string("no button at ") + controlPath;
    return;
  }
  button->Press();
}

void SessionDriver::TypeName() {
  engine::Object* object = engine::FindObject(kNicknameField);
  engine::ui::InputField* field = object ? object->GetComponent<engine::ui::InputField>() : nullptr;
  if (!field) {
    failed_ = true;
    failure_ = std::string("no nickname field at ") + kNicknameField;
    return;
  }
  // Key by key, as a player types, with a character the field drops.
  field->SetText("");
  for (const char c : std::string_view(def_.nickname)) field->AppendText(std::string(1, c));
  field->AppendText("!");
  field->EndEdit();
}

void SessionDriver::PressModeChoice() {
  using orvane::gralmok::PopupCreator;
  PopupCreator* popups = PopupCreator::Instance();
  auto* choice = dynamic_cast<orvane::gralmok::ChooseModePopup*>(
      popups->GetPopupWithType(popups->PopupMap().ChooseMode()));
  // A popup that exists but is not shown counts as not open. That case, a popup of another type
  // and an unset button all end in the same failure below.
  engine::ui::Button* button =
      choice && choice->isShown ? (def_.arena ? choice->arenaButton : choice->huntingButton).Get() : nullptr;
  if (!button) {
    failed_ = true;
    failure_ = "the mode choice did not open on Play";
    return;
  }
  button->Press();
}

// One step a frame: the name, the next character type (as often as asked),
// Play, then Hunting (or Arena) in the mode choice that Play opens.
void SessionDriver::CustomisationStep() {
  // With typeSteps 1 the steps run 0 the name, 1 the next type, 2 Play, 3 the mode choice. With
  // typeSteps 0 Play follows the name at step 1.
  const int step = customisationSteps_++;
  if (step == 0) {
    PrintLabels("customisation");
    TypeName();
  } else if (step <= def_.typeSteps) {
    Press(kNextType);
  } else if (step == def_.typeSteps + 1) {
    Press(kCustomizationPlay);
  } else {
    // Play was pressed a frame earlier, which gives the popup that frame to open.
    PressModeChoice();
    // Ends the sequence, as AfterFrame calls this method for steps of zero or more.
    customisationSteps_ = -1;
    // Read back from the player's save manager, so the line shows the name and type the game holds
    // and not what was typed.
    const orvane::gralmok::PlayerSetup* setup =
        orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
    std::printf("gralmok: [%.2f s] customised: name \"%s\", type %s, %s\n", Now(),
                setup ? setup->Name().c_str() : "?", setup ? setup->SelectedSkin().c_str() : "?",
                def_.arena ? "arena" : "hunting");
    std::fflush(stdout);
  }
}

// Runs once after each frame. The failure report stands last, so a failure set by any step above
// it is printed in the same frame.
void SessionDriver::AfterFrame() {
  if (Finished()) return;
  // The count goes down while a press is waiting and not otherwise, because the test on the left
  // comes first. The customisation steps below share the same counter.
  if (pendingPress_ && --pressDelayFrames_ <= 0) {
    const char* path = pendingPress_;
    // Cleared before the press: should the press bring a scene in during the call, a new one
    // queued by OnSceneLoaded is not wiped out.
    pendingPress_ = nullptr;
    // True when the menu was reached in its turn, as Reach then moved next_ on to customisation.
    // The rating prompt is answered before the menu's buttons are pressed.
    if (next_ == Stage::Customisation) {
      PrintLabels("menu");
      AnswerRatingPrompt();
      Press(kMenuPrivacy);
    }
    Press(path);
  }
  // Once the delay has run out the counter stays at or below zero, so from then on one step is
  // taken each frame.
  if (customisationSteps_ >= 0 && --pressDelayFrames_ <= 0) CustomisationStep();
  peakPlayers_ = std::max(peakPlayers_, RoomPlayers());
  // No notification tells of the opening, so the room is polled while this stage is the one
  // awaited.
  if (next_ == Stage::RoomOpen) {
    // The master opens the room a second after its player is made; a
    // guest finds it open already.
    const rooms::Room* room = rooms_ ? rooms_->CurrentRoom() : nullptr;
    if (room && room->isOpen) Reach(Stage::RoomOpen, roomName_);
  }
  // Compared with > because next_ is the stage still to come: past GameplayActive means gameplay
  // has begun.
  if (next_ > Stage::GameplayActive) peakAnimals_ = std::max(peakAnimals_, AnimalCount());
  // Handled above the place that sets it, so YES is looked for one frame after the quit button was
  // pressed and the question has had time to open.
  if (quitConfirmPending_) {
    quitConfirmPending_ = false;
    ConfirmQuit();
  }
  // The stay in the room, from the start of gameplay until the room is left. Before that
  // gameplaySince_ has not been set by this session's gameplay.
  if (def_.roomDoings && next_ > Stage::GameplayActive && next_ <= Stage::RoomLeft) {
    skillScreen_.AfterFrame(Now() - gameplaySince_);
    chat_.AfterFrame(Now() - gameplaySince_);
  }
  // The room must have been seen open, yet the stay counts from the start of gameplay: begun at
  // 12.0 s with a stay of 30 s, it ends on the first frame at 42.0 s or later. The flag keeps the
  // quit button to one press.
  if (next_ == Stage::RoomLeft && !leaveAsked_ && Now() - gameplaySince_ >= def_.roomSeconds) {
    leaveAsked_ = true;
    std::printf("gralmok: [%.2f s] leaving the room after %.1f s: %s and YES\n", Now(), def_.roomSeconds,
                kQuitButton);
    std::fflush(stdout);
    // The chat and the screen's texts are printed before the press, while the quit question does
    // not yet cover them.
    chat_.PrintShownLines();
    PrintShownTexts("gameplay");
    Press(kQuitButton);
    // If the button was missing the session has already failed, and no question is to be answered.
    quitConfirmPending_ = !failed_;
  }
  // The stay falls within the wait for the room to be left, so it is added to that stage: a limit
  // of 60 s and a stay of 30 s allow 90 s there and 60 s elsewhere.
  const double allowed = def_.stageTimeout + (next_ == Stage::RoomLeft ? def_.roomSeconds : 0.0);
  if (!failed_ && Now() - lastStageTime_ > allowed) {
    failed_ = true;
    failure_ = "stage \"" + std::string(StageName(next_)) + "\" missing after " +
               std::to_string(static_cast<int>(allowed)) + " s of game time";
  }
  if (failed_) {
    const std::string lastError = LastError();
    std::printf("gralmok: [%.2f s] session failed: %s; last error: %s\n", Now(), failure_.c_str(),
                lastError.c_str());
    std::fflush(stdout);
  }
}

void SessionDriver::SetAutoplaySwitch() {
  // A release build has no tools controller of its own: the one made here
  // must outlive the customisation scene to reach the gameplay start.
  orvane::tools::DeveloperToolsController* tools = orvane::tools::DeveloperToolsController::Instance();
  tools->useAutoplayBot = def_.autoplayBot;
  tools->GetObject().KeepAcrossSceneLoads();
}

void SessionDriver::ConfirmQuit() {
  auto* popups = orvane::gralmok::PopupCreator::Instance();
  // Null when the popup is of another type; a popup that is hidden or has no button ends the same
  // way, as a failure.
  auto* query =
      dynamic_cast<orvane::gralmok::QueryPopup*>(popups->GetPopupWithType(popups->PopupMap().CustomQuery()));
  engine::ui::Button* yes = query && query->isShown ? query->okButton.Get() : nullptr;
  if (!yes) {
    failed_ = true;
    failure_ = "the quit button asked no question";
    return;
  }
  // Printed before the press, since YES may close the question.
  PrintShownTexts("quit question");
  yes->Press();
}

void SessionDriver::AnswerRatingPrompt() {
  auto* popups = orvane::gralmok::PopupCreator::Instance();
  auto* rater =
      dynamic_cast<orvane::gralmok::QueryPopup*>(popups->GetPopupWithType(popups->PopupMap().RateUs()));
  engine::ui::Button* yes = rater && rater->isShown ? rater->okButton.Get() : nullptr;
  // No prompt is an ordinary case and not a failure, unlike the quit question.
  if (!yes) return;
  std::printf("gralmok: [%.2f s] rating prompt in the menu: YES\n", Now());
  std::fflush(stdout);
  yes->Press();
}

// Zero outside a room, so the peak can be updated every frame without asking whether one is
// joined.
int SessionDriver::RoomPlayers() const {
  const rooms::Room* room = rooms_ ? rooms_->CurrentRoom() : nullptr;
  return room ? room->PlayerCount() : 0;
}

// Counts each character cache that is not a player's, so the figure covers animals this client
// holds objects for.
int SessionDriver::AnimalCount() const {
  std::vector<orvane::common::CharacterCache*> caches;
  engine::FindAll<orvane::common::CharacterCache>(caches);
  int animals = 0;
  for (orvane::common::CharacterCache* c : caches)
    if (!c->IsPlayer()) ++animals;
  return animals;
}

// Looks up singletons and opens no scope itself, so the caller must be in the world's scope. It
// can also report a session that stopped early: what was never reached shows as "none" or is left
// out.
void SessionDriver::PrintSummary(double wallSeconds) const {
  std::string stages;
  for (const Reached& r : reached_) {
    // Room for the longest stage name with its separator and time; snprintf would cut a longer
    // item and not write past the end.
    char item[96];
    std::snprintf(item, sizeof item, "%s%s %.2f s", stages.empty() ? "" : ", ", StageName(r.stage), r.time);
    stages += item;
  }
  // A complete session whose last save has not reached the backend says so
  // on the same line: the progress is on this device only for now.
  const CloudStartWatcher::SavedProgress progress = CloudStartWatcher::LatestProgress();
  std::printf("gralmok: session %s%s; stages: %s\n", Complete() ? "complete" : "incomplete",
              progress.onBackend ? "" : ", its progress not on the backend yet", stages.c_str());
  // If the flow controller is absent, the line shows the name of Pause.
  const auto reason = orvane::gralmok::GlobalFlowController::hasInstance()
                          ? orvane::gralmok::GlobalFlowController::Instance()->LastReasonQuit()
                          : orvane::gralmok::QuitReason::Pause;
  std::printf("gralmok: quit reason %s; players %d at most; animals %d at most\n",
              std::string(QuitReasonName(reason)).c_str(), peakPlayers_, peakAnimals_);
  std::printf("gralmok: room %s\n", roomName_.empty() ? "none" : roomName_.c_str());
  if (orvane::gralmok::PlayerSaveManager::hasInstance()) {
    const auto& player = orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController();
    std::printf("gralmok: player level %d, %d experience points\n", player.Level(), player.ExpPoints());
  }
  skillScreen_.PrintSummary();
  PrintLastGameRecord();
  std::printf("gralmok: last game's progress: %s\n", progress.where.c_str());
  // The two differ widely on the virtual clock, where game time does not wait for real time.
  std::printf("gralmok: game time %.2f s, wall %.2f s\n", Now(), wallSeconds);
}

// The scene's translated labels as the player reads them, in the device's
// language.
void SessionDriver::PrintLabels(const char* where) const {
  std::vector<orvane::common::Localize*> labels;
  engine::FindAll<orvane::common::Localize>(labels);
  std::string line;
  for (const orvane::common::Localize* label : labels) {
    const auto* text = label->GetComponent<engine::ui::Text>();
    // A label whose object has no text component shows the player nothing and is passed over.
    if (!text) continue;
    // Keys a and b with texts X and Y give "a = X | b = Y".
    line += (line.empty() ? "" : " | ") + label->Key() + " = " + text->DisplayedText();
  }
  std::printf("gralmok: [%.2f s] %s labels: %s\n", Now(), where, line.empty() ? "none" : line.c_str());
  std::fflush(stdout);
}

// Takes the visible texts, translated or not, where PrintLabels takes the translated labels with
// their keys. Disabled texts and empty ones are left out.
void SessionDriver::PrintShownTexts(const char* where) const {
  std::vector<engine::ui::Text*> texts;
  engine::FindAll(texts);
  std::string line;
  for (const engine::ui::Text* text : texts) {
    // The developer tools of a development build speak English.
    if (!text->IsActiveAndEnabled() || text->GetComponentInParent<orvane::tools::DevelopmentBuildOnly>(true))
      continue;
    std::string shown = text->DisplayedText();
    for (char& c : shown)
      if (c == '\n') c = ' ';  // one line of output per screen
    if (!shown.empty()) line += (line.empty() ? "" : " | ") + shown;
  }
  std::printf("gralmok: [%.2f s] %s texts: %s\n", Now(), where, line.empty() ? "none" : line.c_str());
  std::fflush(stdout);
}

// The record of the game just played, as the player save keeps it for the
// stored settings and the backend.
void SessionDriver::PrintLastGameRecord() const {
  using orvane::gralmok::PlayerSaveManager;
  // No save manager, no save and an empty history each lead to a null record and the same "none"
  // line.
  orvane::gralmok::PlayerSaveHolder* save =
      PlayerSaveManager::hasInstance() ? PlayerSaveManager::Instance()->SaveHolder() : nullptr;
  orvane::gralmok::GameHistoryEntry* last = save ? save->LatestGamesHistory().LatestGame() : nullptr;
  if (!last) {
    std::printf("gralmok: last game in the save: none\n");
    return;
  }
  std::printf(
      "gralmok: last game in the save: %d of them; players %.2f on average, %d at most; duration %.2f s; "
      "quit reason %s\n",
      save->LatestGamesHistory().EntryCount(), last->AvgPlayersCount, last->MaxPlayersCount, last->Duration,
      std::string(QuitReasonName(last->ReasonQuit)).c_str());
}

}  // namespace gralmok
