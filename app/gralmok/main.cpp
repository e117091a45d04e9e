// The game client, headless. Runs a world for a number of frames on the
// virtual clock (--frames N) or for a number of seconds on the real clock
// (--seconds N) with its services, and prints what it did.
#include <atomic>
#include <csignal>

#include "ClientApp.hpp"
#include "Options.hpp"

namespace {
std::atomic<bool> gStopRequested{false};
extern "C" void OnStopSignal(int) { gStopRequested.store(true); }
}  // namespace

int main(int argc, char** argv) {
  bool exitNow = false;
  const auto options = gralmok::ParseOptions(argc, argv, exitNow);
  if (!options) return exitNow ? 0 : 2;

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  gralmok::ClientApp app(*options);
  if (!app.Start()) return 1;
  app.Run(gStopRequested);
  app.PrintSummary();
  return 0;
}
