// The game client, headless. Plays a session from the first scene into a room
// and back, or runs one scene (--scene) for a number of frames on the virtual
// clock (--frames N) or of seconds on the real clock (--seconds N), with its
// services, and prints what it did.
#include <cstdlib>

#include "ClientApp.hpp"
#include "Options.hpp"
#include "app/cli/CommandLine.hpp"

int main(int argc, char** argv) {
  bool exitNow = false;
  const auto options = gralmok::ParseOptions(argc, argv, exitNow);
  if (!options) return exitNow ? 0 : 2;

  // Everything that keeps files in the player's data folder reads it from
  // this one setting.
  if (!options->dataHome.empty()) setenv("ORV_DATA_HOME", options->dataHome.c_str(), 1);
  const std::atomic<bool>& stopRequested = cli::StopOnSignals();

  gralmok::ClientApp app(*options);
  if (!app.Start()) return 1;
  app.Run(stopRequested);
  app.PrintSummary();
  return app.ExitCode();
}
