/*
 * Walks argv through one shared index that both options and their values move forward, writes
 * complaints to stderr, and turns stop signals into a process-wide flag. Callers loop on Next and
 * take Value at most once per option, because a second call would swallow the following option.
 */
#include "CommandLine.hpp"

#include <csignal>
#include <cstdio>

namespace cli {
namespace {

std::atomic<bool> gStopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnStopSignal(int) { gStopRequested.store(true); }

}  // namespace

CommandLine::CommandLine(std::string_view program, int argc, char** argv)
    : program_(program), argc_(argc), argv_(argv) {}

bool CommandLine::Next() {
  if (index_ + 1 >= argc_) return false;
  option_ = argv_[++index_];
  return true;
}

const char* CommandLine::Value() {
  if (index_ + 1 >= argc_) {
    Complain(std::string(option_) + " needs a value");
    return nullptr;
  }
  return argv_[++index_];
}

void CommandLine::Complain(std::string_view message) const {
  std::fprintf(stderr, "%s: %.*s\n", program_.c_str(), static_cast<int>(message.size()), message.data());
}

void CommandLine::ComplainUnknown() const { Complain("unknown option " + std::string(option_)); }

bool ParsePort(std::string_view text, long lowest, long& out) {
  long v = 0;
  // The number is parsed into a local, so a refused text leaves `out`, often a caller's default,
  // as it was.
  if (!ParseNumber(text, v) || v < lowest || v > 65535) return false;
  out = v;
  return true;
}

const std::atomic<bool>& StopOnSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  return gStopRequested;
}

}  // namespace cli
