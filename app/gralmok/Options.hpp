#pragma once
#include <optional>
#include <string>

namespace gralmok {

// What the command line asks of a run of the game client: a session from the
// first scene (the default) or a single scene (--scene).
struct Options {
  double seconds = 3.0;  // a single-scene run's length on the real clock
  long frames = -1;      // >= 0 selects the virtual clock for a single-scene run
  int frameRate = 60;
  // Stored settings file of the player. A session, whose skill visit grants
  // levels no player could, plays under a profile of its own unless one is
  // given.
  std::string profile = "default";
  static constexpr const char* kSessionProfile = "session";
  std::string dataRoot;           // content folder; the built-in one when empty
  std::string dataHome;           // the player's data folder; the usual one when empty
  std::string scene = "Start";    // the scene of a single-scene run, by name in the build list
  bool singleScene = false;       // --scene given: that scene alone, no session
  double roomSeconds = 30.0;      // a session's stay in the room, in game time
  double stageSeconds = 60.0;     // game time a session waits for its next stage
  bool autoplayBot = true;        // the room is played by the bot (--player: the plain character)
  std::string backendUrl;         // backend server; the embedded one when empty
  std::string backendDb;          // storage of the embedded backend
  std::string roomsAddress;       // room server HOST:PORT; the embedded one when empty
  bool inMemorySettings = false;  // keep nothing on disk (tests, demos)
  bool arena = false;             // a session chooses arena, not hunting
  // Runs as a development build whatever the build kind: developer-only
  // content stays, and a session visits the console and the cloud test screen.
  bool development = false;

  bool Session() const { return !singleScene; }
  // A session runs on the virtual clock at full speed with embedded
  // services, on the real clock with a room server or backend of its own.
  bool VirtualClock() const { return Session() ? roomsAddress.empty() && backendUrl.empty() : frames >= 0; }
};

// Parses argv. On a bad command line returns nothing after printing why;
// `--help` prints the usage and sets `exitNow`.
std::optional<Options> ParseOptions(int argc, char** argv, bool& exitNow);
void PrintUsage();

}  // namespace gralmok
