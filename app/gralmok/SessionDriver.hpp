#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoomChat.hpp"
#include "SkillScreenVisit.hpp"
#include "engine/core/Callbacks.hpp"

namespace engine {
class World;
}
namespace rooms {
class RoomClient;
}

namespace gralmok {

// Plays one session the way a player would, from the first scene through the
// menu and customisation (a typed name, the next character type, Play and
// Hunting or Arena) into a room and back, pressing the scenes' controls by
// their paths (a rating prompt in the menu is answered YES); the room is
// played by the autoplay bot (or the plain character) and left after a while
// by the quit button and YES. It prints a line as each stage is reached and
// gives up when a stage does not come in time.
class SessionDriver {
 public:
  struct Def {
    double roomSeconds = 30.0;             // game time spent in the room
    bool arena = false;                    // the mode choice: arena, else hunting
    double stageTimeout = 60.0;            // game time allowed between two stages
    bool autoplayBot = true;               // the developer switch for the room: the bot plays
    std::string nickname = "Driver Wolf";  // typed in customisation
    int typeSteps = 1;                     // presses of the next-type button before Play
    bool roomDoings = true;                // in the room: the skill screen visit and a chat line
    // The last error line of the log, named when a stage does not come.
    std::function<std::string()> lastError;
  };

  // The stages in the order a session reaches them.
  enum class Stage {
    FirstScene,
    Services,
    CloudStart,
    Menu,
    Customisation,
    RoomJoined,
    GameplayActive,
    RoomOpen,
    RoomLeft,
    BackInCustomisation,
    Done
  };
  static const char* StageName(Stage stage);

  // The scenes a session passes through, by name.
  static constexpr const char* kFirstScene = "Init";
  static constexpr const char* kServicesScene = "Services";

  SessionDriver(engine::World& world, const rooms::RoomClient* rooms, Def def);
  ~SessionDriver();
  SessionDriver(const SessionDriver&) = delete;
  SessionDriver& operator=(const SessionDriver&) = delete;

  // Subscribes to what the stages are seen by; in the world's scope, before
  // the first scene is loaded.
  void Attach();
  // After every frame, in the world's scope: presses, the leave and the time-out.
  void AfterFrame();

  bool Finished() const { return next_ == Stage::Done || failed_; }
  // The stage the session waits for: RoomLeft while it plays in the room.
  Stage NextStage() const { return next_; }
  bool Failed() const { return failed_; }
  bool SkillScreenDone() const { return skillScreen_.Done(); }
  // Ends the stay in the room now, as its end does: the quit button and YES.
  void LeaveRoomNow() {
    if (gameplaySince_ >= 0.0) def_.roomSeconds = Now() - gameplaySince_;
  }
  // Every stage reached; false also when the run was stopped before the end.
  bool Complete() const { return next_ == Stage::Done && !failed_; }
  void PrintSummary(double wallSeconds) const;

 private:
  struct Reached {
    Stage stage;
    double time;
  };
  void Reach(Stage stage, const std::string& detail);
  void OnSceneLoaded(const std::string& name);
  void OnCloudStartSucceeded();
  void OnCloudStartFailed(const std::string& error);
  void OnJoinedRoom();
  void OnGameplayInitialized();
  void OnLeftRoom();
  void Press(const char* controlPath);
  void TypeName();
  void PressModeChoice();
  void CustomisationStep();
  // The developer switch set to the session's choice.
  void SetAutoplaySwitch();
  // The quit button's question, answered YES.
  void ConfirmQuit();
  // A rating prompt the menu shows, answered YES as a pleased player does.
  void AnswerRatingPrompt();
  void PrintLabels(const char* where) const;
  // Every text on screen, as the player reads it (the developer tools aside).
  void PrintShownTexts(const char* where) const;
  void PrintLastGameRecord() const;
  int AnimalCount() const;
  int RoomPlayers() const;
  double Now() const;
  void NoteCloudError(const char* what, const std::string& result);
  // What the failure report names as the last error: "none" when nothing failed.
  std::string LastError() const;

  engine::World& world_;
  const rooms::RoomClient* rooms_;
  Def def_;
  Stage next_ = Stage::FirstScene;
  std::vector<Reached> reached_;
  double lastStageTime_ = 0.0;
  bool failed_ = false;
  std::string failure_;
  // The last failure the cloud layer reported, and the log's last error
  // line when it came, to tell which of the two came last.
  std::string cloudError_;
  std::string logErrorAtCloudError_;
  std::string roomName_;
  // A button to press on the frame after its scene has started.
  const char* pendingPress_ = nullptr;
  int pressDelayFrames_ = 0;
  // The next step of the customisation, -1 when none is under way.
  int customisationSteps_ = -1;
  double gameplaySince_ = -1.0;
  bool leaveAsked_ = false;
  bool quitConfirmPending_ = false;
  int peakPlayers_ = 0;
  int peakAnimals_ = 0;
  SkillScreenVisit skillScreen_;
  RoomChat chat_{def_.autoplayBot ? "the bot" : "the player"};
  engine::CallbackId sceneLoadedId_ = 0;
  std::uint64_t gameplayInitializedId_ = 0;
  engine::CallbackId joinedId_ = 0;
  engine::CallbackId leftId_ = 0;
  engine::CallbackId startSuccessId_ = 0;
  engine::CallbackId startErrorId_ = 0;
  engine::CallbackId saveErrorId_ = 0;
  engine::CallbackId forceSaveErrorId_ = 0;
  engine::CallbackId resumeErrorId_ = 0;
};

}  // namespace gralmok
