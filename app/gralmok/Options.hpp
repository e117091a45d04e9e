#pragma once
#include <optional>
#include <string>

namespace gralmok {

// What the command line asks of a run of the game client.
struct Options {
  double seconds = 3.0;
  long frames = -1;  // >= 0 selects the virtual clock
  int frameRate = 60;
  std::string profile = "default";  // stored settings file of the player
  std::string dataRoot;             // content folder; the built-in one when empty
  std::string dataHome;             // the player's data folder; the usual one when empty
  std::string scene = "Start";      // first scene, by name in the build list
  std::string backendUrl;           // backend server; the embedded one when empty
  std::string backendDb;            // storage of the embedded backend
  std::string roomsAddress;         // room server HOST:PORT; the embedded one when empty
  bool inMemorySettings = false;    // keep nothing on disk (tests, demos)
};

// Parses argv. On a bad command line returns nothing after printing why;
// `--help` prints the usage and sets `exitNow`.
std::optional<Options> ParseOptions(int argc, char** argv, bool& exitNow);
void PrintUsage();

}  // namespace gralmok
